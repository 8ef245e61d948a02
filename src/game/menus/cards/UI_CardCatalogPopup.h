#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {
class Button;
class Cue;
class Text;
}  // namespace Engine

class UI_CardCatalogCell;

/// A hero's numbers and the button that upgrades the card. The shell is hidden while it is open.
class UI_CardCatalogPopup : public Engine::Component {
public:
    Engine::Ref<Engine::Text> m_txtTitle;
    Engine::Ref<UI_CardCatalogCell> m_cardCell;
    Engine::Ref<Engine::Text> m_txtHeroDesc;
    /// The rows for attack, cooldown and range. Child 2 of each is the value's text, child 3 the gain's.
    std::vector<Engine::ObjectRef> m_descContent;
    Engine::Ref<Engine::Button> m_btnUpgrade;
    Engine::ObjectRef m_btnLock;  ///< Covers the upgrade button when the card cannot be upgraded.
    Engine::ObjectRef m_btnClose;
    Engine::ObjectRef m_btnClose2;
    Engine::Ref<Engine::Cue> m_CueHide;  ///< Optional. The popup is switched off when it ends.
    Engine::Ref<Engine::Cue> m_CueShow;  ///< Optional.

    /// Opens the popup for an owned hero.
    void Init(int heroId);
    void RefreshSelf(bool ignored = false);
    void RefreshText();
    void RefreshBtn();
    void UpgradeCard();
    void TryHide();

private:
    void OnCreate() override;

    void SwitchOff() { Object().SetActive(false); }

    int m_cardId = 0;
    std::vector<Engine::Ref<Engine::Text>> m_txtValueBase;
    std::vector<Engine::Ref<Engine::Text>> m_txtValueNext;
    int CurLevel = 0;
};
