#pragma once

#include <gmock/gmock.h>

#include "corvane/modules/init/TweenInitModule.h"
#include "support/EngineTest.h"

/// Frames last 1/16 s, so that sums of frame times are exact.
class ModulesTest : public EngineTest {
protected:
    ModulesTest() { frameSeconds = 1.0F / 16; }

    /// Loads a scene whose initialiser starts the tweens and then the modules that `addModules` adds.
    Engine::SceneObject& Start(const std::function<void(Corvane::Initialiser&)>& addModules) {
        LoadScene("Init", [addModules](Engine::SceneObject& root) {
            auto& initialiser = root.AddChild("Initialiser").Add<Corvane::Initialiser>();
            initialiser.AddModule<Corvane::TweenInitModule>();
            addModules(initialiser);
        });
        return Corvane::Initialiser::Current()->Object();
    }
};
