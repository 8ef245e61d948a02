/*
 * Begins loading the next scene on creation and holds back its activation until the load has
 * reached HeldProgress and the publisher has reported ready. Meanwhile the bar's target is half
 * real progress and half a timed fill, and LoadProgress steps the bar towards it.
 */
#include "game/LoadingScene.h"

#include <algorithm>

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/services/Publisher.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace {

constexpr float PercentPerFrame = 2;

/// Keeps the bar moving while there is nothing to report: quickly to 80 percent, then slowly to 100.
float TimedFill(float seconds) {
    constexpr float QuickSeconds = 2;
    constexpr float SlowSeconds = 10;
    // One second gives 40 percent, 7 seconds give 90, and 12 or more give 100.
    if (seconds < QuickSeconds) return seconds / QuickSeconds * 80;
    return std::min((seconds - QuickSeconds) / SlowSeconds * 20 + 80, 100.0F);
}

}  // namespace

void LoadingScene::OnCreate() {
    // Must come before the routine, which asks GameData about the first guide to choose the scene.
    GameData::Init();
    LoadSceneInBackground();
}

void LoadingScene::OnStart() { Publisher::Current().SubscribeReady(Bind<&LoadingScene::OnSDKReady>(this)); }

void LoadingScene::OnSDKReady(bool /*adConsent*/, bool /*trackingConsent*/) { isSDKReady = true; }

void LoadingScene::LoadSceneInBackground() { StartRoutine(Loading()); }

Routine LoadingScene::Loading() {
    ShowProgress(0);
    const bool isNewPlayer = !GameData::IsGuideFinished(GuideType::FirstBuy);
    const SceneLoad load = Scenes::LoadInBackground(isNewPlayer ? SceneNames::Game : SceneNames::Main);

    float seconds = 0;
    while (load.Progress() < SceneLoad::HeldProgress || !isSDKReady) {
        seconds += Time::Delta();
        // With the load at 0.5 after one second, this is 25 + 20 = 45.
        m_targetProgress = std::floor(load.Progress() * 100) * 0.5F + TimedFill(seconds) * 0.5F;
        co_await LoadProgress();
    }
    // The bar is filled before the scene may change, so the player sees it finish.
    m_targetProgress = 100;
    co_await LoadProgress();
    load.AllowActivation();
}

Routine LoadingScene::LoadProgress() {
    // The bar does not move back: a target below the present fill leaves it where it is.
    while (m_currentProgress < m_targetProgress) {
        m_currentProgress += PercentPerFrame;
        ShowProgress(m_currentProgress);
        co_await EndOfFrame();
    }
}

void LoadingScene::ShowProgress(float percent) {
    m_slider->SetValue(percent / 100);
    m_txtSlider->SetText(Fmt("{}%", RoundToInt(m_slider->Value() * 100)));
}
