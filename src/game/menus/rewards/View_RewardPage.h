#pragma once

#include <vector>

#include "corvane/pages/IPopupWindow.h"
#include "corvane/pages/UIPage.h"
#include "engine/core/OrderedMap.h"

namespace Engine {
class Button;
class Cue;
}  // namespace Engine

class UI_CardRewardCell;

/// Shows what a reward gave, one cell after another; it can be closed once all are there.
class View_RewardPage : public Corvane::UIPage, public Corvane::IPopupWindow {
public:
    /// Holds the cells. Its first child, an instance of a template, is copied when more are needed.
    Engine::ObjectRef m_tsContent;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::ObjectRef m_goContinue;
    Engine::Ref<Engine::Cue> cuePopup;       ///< Optional.
    Engine::Ref<Engine::Cue> cueSoundPopup;  ///< Optional.

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    bool IsOpened() const override { return IsPageDisplayed(); }

    /// Opens the page. `cards` holds the number of copies by hero id.
    void Init(const Engine::OrderedMap<int, int>& cards, int gold, bool isNewHero);
    Engine::Routine DelayShow(int cellCount);

private:
    void AllowClosing(bool isAllowed);

    std::vector<Engine::Ref<UI_CardRewardCell>> cells;
};
