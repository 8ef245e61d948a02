/*
 * Holds the shared keys that senders and listeners pass to the `EventSystem`. Events are matched
 * by this text, so two constants with equal text would be one event, and each value must stay
 * unique.
 */
#pragma once

#include <string_view>

namespace Orra::Event {

/// The names under which the game's events travel on the `EventSystem`.
struct EventName {
    static constexpr std::string_view OnTestEvent = "OnTestEvent";
    static constexpr std::string_view OnMoneyChanged = "OnMoneyChanged";
    static constexpr std::string_view OnGemChanged = "OnGemChanged";
    static constexpr std::string_view OnGoldChanged = "OnGoldChanged";
    static constexpr std::string_view OnSilverChanged = "OnSilverChanged";
    static constexpr std::string_view OnWeaponAttack = "OnWeaponAttack";
    static constexpr std::string_view OnWeaponHit = "OnWeaponHit";
    static constexpr std::string_view OnWeaponKill = "OnWeaponKill";
};

}  // namespace Orra::Event
