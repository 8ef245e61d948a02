#pragma once

#include <functional>

#include "engine/core/Application.h"

namespace Engine {

class World;

/// One run of the engine. Only one may exist at a time; when it goes, so do all objects and all
/// `PerRun` state. It has no window: the platform, or a test, feeds it input and frame times.
class Runtime {
public:
    explicit Runtime(Application application = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that took `frameSeconds` of real time. `draw`, if given, is called at the point
    /// where the scene stands as the player should see it.
    void Step(float frameSeconds, const std::function<void()>& draw = {});

private:
    World& m_world;
};

}  // namespace Engine
