#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/RoleType.h"

namespace Engine {
class Button;
class Cue;
class Image;
class Slider;
class Text;
}  // namespace Engine

/// One hero card, in the deck, the collection or the popup, with the small menu that a tap opens on it.
class UI_CardCatalogCell : public Engine::Component {
public:
    Engine::Ref<Engine::Image> m_imgRarityBg;
    Engine::Ref<Engine::Slider> m_Slider;
    Engine::Ref<Engine::Text> m_txtSlider;
    Engine::Ref<Engine::Text> m_txtLevel;
    Engine::Ref<Engine::Text> m_txtName;
    Engine::Ref<Engine::Image> m_imgCard;
    Engine::ObjectRef m_goLock;  ///< The look of a hero that is not owned.
    Engine::ObjectRef m_tipLevelUp;
    Engine::Ref<Engine::Button> m_btnShowPopup;  ///< The card itself; its object is off for a locked hero.
    Engine::ObjectRef m_aniLevelUp;              ///< Plays whenever it is switched on.
    Engine::ObjectRef m_upgradeBtn;
    Engine::ObjectRef m_infoBtn;
    Engine::ObjectRef m_equipBtn;
    Engine::ObjectRef m_arrow;
    Engine::Ref<Engine::Cue> m_CueShake;  ///< Must loop: a deck card can be swapped out while it plays.

    /// The hero's portrait, or none.
    static Engine::Sprite GetSprite(int heroId);

    int CardID() const { return m_cardID; }
    ::RoleType RoleType() const { return static_cast<::RoleType>(m_cardID); }
    int CurLevel() const { return m_curLevel; }
    void SetCurLevel(int level) { m_curLevel = level; }
    /// The copies that the next level costs.
    int NeedExp() const { return m_needExp; }
    void SetNeedExp(int copies) { m_needExp = copies; }
    Engine::ObjectRef BtnShowPopup() const;
    Engine::ObjectRef EquipBtn() const { return m_equipBtn; }
    Engine::ObjectRef Arrow() const { return m_arrow; }

    /// The hero must have a `Hero` row.
    void Init(int heroId);
    void RefreshInfo();
    void PlayLevelUpAni();

    void ShowMenu();
    void HideMenu();
    void ShowArrow(bool isShown);
    void ShowPopup();
    void StartEquip();

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_cardID = 0;
    int m_curLevel = 0;
    int m_needExp = 0;
    bool isCanLevelUp = false;
};
