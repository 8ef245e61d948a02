/*
 * Runs queued tasks and a scene change as routines on the initialiser, and tells listeners about
 * them through two per-run signals. A full load goes through the tasks, the scene load and, in
 * manual mode, a wait for the mark, and then calls back and raises the finished event. A simple
 * load has only the tasks before its callback and event. Without an initialiser neither is
 * started.
 */
#include "corvane/modules/loading/GameLoading.h"

#include "corvane/modules/init/Initialiser.h"
#include "corvane/tween/Tween.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Corvane::GameLoading {
namespace {

constexpr float ReminderSeconds = 10;

struct Statics {
    SceneLoad loadingOperation;
    bool isReadyToHide = false;
    bool manualControlMode = false;
    std::string loadingMessage;
    std::vector<std::unique_ptr<LoadingTask>> loadingTasks;
    Signal<float, std::string_view> loading;
    SimpleEvent loadingFinished;
};

Routine RunTasks() {
    const auto& tasks = PerRun<Statics>().loadingTasks;  // A task may add others.
    // The size is read anew on each pass, and the index moves on only past a finished task.
    // Finished tasks stay in the list, so a later load passes over them at one frame each.
    for (std::size_t index = 0; index < tasks.size();) {
        // This refers to the task itself and not to its slot, so it stays valid if `Activate` adds
        // a task and the vector grows.
        LoadingTask& task = *tasks[index];
        if (!task.IsActive() && !task.IsFinished()) task.Activate();
        if (task.IsFinished()) ++index;
        co_await NextFrame();
    }
}

/// None, with an error, if the active scene is the last.
SceneLoad BeginNextScene() {
    const std::string_view next = Scenes::NameOf(Scenes::ActiveIndex() + 1);
    if (!next.empty()) return Scenes::LoadInBackground(next);
    Log::Error("[Loading]: First scene is missing!");
    return {};
}

Routine LoadNextScene(double minimumFinish) {
    auto& statics = PerRun<Statics>();
    SceneLoad& load = statics.loadingOperation;
    load = BeginNextScene();
    // The loop also fills up the minimum time: after tasks of 0.5 seconds it lasts at least 1.5
    // more, while after tasks of 3 only the scene counts.
    while ((load && !load.IsDone()) || Time::RealNow() < minimumFinish) {
        co_await NextFrame();
        // The listeners get a view of a copy, which stays valid even if the stored message changes
        // meanwhile.
        OnLoading()(1, std::string(statics.loadingMessage));
        // Activation does not wait for the minimum time, so the new scene may start while the
        // loading screen is still up.
        if (load.Progress() >= SceneLoad::HeldProgress) load.AllowActivation();
    }
    load = {};
}

void RemindIfNotReady() {
    if (PerRun<Statics>().isReadyToHide) return;
    Log::Error("[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
}

Routine LoadSceneRoutine(SimpleCallback onSceneLoaded) {
    auto& statics = PerRun<Statics>();
    // A mark left over from an earlier load must not release this one.
    statics.isReadyToHide = false;
    const double minimumFinish = Time::RealNow() + MINIMUM_LOADING_TIME;
    if (!statics.loadingTasks.empty()) co_await RunTasks();
    co_await LoadNextScene(minimumFinish);

    if (statics.manualControlMode) {
        Tween::DelayedCall(ReminderSeconds, Bind<&RemindIfNotReady>());
        while (!statics.isReadyToHide) co_await NextFrame();
    }

    OnLoading()(1, "Done");
    co_await NextFrame();
    onSceneLoaded();
    OnLoadingFinished()();
}

Routine SimpleLoadRoutine(SimpleCallback onLoaded) {
    co_await RunTasks();
    onLoaded();
    OnLoadingFinished()();
}

void Start(Routine routine) {
    if (const auto initialiser = Initialiser::Current()) initialiser->StartRoutine(std::move(routine));
}

}  // namespace

Signal<float, std::string_view>& OnLoading() { return PerRun<Statics>().loading; }
SimpleEvent& OnLoadingFinished() { return PerRun<Statics>().loadingFinished; }

void AddTask(std::unique_ptr<LoadingTask> task) { PerRun<Statics>().loadingTasks.push_back(std::move(task)); }

void SetLoadingMessage(const std::string& message) {
    PerRun<Statics>().loadingMessage = message;
    OnLoading()(PerRun<Statics>().loadingOperation.Progress(), message);
}

void EnableManualControlMode() { PerRun<Statics>().manualControlMode = true; }
void MarkAsReadyToHide() { PerRun<Statics>().isReadyToHide = true; }

void LoadGameScene(SimpleCallback onSceneLoaded) { Start(LoadSceneRoutine(std::move(onSceneLoaded))); }
void SimpleLoad(SimpleCallback onLoaded) { Start(SimpleLoadRoutine(std::move(onLoaded))); }

}  // namespace Corvane::GameLoading
