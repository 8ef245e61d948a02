/*
 * Turns a hero's type, level and stats into the portrait and the texts that the pages show.
 */
#include "game/battle/pages/HeroDisplay.h"

#include "engine/ui/Text.h"
#include "orra/common/IconManager.h"

using namespace Engine;

Sprite HeroDisplay::Portrait(RoleType type, int level) {
    // Level 1 has no prefix: it gives `Role_` and the type's name, while level 3 gives `LV3_Role_`
    // and the name.
    const std::string name =
        level == 1 ? Fmt("Role_{0}", EnumName(type)) : Fmt("LV{0}_Role_{1}", level, EnumName(type));
    return IconManager::Instance().CharacterFullCardIconDic.ValueOrDefault(name);
}

void HeroDisplay::ShowStats(HeroStats stats, Text& attack, Text& cooldown) {
    attack.SetText(Fmt("{0}", TruncateToInt(stats.attack)));
    cooldown.SetText(Fmt("{0:.1f}", stats.cooldown));
}
