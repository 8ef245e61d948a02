#pragma once

#include <optional>

#include "corvane/pools/Pool.h"
#include "corvane/tween/TweenCase.h"

namespace Corvane {

/// Plays rings that widen while they run through a gradient.
class RingEffectController : public Engine::Component {
public:
    Engine::Template ringEffectPrefab;  ///< Has a mesh renderer at its root.
    Engine::Gradient defaultGradient;

    // `targetSize` is the ring's scale after `time` seconds. Without a controller they are an error, and give none.
    static TweenHandle SpawnEffect(Engine::Vec3 position, float targetSize, float time, Ease::Type easing);
    static TweenHandle SpawnEffect(Engine::Vec3 position, Engine::Gradient gradient, float targetSize, float time,
                                   Ease::Type easing);

private:
    void OnCreate() override;

    std::optional<Pool> ringEffectPool;
};

}  // namespace Corvane
