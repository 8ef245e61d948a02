/*
 * Fills the six lists of the `IconManager`, with every sprite named after an enum value. Heroes
 * reuse their face and portrait pictures under new names, while upgrades and rarities get sprites
 * that carry a name alone. The loops run over the enums' values, so the names here follow the
 * spelling of the enumerators.
 */
#include "content/heroes/Heroes.h"
#include "content/pages/CommonPages.h"
#include "engine/core/Names.h"
#include "game/data/CardRarity.h"
#include "game/data/Enhance_UpType.h"
#include "orra/common/IconManager.h"

using namespace Engine;

namespace Content {
namespace {

// The sprite handed in has to hold a picture, because the result of `AsPicture` is dereferenced at
// once.
Sprite Renamed(std::string name, const Sprite& photograph) { return {std::move(name), *photograph.AsPicture()}; }

void AddHero(IconManager& icons, RoleType type) {
    const std::string name(EnumName(type));
    icons.CharacterTypeIcon.push_back(Renamed(name + "_Type", HeroFace(type)));
    icons.CharacterCardIcon.push_back(Renamed(name + "_Card", HeroFace(type)));
    icons.CharacterRectCardIcon.push_back(Renamed(name + "_Character", HeroPortrait(type)));
    icons.CharacterFullCardIcon.push_back(Renamed("Role_" + name, HeroPortrait(type)));
    // For `Archer` the list gains LV2_Role_Archer and LV3_Role_Archer beside the plain
    // Role_Archer, which uses the portrait without a level.
    for (const int level : {2, 3}) {
        icons.CharacterFullCardIcon.push_back(Renamed(Fmt("LV{}_Role_{}", level, name), HeroPortrait(type, level)));
    }
}

}  // namespace

void AddIconSets(SceneObject& sceneRoot) {
    auto& icons = sceneRoot.AddChild("IconManager").Add<IconManager>();
    icons.CharacterFullCardIcon.emplace_back("Role_None");  // For the skills that all heroes get.
    for (const RoleType type : EnumValues<RoleType>()) {
        if (type != RoleType::None) AddHero(icons, type);
    }
    for (const Enhance_UpType type : EnumValues<Enhance_UpType>()) {
        icons.UpgradeCardIcon.emplace_back(Fmt("{}", EnumName(type)));
        icons.UpgradeCardIcon.emplace_back(Fmt("{}_Gray", EnumName(type)));
    }
    for (const CardRarity rarity : EnumValues<CardRarity>()) {
        if (rarity != CardRarity::None) icons.SkillRarityIcon.emplace_back(std::string(EnumName(rarity)));
    }
}

}  // namespace Content
