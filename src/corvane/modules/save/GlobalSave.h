#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/modules/save/SaveObjects.h"
#include "engine/services/SaveValue.h"

namespace Corvane {

/// The stored text of one save object, and the object itself once somebody has asked for it. Text that
/// nobody asks for is written back as it was read.
class SavedDataContainer {
public:
    int hash = 0;
    std::string json;

    bool Restored() const { return saveObject != nullptr; }
    Engine::Ref<ISaveObject> SaveObject() const { return saveObject.get(); }

    /// Makes the object from the text. False if the text is not a `T`'s: the object then starts afresh.
    template <class T>
    bool Restore() {
        auto object = std::make_unique<T>();
        const auto stored = Engine::SaveValue::FromJson(json);
        const bool sound = json.empty() || (stored && Engine::SaveCodec<T>::Decode(*stored, *object));
        saveObject = sound ? std::move(object) : std::make_unique<T>();
        m_encode = [](const ISaveObject& saved) { return Engine::ToSaveValue(static_cast<const T&>(saved)); };
        return sound;
    }

    /// Renews the text from the object, and says whether that changed it.
    bool Flush();

    static void SaveFields(auto& self, auto&& field) {
        field("hash", self.hash);
        field("json", self.json);
    }

private:
    std::unique_ptr<ISaveObject> saveObject;
    Engine::SaveValue (*m_encode)(const ISaveObject&) = nullptr;
};

/// All that the save file holds.
struct GlobalSave {
    std::string buildId;
    int levelId = 0;
    std::vector<SavedDataContainer> saveObjects;
    float gameTime = 0;       ///< Seconds played in all runs, up to the last flush.
    double lastExitTime = 0;  ///< Of the last flush, in seconds since 1970-01-01 00:00 UTC.
    // Seconds since the start of this run; they are not stored.
    float lastFlushTime = 0;
    float Time = 0;

    /// Adds an empty one if there is none. It holds until the next is added.
    SavedDataContainer& ContainerOf(int hash);
    /// Brings the stored fields up to `Time`, and says whether any save object has changed.
    bool Flush();

    static void SaveFields(auto& self, auto&& field) {
        field("buildId", self.buildId);
        field("levelId", self.levelId);
        field("saveObjects", self.saveObjects);
        field("gameTime", self.gameTime);
        field("lastExitTime", self.lastExitTime);
    }
};

}  // namespace Corvane
