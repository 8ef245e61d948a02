#pragma once

#include "corvane/SimpleCallback.h"
#include "engine/core/SceneObject.h"

/// An on/off switch: two looks, each a button, of which one is shown.
struct SwitchBtn {
    Engine::ObjectRef switchOn;
    Engine::ObjectRef switchOff;

    void AddListener(const Corvane::SimpleCallback& action) const;
    void RemoveListener(const Corvane::SimpleCallback& action) const;
    void SetState(bool isOn) const;
    /// Shows the other look, and says whether that is the on look.
    bool Flip() const;
};
