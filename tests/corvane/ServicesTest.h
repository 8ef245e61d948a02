#pragma once

#include <gmock/gmock.h>

#include "corvane/pools/PoolManager.h"
#include "corvane/tween/Initialiser_New.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

/// A scene with tweens and pools. Frames last 1/16 s, so that sums of frame times are exact.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        frameSeconds = 1.0F / 16;
        AddServices(Engine::SceneObject::Create("Services"));
    }

    void LoadNextScene() {
        LoadScene("Next", [](Engine::SceneObject& root) { AddServices(root.AddChild("Services")); });
    }

private:
    static void AddServices(Engine::SceneObject& object) {
        object.Add<Corvane::Initialiser_New>();
        object.Add<Corvane::PoolManager>();
    }
};
