#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace Corvane {

/// The base of a text that pops up in the world.
class FloatingTextBaseBehaviour : public Engine::Component {
public:
    virtual void Activate(std::string_view text, float scale) = 0;
};

}  // namespace Corvane
