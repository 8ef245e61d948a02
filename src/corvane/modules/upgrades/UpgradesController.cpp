#include "corvane/modules/upgrades/UpgradesController.h"

#include "corvane/modules/save/SaveController.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

using namespace Engine;

namespace Corvane::Upgrades {
namespace {

struct Statics {
    std::vector<Ref<BaseUpgrade>> activeUpgrades;
    OrderedMap<UpgradeType, Ref<BaseUpgrade>> activeUpgradesLink;
};

}  // namespace

void UpgradesController::Initialise() const {
    auto& statics = PerRun<Statics>();
    statics.activeUpgrades = upgradesDatabase.upgrades;
    statics.activeUpgradesLink.Clear();
    for (const Ref<BaseUpgrade>& upgrade : upgradesDatabase.upgrades) {
        const UpgradeType type = upgrade->UpgradeType();
        upgrade->SetSave(SaveController::GetSaveObject<UpgradeSavableObject>(Fmt(SAVE_IDENTIFIER, EnumName(type))));
        if (statics.activeUpgradesLink.Contains(type)) continue;
        upgrade->Initialise();
        statics.activeUpgradesLink[type] = upgrade;
    }
}

const std::vector<Ref<BaseUpgrade>>& UpgradesController::ActiveUpgrades() { return PerRun<Statics>().activeUpgrades; }

Ref<BaseUpgrade> UpgradesController::GetUpgradeByType(UpgradeType type) {
    const Ref<BaseUpgrade> upgrade = PerRun<Statics>().activeUpgradesLink.ValueOrDefault(type);
    if (!upgrade) Log::Error("[Perks]: Upgrade with type {0} isn't registered!", EnumName(type));
    return upgrade;
}

}  // namespace Corvane::Upgrades
