#pragma once

#include "corvane/modules/init/Initialiser.h"
#include "corvane/tween/Initialiser_New.h"

namespace Corvane {

/// Starts the tween engine for the whole run. It must come before the modules that tween.
class TweenInitModule : public InitModule, public TweenSetUp {
public:
    TweenInitModule() : InitModule("Tween") {}

    void CreateComponent(Initialiser& initialiser) override { StartTweensOn(initialiser.Object()); }
};

}  // namespace Corvane
