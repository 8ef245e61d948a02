#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Orra::Event {

/// Tries the bus from the keyboard: 1, 2 and 3 dispatch with no, one and two arguments; space logs it.
class EventSystemExample : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Test_NoParam();
    void Test_OneParam(int number);
    void Test_TwoParam(int number, const std::string& text);
};

}  // namespace Orra::Event
