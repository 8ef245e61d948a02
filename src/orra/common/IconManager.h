#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/ui/Sprite.h"
#include "orra/common/SingletonMono.h"

/// The scene's sets of pictures, by sprite name. `ValueOrDefault(name)` gives none for one that is missing.
class IconManager : public Orra::Common::SingletonMono<IconManager> {
public:
    using Sprites = std::vector<Engine::Sprite>;
    using SpritesByName = Engine::OrderedMap<std::string, Engine::Sprite>;

    Sprites CharacterTypeIcon;
    Sprites CharacterCardIcon;
    Sprites CharacterFullCardIcon;  ///< "Role_Archer", "LV2_Role_Archer"
    Sprites CharacterRectCardIcon;  ///< "Archer_Character"
    Sprites UpgradeCardIcon;        ///< "Player_Atk", "Player_Atk_Gray"
    Sprites SkillRarityIcon;        ///< "RewardCardWhite"

    SpritesByName CharacterTypeIconDic;
    SpritesByName CharacterCardIconDic;
    SpritesByName CharacterFullCardIconDic;
    SpritesByName CharacterRectCardIconDic;
    SpritesByName UpgradeCardIconDic;
    SpritesByName SkillRarityIconDic;

    /// Fills each map from its set. Of two sprites with one name the first stays.
    void Init();

private:
    static void InitDic(SpritesByName& dic, const Sprites& sprites);
};
