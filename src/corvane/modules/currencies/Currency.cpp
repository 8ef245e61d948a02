/*
 * Registers a currency's floating cloud under the name of its type, if the currency asks for one.
 */
#include "corvane/modules/currencies/Currency.h"

namespace Corvane {

void Currency::Initialise() const {
    if (!floatingCloud.addToCloud) return;
    constexpr Engine::Vec2 IconSize{100, 100};
    const Engine::Template& special = floatingCloud.specialPrefab;
    // Without a special prefab, one is made from the icon at 100 by 100.
    FloatingCloud::RegisterCase({.name = std::string(Engine::EnumName(currencyType)),
                                 .prefab = special ? special : FloatingCloud::IconPrefab(icon, IconSize),
                                 .appearAudioClip = floatingCloud.appearAudioClip,
                                 .collectAudioClip = floatingCloud.collectAudioClip});
}

}  // namespace Corvane
