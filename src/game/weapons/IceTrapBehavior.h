#pragma once

#include "engine/core/Component.h"

/// A trap that melts after a while. No hero lays it.
class IceTrapBehavior : public Engine::Component {
public:
    void Init(float duration);
};
