#pragma once

#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "game/battle/units/ITargetable.h"

class RoleEntity;

namespace Corvane::Larkspur {

enum class TargetSelectionStrategy {
    Closest,   ///< To the crystal: the one that has walked furthest.
    Farthest,  ///< Lists targets, but selects none.
    TopN,      ///< The `maxTargets` nearest to the detector.
    All,       ///< Lists targets, but selects none.
};

/// Lists what is inside the trigger on its object, and selects among that. No battle uses it: tiles find
/// their targets through the road cells.
class EnemyDetector : public Engine::Component {
public:
    using Target = Engine::Ref<ITargetable>;
    using Targets = std::vector<Target>;

    float checkDelay = 1;             ///< Seconds between selections while nothing enters or leaves.
    Engine::LayerMask layerMask = 0;  ///< What counts as an enemy.
    TargetSelectionStrategy selectionStrategy = TargetSelectionStrategy::Closest;
    int maxTargets = 3;
    Engine::Signal<const Targets&> OnTargetsChanged;

    void Initialise();

    const Targets& DetectedEnemies() const { return detectedEnemies; }
    Target CurrentTarget() const { return currentTarget; }
    /// None until a whole list has been selected; a single target does not count as one.
    const std::optional<Targets>& CurrentTargets() const { return currentTargets; }
    void SetSelectionStrategy(TargetSelectionStrategy strategy) { selectionStrategy = strategy; }
    void SetMaxTargets(int count) { maxTargets = count; }

    /// Selects by the strategy.
    void UpdateTarget();
    void UpdateClosest();
    void UpdateFarthest();
    void UpdateTopN();
    void UpdateAll();
    void OnEnemyDied(Target enemy);

private:
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

    Target TargetOf(const Engine::Collider& collider) const;
    Targets LivingEnemies() const;
    float SqrDistanceTo(const ITargetable& target) const;
    template <class Measure>
    void SelectGreatest(Measure measure);
    void SelectList(const Targets& targets);

    // These tell the listeners of a change.
    void UpdateCurrentTarget(Target target) const;
    void UpdateCurrentTargets(const Targets& targets);
    static bool AreTargetsEqual(const std::optional<Targets>& a, const std::optional<Targets>& b) { return a == b; }

    Targets detectedEnemies;
    Target currentTarget;
    std::optional<Targets> currentTargets;
    double nextClosestCheckTime = 0;
    Engine::Callback<RoleEntity&> m_deathListener;
};

}  // namespace Corvane::Larkspur
