#include "corvane/modules/upgrades/BaseUpgrade.h"

#include "corvane/CoreExtensions.h"

using namespace Engine;

namespace Corvane::Upgrades {

void BaseUpgrade::TestMaxUpgrade() { GoTo(std::max(UpgradesCount() - 1, 0)); }

int BaseUpgrade::GetUpgradeCost(int level) const {
    const BaseUpgradeStage* stage = StageAt(level);
    return stage ? stage->Price() : -1;
}

Sprite BaseUpgrade::GetPreviewImage(int level) const {
    const BaseUpgradeStage* stage = StageAt(level);
    return stage ? stage->PreviewSprite() : Sprite();
}

const BaseUpgradeStage* BaseUpgrade::StageAt(int level) const {
    const auto stages = Upgrades();
    return CoreExtensions::IsInRange(stages, level) ? stages[level] : nullptr;
}

void BaseUpgrade::SetUpgradeLevel(int level) {
    if (save) {
        save->upgradeLevel = level;
    } else {
        Log::Error("[Perks]: Upgrade with type {} has no save to keep its level!", EnumName(upgradeType));
    }
}

void BaseUpgrade::GoTo(int level) {
    SetUpgradeLevel(level);
    if (save) InvokeOnUpgraded();  // A level that could not be kept has not changed.
}

void BaseUpgrade::KeepLevelInRange() {
    if (UpgradesCount() == 0) {
        Log::Error("[Perks]: Upgrade with type {} has no stages!", EnumName(upgradeType));
    } else if (!CurrentStage()) {
        SetUpgradeLevel(UpgradesCount() - 1);
        Log::Info("[Perks]: Perk level is out of range!");
    }
}

}  // namespace Corvane::Upgrades
