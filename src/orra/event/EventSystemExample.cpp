/*
 * Puts three handlers with different parameter lists under one event name while the component is
 * enabled, and takes them off when it is disabled. In between, key presses dispatch that event
 * with differing arguments. Each handler logs a line of its own, so the log tells which of them a
 * dispatch reached.
 */
#include "orra/event/EventSystemExample.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "orra/event/EventSystem.h"

using namespace Engine;

namespace Orra::Event {

void EventSystemExample::OnEnable() {
    EventSystem::AddListener(EventName::OnTestEvent, Bind<&EventSystemExample::Test_NoParam>(this));
    EventSystem::AddListener(EventName::OnTestEvent, Bind<&EventSystemExample::Test_OneParam>(this));
    EventSystem::AddListener(EventName::OnTestEvent, Bind<&EventSystemExample::Test_TwoParam>(this));
}

void EventSystemExample::OnDisable() {
    // Each handler added in `OnEnable` needs its matching line here, or it would stay registered
    // with a pointer to this object.
    EventSystem::RemoveListener(EventName::OnTestEvent, Bind<&EventSystemExample::Test_NoParam>(this));
    EventSystem::RemoveListener(EventName::OnTestEvent, Bind<&EventSystemExample::Test_OneParam>(this));
    EventSystem::RemoveListener(EventName::OnTestEvent, Bind<&EventSystemExample::Test_TwoParam>(this));
}

void EventSystemExample::OnUpdate() {
    // The checks are independent, so keys pressed in the same update each take effect, in this
    // order.
    if (Input::WasKeyPressed('1')) EventSystem::Dispatch(EventName::OnTestEvent);
    if (Input::WasKeyPressed('2')) EventSystem::Dispatch(EventName::OnTestEvent, 2);
    if (Input::WasKeyPressed('3')) EventSystem::Dispatch(EventName::OnTestEvent, 3, "value");
    if (Input::WasKeyPressed(' ')) EventSystem::Log();
}

void EventSystemExample::Test_NoParam() { Log::Info("no param"); }
void EventSystemExample::Test_OneParam(int /*number*/) { Log::Info("one param"); }
void EventSystemExample::Test_TwoParam(int /*number*/, const std::string& /*text*/) { Log::Info("two param"); }

}  // namespace Orra::Event
