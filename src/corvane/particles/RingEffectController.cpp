/*
 * Shows a ring by taking an object from a pool and running a tween case on it that sets its scale
 * and colour. SpawnEffect finds the controller through PerRun, where OnCreate has stored it, and
 * hands the ring to a RingEffectCase. When the case completes it deactivates the ring, which frees
 * it for the next spawn.
 */
#include "corvane/particles/RingEffectController.h"

#include "engine/core/PerRun.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    Ref<RingEffectController> ringEffectController;
};

class RingEffectCase final : public TweenCase {
public:
    RingEffectCase(SceneObject& ring, float targetSize, Gradient gradient)
        : ringMeshRenderer(ring.Get<MeshRenderer>()), targetSize(targetSize), targetGradient(std::move(gradient)) {
        parentObject = ring;
    }

    // Holds even if the ring has been destroyed, as Show and DefaultComplete check for that
    // themselves.
    bool Validate() const override { return true; }
    void Invoke(float /*deltaTime*/) override { Show(Interpolate(State())); }

    void DefaultComplete() override {
        Show(1);
        // Deactivating is what gives the ring back to its pool.
        if (parentObject) parentObject->SetActive(false);
    }

private:
    static constexpr float StartSize = 0.1F;
    static constexpr int ScaleId = MaterialProperties::IdOf("_Scale");
    static constexpr int ColorId = MaterialProperties::IdOf("_Color");

    void Show(float progress) {
        // The renderer sits on the ring itself, so while it exists parentObject can be used below.
        if (!ringMeshRenderer) return;
        // With a target of 5, progress 0 gives 0.1, progress 0.5 gives 2.55 and progress 1 gives
        // 5.
        const float size = Lerp(StartSize, targetSize, progress);
        parentObject->SetLocalScale(Vec3(size));
        ringMeshRenderer->properties.SetFloat(ScaleId, size);
        ringMeshRenderer->properties.SetColour(ColorId, targetGradient.Evaluate(progress));
    }

    Ref<MeshRenderer> ringMeshRenderer;
    float targetSize;
    Gradient targetGradient;
};

}  // namespace

void RingEffectController::OnCreate() {
    // With several controllers, the one created last serves the spawns.
    PerRun<Statics>().ringEffectController = this;
    ringEffectPool.emplace(PoolSettings(ringEffectPrefab, 1, true));
}

TweenHandle RingEffectController::SpawnEffect(Vec3 position, float targetSize, float time, Ease::Type easing) {
    const auto controller = PerRun<Statics>().ringEffectController;
    // Without a controller an empty gradient goes on, and the other overload reports the error.
    return SpawnEffect(position, controller ? controller->defaultGradient : Gradient(), targetSize, time, easing);
}

TweenHandle RingEffectController::SpawnEffect(Vec3 position, Gradient gradient, float targetSize, float time,
                                              Ease::Type easing) {
    const auto controller = PerRun<Statics>().ringEffectController;
    if (!controller) {
        Log::Error("[Particles System]: The scene has no ring effect controller!");
        return {};
    }
    // Scale zero keeps the ring from showing at the size its last use left, until the case sets
    // the first one.
    const ObjectRef ring =
        controller->ringEffectPool->GetPooledObject(PooledObjectSettings().SetPosition(position).SetLocalScale(0.0F));
    if (!ring) return {};
    return StartTweenCase<RingEffectCase>({.time = time}, *ring, targetSize, std::move(gradient)).SetEasing(easing);
}

}  // namespace Corvane
