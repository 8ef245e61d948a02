#pragma once

#include <concepts>

#include "corvane/modules/upgrades/BaseUpgrade.h"

namespace Corvane::Upgrades {

/// An upgrade whose stages are `T`s. A stage that does not exist is null.
template <std::derived_from<BaseUpgradeStage> T>
class Upgrade : public BaseUpgrade {
public:
    std::vector<T> upgrades;

    std::vector<const BaseUpgradeStage*> Upgrades() const final {
        std::vector<const BaseUpgradeStage*> stages;
        for (const T& stage : upgrades) stages.push_back(&stage);
        return stages;
    }

    void UpgradeStage() override {
        if (NextStage()) GoTo(UpgradeLevel() + 1);
    }
    void TestUpgrade() { UpgradeStage(); }

    /// A saved level beyond the stages is first pulled back to the last.
    const T* GetCurrentStage() {
        KeepLevelInRange();
        return GetStage(UpgradeLevel());
    }
    const T* GetNextStage() const { return static_cast<const T*>(NextStage()); }
    const T* GetStage(int level) const { return static_cast<const T*>(StageAt(level)); }
};

struct ExampleUpgradeStage : BaseUpgradeStage {
    float value = 0;
};

class ExampleUpgrade : public Upgrade<ExampleUpgradeStage> {
public:
    using Stage = ExampleUpgradeStage;

    void Initialise() override {}
};

}  // namespace Corvane::Upgrades
