#pragma once

#include <string>
#include <vector>

#include "corvane/SimpleCallback.h"
#include "corvane/modules/currencies/Currency.h"

namespace Corvane::Upgrades {

enum class UpgradeType { None = -1, Minigun, Shotgun, Tesla, LavaLauncher };

struct BaseUpgradeStage {
    int price = 0;
    Corvane::CurrencyType currencyType = Corvane::CurrencyType::Coins;
    Engine::Sprite previewSprite;

    int Price() const { return price; }
    Corvane::CurrencyType CurrencyType() const { return currencyType; }
    const Engine::Sprite& PreviewSprite() const { return previewSprite; }
};

struct UpgradeSavableObject final : ISaveObject {
    int upgradeLevel;

    explicit UpgradeSavableObject(int upgradeLevel = 0) : upgradeLevel(upgradeLevel) {}

    void Flush() override {}
    static void SaveFields(auto& self, auto&& field) { field("upgradeLevel", self.upgradeLevel); }
};

class IUpgrade {
public:
    virtual ~IUpgrade() = default;

    virtual Corvane::Upgrades::UpgradeType UpgradeType() const = 0;
    virtual const std::string& Title() const = 0;
    /// The stages, in order.
    virtual std::vector<const BaseUpgradeStage*> Upgrades() const = 0;
    virtual void Initialise() = 0;
    /// Goes up one stage, if there is another.
    virtual void UpgradeStage() = 0;
};

/// Something that is improved stage by stage. Its level, the index of its stage, lives in its save object.
class BaseUpgrade : public Engine::Handled, public IUpgrade {
public:
    Corvane::Upgrades::UpgradeType upgradeType = Corvane::Upgrades::UpgradeType::None;
    std::string title;
    SimpleEvent OnUpgraded;

    Corvane::Upgrades::UpgradeType UpgradeType() const override { return upgradeType; }
    const std::string& Title() const override { return title; }
    virtual void SetSave(Engine::Ref<UpgradeSavableObject> newSave) { save = newSave; }
    virtual void ResetUpgrade() { GoTo(0); }
    void TestMaxUpgrade();
    void InvokeOnUpgraded() const { OnUpgraded(); }

    /// 0 without a save, which an upgrade lacks when it was given out before the save was loaded.
    int UpgradeLevel() const { return save ? save->upgradeLevel : 0; }
    /// An error without a save.
    void SetUpgradeLevel(int level);
    int UpgradesCount() const { return static_cast<int>(Upgrades().size()); }
    bool IsMaxedOut() const { return UpgradeLevel() >= UpgradesCount() - 1; }

    // Where there is no such stage, these give null, -1 and none.
    const BaseUpgradeStage* CurrentStage() const { return StageAt(UpgradeLevel()); }
    const BaseUpgradeStage* NextStage() const { return IsMaxedOut() ? nullptr : StageAt(UpgradeLevel() + 1); }
    int GetUpgradeCost(int level) const;
    Engine::Sprite GetPreviewImage(int level) const;

protected:
    const BaseUpgradeStage* StageAt(int level) const;
    /// Sets the level and tells the listeners.
    void GoTo(int level);
    /// Pulls a level that has no stage back to the last one. Having no stages at all is an error.
    void KeepLevelInRange();

private:
    Engine::Ref<UpgradeSavableObject> save;
};

}  // namespace Corvane::Upgrades
