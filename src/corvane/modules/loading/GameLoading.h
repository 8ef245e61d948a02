#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "corvane/modules/loading/LoadingTask.h"

/// Runs the start-up tasks and loads the next scene behind a loading screen. It needs an `Initialiser`,
/// whose object outlives that change of scene.
namespace Corvane::GameLoading {

/// Real seconds for which the loading screen stays at least.
inline constexpr float MINIMUM_LOADING_TIME = 2;

/// Takes the progress, from 0 to 1, and the message.
using LoadingCallback = Engine::Callback<float, std::string_view>;

Engine::Signal<float, std::string_view>& OnLoading();
SimpleEvent& OnLoadingFinished();

void AddTask(std::unique_ptr<LoadingTask> task);
void SetLoadingMessage(const std::string& message);

/// From now on a load does not finish before `MarkAsReadyToHide`.
void EnableManualControlMode();
void MarkAsReadyToHide();

/// Runs the tasks one by one, then loads the scene that was registered after the active one.
void LoadGameScene(SimpleCallback onSceneLoaded = {});
/// Only runs the tasks.
void SimpleLoad(SimpleCallback onLoaded = {});

}  // namespace Corvane::GameLoading
