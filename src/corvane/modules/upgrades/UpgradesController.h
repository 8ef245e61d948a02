#pragma once

#include <string_view>
#include <vector>

#include "corvane/modules/upgrades/BaseUpgrade.h"
#include "engine/core/Component.h"

namespace Corvane::Upgrades {

struct UpgradesDatabase {
    std::vector<Engine::Ref<BaseUpgrade>> upgrades;
};

/// Gives the database's upgrades their save objects, and finds them by type.
class UpgradesController : public Engine::Component {
public:
    /// The name of a save object, from the name of an upgrade type.
    static constexpr std::string_view SAVE_IDENTIFIER = "upgrades:{0}";

    UpgradesDatabase upgradesDatabase;

    /// After the save is loaded. Of two upgrades of one type, the first is the one that is found.
    void Initialise() const;

    static const std::vector<Engine::Ref<BaseUpgrade>>& ActiveUpgrades();
    /// None, with an error, for a type that the database lacks.
    static Engine::Ref<BaseUpgrade> GetUpgradeByType(UpgradeType type);

    /// Also none if it is not a `T`.
    template <class T>
    static Engine::Ref<T> GetUpgrade(UpgradeType type) {
        return GetUpgradeByType(type).As<T>();
    }
};

}  // namespace Corvane::Upgrades
