#pragma once

#include <filesystem>
#include <string_view>

#include "corvane/SimpleCallback.h"
#include "corvane/modules/save/GlobalSave.h"

namespace Corvane {

/// Hands out the save objects and keeps them in one file. The game's own progress is in `GameData` instead.
class SaveController {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "save";
    /// Real seconds between automatic saves.
    static constexpr float SAVE_DELAY = 30;

    /// Loads the folder's file, once a run. One that is damaged is set aside, and the save starts empty.
    /// The automatic save also saves at the end of the run.
    static void Initialise(const std::filesystem::path& folder, bool useAutoSave = true);
    static bool IsSaveLoaded();
    static SimpleEvent& OnSaveLoaded();

    /// The same object for the whole run: as it was stored, or a new one. None, with an error, before the
    /// save is loaded or when the key belongs to another class.
    template <class T>
    static Engine::Ref<T> GetSaveObject(int hash) {
        SavedDataContainer* container = ContainerOf(hash);
        if (!container) return {};
        if (!container->Restored() && !container->Restore<T>()) KeepCopyOfFile();
        const Engine::Ref<T> object = container->SaveObject().template As<T>();
        if (!object) ReportWrongClass(hash, typeid(T));
        return object;
    }

    template <class T>
    static Engine::Ref<T> GetSaveObject(std::string_view name) {
        return GetSaveObject<T>(Engine::NameHash(name));
    }

    static void MarkAsSaveIsRequired();
    /// Replaces the file in one step, if a save is required or an object has changed. A failed write is an
    /// error that leaves the old file, and the next call tries again.
    static void Save();

private:
    static SavedDataContainer* ContainerOf(int hash);
    /// For when the next save is going to replace text that could not be understood.
    static void KeepCopyOfFile();
    static void ReportWrongClass(int hash, const std::type_info& wanted);
};

}  // namespace Corvane
