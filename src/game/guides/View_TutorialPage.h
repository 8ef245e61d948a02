#pragma once

#include <string>

#include "corvane/SimpleCallback.h"
#include "corvane/pages/IPopupWindow.h"
#include "corvane/pages/UIPage.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

class TutorialMask;

/// The overlay that the guides draw on. It stays open, and they switch its parts on and off.
class View_TutorialPage : public Corvane::UIPage, public Corvane::IPopupWindow {
public:
    Engine::Ref<TutorialMask> m_tutorialMask;
    Engine::ObjectRef m_guideScale;
    Engine::ObjectRef m_guideFingers;
    Engine::ObjectRef m_fullMask;  ///< Blocks every tap outside the highlight square.
    Engine::ObjectRef m_guideTxtLine;
    Engine::Ref<Engine::Text> m_txtGuideLine;
    Engine::ObjectRef m_guideDialogue;  ///< Must block every tap itself, also inside the hidden square.
    Engine::Ref<Engine::Text> m_txtGuideDialogue;
    Engine::ObjectRef m_dragFinger;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    bool IsOpened() const override { return IsPageDisplayed(); }

    Engine::ObjectRef DragFinger() const { return m_dragFinger; }
    bool IsWaitDialogue() const { return m_isWaitDialogue; }
    void SetIsWaitDialogue(bool isWaiting) { m_isWaitDialogue = isWaiting; }

    void ShowFingerAndMask(Engine::Vec3 pos, float radius, bool isRotate);
    /// `isRotate` adds a half turn to the finger's present rotation.
    void ShowGuideFingers(Engine::Vec3 pos, bool isRotate);
    void HideGuideFingers();
    void ShowTutorialMask(Engine::Vec3 pos, Engine::Ref<Engine::Image> image, float radius);
    void HideTutorialMask();
    void ShowTutorialLine(Engine::Vec3 pos, const std::string& txt);
    void HideTutorialLine();
    void ShowGuideScale();
    /// Pauses the game until the player taps anywhere.
    void ShowDialogue(const std::string& txt);
    void HideDialogue();
    /// All but the scale hint and the drag finger.
    void HideAllGuide();

    void StartTutorialWaitClick(Corvane::SimpleCallback action, float delay);
    void StartTutorialAutoHide(Corvane::SimpleCallback action);
    void StopTutorialAutoHide();

private:
    Engine::Routine HideOnTap(Corvane::SimpleCallback action, float delay);
    Engine::Routine HideAfterAWhile(Corvane::SimpleCallback action);

    Engine::RoutineHandle _hideTutorialCoroutine;
    Engine::RoutineHandle _waitClickCoroutine;
    Engine::RoutineHandle _dialogueCoroutine;
    bool m_isWaitDialogue = false;
};
