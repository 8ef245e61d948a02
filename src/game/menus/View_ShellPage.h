#pragma once

#include <vector>

#include "corvane/pages/UIPage.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Cue;
class Image;
class Text;
}  // namespace Engine

/// The frame around the menus: the tabs, the counters, the settings button and the two tips.
class View_ShellPage : public Corvane::UIPage {
public:
    static constexpr int CatalogTab = 0;
    static constexpr int MapTab = 1;
    static constexpr int EnhanceTab = 2;

    /// In tab order. Child 0 of each is its button, the unselected look; child 1 is the selected look.
    std::vector<Engine::ObjectRef> m_btns;
    Engine::ObjectRef m_btnSetting;
    Engine::Ref<Engine::Text> m_txtGold;
    Engine::Ref<Engine::Text> m_txtGem;
    Engine::ObjectRef m_tipUpgrade;
    Engine::Ref<Engine::Cue> m_CueTipUpgrade;  ///< Optional.
    Engine::ObjectRef m_tipEnhance;
    Engine::Ref<Engine::Cue> m_CueTipEnhance;  ///< Optional.
    Engine::Ref<Engine::Image> m_imgEnhance;
    Engine::Sprite m_imgLockEnhance;
    Engine::Sprite m_imgUnLockEnhance;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    const std::vector<Engine::ObjectRef>& Btns() const { return m_btns; }

    void RefreshGold();
    void RefreshGem();
    void RefreshBtns();
    void RefreshUpgradeTip();
    void RefreshEnhanceTip(bool canEnhance);
    void ShowTargetPage() const;

private:
    void OnDisable() override { RemoveListeners(); }

    void SelectTab(int tab);
    void RemoveListeners();

    int m_selectedBtnTopIndex = MapTab;
    std::vector<Engine::ObjectRef> m_btnSelected;
    std::vector<Engine::ObjectRef> m_btnUnSelect;
    bool m_isNeedRemove = false;
};
