#pragma once

#include "corvane/pages/UIController.h"
#include "corvane/pages/UIPage.h"
#include "engine/core/Scenes.h"
#include "game/data/SceneNames.h"

// What a player sees at a glance.
namespace Playtest {

inline bool IsInBattle() { return Engine::Scenes::ActiveName() == SceneNames::Game; }
inline bool IsInMenus() { return Engine::Scenes::ActiveName() == SceneNames::Main; }

/// The page, if the scene has it and it is displayed.
template <class Page>
Engine::Ref<Page> Shown() {
    if (!Corvane::UIController::HasPage<Page>()) return {};
    const Engine::Ref<Page> page = Corvane::UIController::GetPage<Page>();
    return page->IsPageDisplayed() ? page : nullptr;
}

}  // namespace Playtest
