#pragma once

#include "corvane/pages/UIController.h"
#include "corvane/pages/UIPage.h"
#include "engine/core/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/data/SceneNames.h"
#include "game/guides/GuideManager.h"

// What a player sees at a glance.
namespace Playtest {

inline bool IsInBattle() { return Engine::Scenes::ActiveName() == SceneNames::Game; }
inline bool IsInMenus() { return Engine::Scenes::ActiveName() == SceneNames::Main; }
inline bool IsGuideRunning() { return GuideManager::IsInitialized() && GuideManager::Instance().IsGuideRunning(); }

/// The page, if the scene has it and it is displayed.
template <class Page>
Engine::Ref<Page> Shown() {
    if (!Corvane::UIController::HasPage<Page>()) return {};
    const Engine::Ref<Page> page = Corvane::UIController::GetPage<Page>();
    return page->IsPageDisplayed() ? page : nullptr;
}

/// How much of an object shows through the fading of the groups that it is in.
inline float Opacity(Engine::ObjectRef object) {
    float alpha = 1;
    for (; object; object = object->Parent()) {
        if (const auto group = object->Get<Engine::CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

inline bool IsBossAnnounced() { return Shown<View_GamePage>() && View_GamePage::Current().m_objBossTip->IsActive(); }

}  // namespace Playtest
