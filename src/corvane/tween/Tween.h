#pragma once

#include <memory>

#include "corvane/tween/TweenCase.h"
#include "corvane/tween/TweenCaseCollection.h"

namespace Corvane {

/// Drives the three lists of running cases. An `Initialiser_New` adds it to the scene; while there is
/// none, the cases stand still.
class Tween : public Engine::Component {
public:
    /// Drops all cases and gives each list that many slots. A list that runs out grows, with a warning.
    static void Initialise(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount,
                           bool systemLogs);
    static void AddTween(TweenCase& tween, UpdateMethod updateMethod);

    /// Without a delay it calls back at once, and gives none.
    static TweenHandle DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                   UpdateMethod updateMethod = UpdateMethod::Update);
    // These report the eased value on every pass, and end early with the callback's owner.
    static TweenCase& DoFloat(float startValue, float resultValue, float time, Engine::Callback<float> callback,
                              float delay = 0, bool unscaledTime = false,
                              UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCase& DoColor(Engine::Colour startValue, Engine::Colour resultValue, float time,
                              Engine::Callback<Engine::Colour> callback, float delay = 0, bool unscaledTime = false,
                              UpdateMethod updateMethod = UpdateMethod::Update);
    /// Hands the case to the callback on every pass, until that completes or kills it.
    static TweenCase& DoWaitForCondition(Engine::Callback<TweenCase&> callback, bool unscaledTime = false,
                                         UpdateMethod updateMethod = UpdateMethod::Update);
    /// Calls back that many passes of the list from now.
    static TweenCase& NextFrame(SimpleCallback callback, int framesOffset = 1, bool unscaledTime = false,
                                UpdateMethod updateMethod = UpdateMethod::Update);

    static void Pause(UpdateMethod updateMethod);
    static void Resume(UpdateMethod updateMethod);
    /// Kills the list's cases.
    static void Remove(UpdateMethod updateMethod);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();
    /// Stops the component's routines and empties the lists at once.
    static void DestroyObject();

    /// For code without a component of its own. The routine ends with the scene's `Tween`.
    static Engine::RoutineHandle InvokeCoroutine(Engine::Routine routine);
    static void StopCustomCoroutine(const Engine::RoutineHandle& routine) { routine.Stop(); }

    /// Every case that starts between these two joins the collection.
    static TweenCaseCollection BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    /// False if another `Tween` drives the lists already: two would double every speed.
    bool TakeCharge();

    bool systemLogs = false;
};

}  // namespace Corvane
