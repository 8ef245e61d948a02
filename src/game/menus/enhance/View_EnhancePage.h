#pragma once

#include "corvane/pages/UIPage.h"

namespace Engine {
class RectTransform;
class RecyclingList;
}  // namespace Engine

class UI_EnhanceCell;

/// The ladder of enhancements: those bought, the next one and a few beyond it, under a top piece.
class View_EnhancePage : public Corvane::UIPage {
public:
    // The names of the list's two item templates.
    static constexpr const char* CellTemplate = "CardSkillGroup";
    static constexpr const char* TopTemplate = "CardSkillGroup_top";
    // How far set-up puts the viewport's edges above their anchors, in UI units.
    static constexpr float ViewportTopOffset = 200;
    static constexpr float ViewportBottomOffset = 150;

    Engine::Ref<Engine::RecyclingList> mListView;  ///< Runs from the bottom up.
    Engine::Ref<Engine::RectTransform> content;    ///< The list's content; its parent is the viewport.
    Engine::Ref<Engine::RectTransform> panelMask;  ///< Optional.

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// None while the first rung is out of view.
    Engine::Ref<UI_EnhanceCell> FirstCell() const { return ShownCell(0); }

    Engine::ObjectRef OnGetItemByIndex(Engine::RecyclingList& list, int index) const;
    /// Brings the next rung into view.
    void TryScrollToTarget(bool ignored = false);
    /// None closes them all.
    void HideOtherPopup(Engine::Ref<UI_EnhanceCell> cell);
    /// Scrolls the ladder by the least that brings the whole rectangle of a part of a rung between the bars, at
    /// the size at which the part comes to rest. A part taller than the view keeps its top in view.
    void ShowWhole(const Engine::RectTransform& part);
    void OnPurchaseFinish();

private:
    Engine::Ref<UI_EnhanceCell> ShownCell(int index) const;
    /// Returns the number of list items: the cells and the top piece.
    int Recount();
    void Extend();

    float cellHeight = 0;
    float viewportHeight = 0;
    int showNum = 0;  ///< The index of the last cell.
    int maxEnhanceCount = 0;
    int curLevel = 0;  ///< The id of the last rung bought.
};
