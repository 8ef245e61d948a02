#pragma once

#include "corvane/SimpleCallback.h"
#include "engine/core/SceneObject.h"

namespace Corvane {

/// What a state machine asks of a state.
class IStateBehavior {
public:
    virtual ~IStateBehavior() = default;

    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    virtual void SubscribeOnFinish(SimpleCallback callback) = 0;
    virtual void UnsubscribeFromFinish(const SimpleCallback& callback) = 0;
};

/// The base of a state that acts on a component of class `T`.
template <class T>
class StateBehavior : public IStateBehavior {
public:
    explicit StateBehavior(Engine::Ref<T> target) : m_target(target) {}

    T& Target() const { return *m_target; }

    void SubscribeOnFinish(SimpleCallback callback) final { OnFinished.Add(std::move(callback)); }
    void UnsubscribeFromFinish(const SimpleCallback& callback) final { OnFinished.Remove(callback); }
    void OnStart() override {}
    void OnEnd() override {}
    void OnUpdate() override {}

protected:
    Engine::Vec3 Position() const { return Target().Object().Position(); }
    /// Makes the machine try this state's `OnFinish` transitions, at once.
    void InvokeOnFinished() const { OnFinished(); }

private:
    Engine::Ref<T> m_target;
    SimpleEvent OnFinished;
};

}  // namespace Corvane
