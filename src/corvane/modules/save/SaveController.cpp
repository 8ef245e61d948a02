/*
 * Loads one save file into per-run state, hands out containers from it and writes it back when
 * something has changed. `Initialise` has to come first: until then `Save` does nothing and
 * `ContainerOf` gives null. A save flushes the objects, decides whether a write is due, sets
 * damaged text aside and only then replaces the file.
 */
#include "corvane/modules/save/SaveController.h"

#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/Files.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    std::filesystem::path file;
    GlobalSave globalSave;
    bool isSaveLoaded = false;
    bool isSaveRequired = false;
    bool holdsDamage = false;  ///< The file has something unreadable in it, of which there is no copy yet.
    SimpleEvent saveLoaded;
};

class AutoSave final : public Component {
    void OnCreate() override { StartRoutine(SaveRegularly()); }
    void OnDestroy() override { SaveController::Save(); }

    static Routine SaveRegularly() {
        for (;;) {
            // The wait comes first, so nothing is saved by the timer in the first 30 seconds.
            co_await RealSeconds(SaveController::SAVE_DELAY);
            SaveController::Save();
        }
    }
};

// A missing file, text that is not JSON and JSON that does not decode all give nothing;
// `Initialise` tells the first apart with `Files::Exists`.
std::optional<GlobalSave> Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    const std::optional<SaveValue> stored = text ? SaveValue::FromJson(*text) : std::nullopt;
    return stored ? FromSaveValue<GlobalSave>(*stored) : std::nullopt;
}

/// Says whether the file may now be replaced.
bool SetDamageAside() {
    auto& statics = PerRun<Statics>();
    if (!statics.holdsDamage) return true;
    // A file of which most is sound stays in place, lest a kill before the next write lose that too.
    const std::optional<std::string> text = Load(statics.file) ? Files::Read(statics.file) : std::nullopt;
    // A file that still loads is copied, and one that does not is moved away whole.
    const bool kept = text ? Files::Replace(Files::AsideName(statics.file), *text) : Files::MoveAside(statics.file);
    // If neither worked, the mark stays for as long as the file exists, which keeps `Save` from
    // replacing the only copy.
    statics.holdsDamage = !kept && Files::Exists(statics.file);
    return !statics.holdsDamage;
}

}  // namespace

void SaveController::Initialise(const std::filesystem::path& folder, bool useAutoSave) {
    auto& statics = PerRun<Statics>();
    if (statics.isSaveLoaded) return;
    statics.file = folder / SAVE_FILE_NAME;
    if (std::optional<GlobalSave> loaded = Load(statics.file)) {
        statics.globalSave = std::move(*loaded);
    } else if (Files::Exists(statics.file)) {
        KeepCopyOfFile();
    }
    // Play time counts from here: after a load at 5 seconds into the run, a first flush at 35 adds
    // 30.
    statics.globalSave.lastFlushTime = static_cast<float>(Time::RealNow());
    // This is set before the event, so that its listeners can already fetch save objects.
    statics.isSaveLoaded = true;

    if (useAutoSave) SceneObject::Create("[AUTO SAVE]").Add<AutoSave>().Object().KeepAcrossScenes();
    statics.saveLoaded();
}

bool SaveController::IsSaveLoaded() { return PerRun<Statics>().isSaveLoaded; }
SimpleEvent& SaveController::OnSaveLoaded() { return PerRun<Statics>().saveLoaded; }
void SaveController::MarkAsSaveIsRequired() { PerRun<Statics>().isSaveRequired = true; }

void SaveController::Save() {
    auto& statics = PerRun<Statics>();
    if (!statics.isSaveLoaded) return;
    statics.globalSave.Time = static_cast<float>(Time::RealNow());
    // The flush must come before the test below, since it finds the changes that nobody has
    // marked.
    if (statics.globalSave.Flush()) MarkAsSaveIsRequired();
    if (!statics.isSaveRequired) return;

    // While damaged text has no copy, `&&` skips the write. The required flag then stays set, so
    // the next call tries again even if no object changes in between.
    if (SetDamageAside() && Files::Replace(statics.file, ToSaveValue(statics.globalSave).ToJson())) {
        statics.isSaveRequired = false;
    } else {
        Log::Error("[Save Controller]: Cannot write {}!", statics.file.string());
    }
}

SavedDataContainer* SaveController::ContainerOf(int hash) {
    if (IsSaveLoaded()) return &PerRun<Statics>().globalSave.ContainerOf(hash);
    Log::Error("Save controller has not been initialized");
    return nullptr;
}

// This serves a file that does not load at all, and also a single container whose text does not
// decode.
void SaveController::KeepCopyOfFile() {
    auto& statics = PerRun<Statics>();
    Log::Error("[Save Controller]: {} is damaged; it is kept under another name.", statics.file.string());
    statics.holdsDamage = true;
    SetDamageAside();
}

void SaveController::ReportWrongClass(int hash, const std::type_info& wanted) {
    Log::Error("[Save Controller]: The save object {} is not a {}!", hash, QualifiedTypeName(wanted));
}

}  // namespace Corvane
