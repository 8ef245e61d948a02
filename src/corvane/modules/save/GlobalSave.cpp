/*
 * Turns the live save objects back into stored text and reports whether any text changed.
 */
#include "corvane/modules/save/GlobalSave.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Corvane {

bool SavedDataContainer::Flush() {
    if (!Restored()) return false;
    saveObject->Flush();
    const std::string before = std::exchange(json, m_encode(*saveObject).ToJson());
    return json != before;
}

SavedDataContainer& GlobalSave::ContainerOf(int hash) {
    for (SavedDataContainer& container : saveObjects) {
        if (container.hash == hash) return container;
    }
    saveObjects.emplace_back().hash = hash;
    return saveObjects.back();
}

bool GlobalSave::Flush() {
    buildId = Engine::Application::Current().version;
    // With the last flush at 40 and `Time` at 70 this adds 30 and moves the mark to 70, so no
    // second counts twice.
    gameTime += Time - std::exchange(lastFlushTime, Time);
    lastExitTime = Engine::Time::UnixNow();

    bool changed = false;
    // `|=` does not short-circuit, so the containers after a changed one are flushed as well.
    for (SavedDataContainer& container : saveObjects) changed |= container.Flush();
    return changed;
}

}  // namespace Corvane
