/*
 * Switches the parts of the guide overlay on and off and runs the timed waits that clear them.
 * Fingers, text line, scale hint and dialogue each turn on the full mask, and HideAllGuide turns
 * it off. A dialogue also holds the game speed until HideDialogue releases it. Tap and auto-hide
 * waits run as routines on this page, clear the guide and then call their action.
 */
#include "game/guides/View_TutorialPage.h"

#include "corvane/pages/UIController.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSpeed.h"
#include "game/guides/TutorialMask.h"
#include "orra/common/MonoExtensions.h"

using namespace Engine;
using Corvane::SimpleCallback;
using Corvane::UIController;

namespace {

// All in real time.
constexpr float DialogueDeafSeconds = 0.1F;  ///< The tap that opened a dialogue must not close it.
constexpr float ScaleHintSeconds = 4;
constexpr float AutoHideSeconds = 5;

}  // namespace

void View_TutorialPage::Initialise() { HideAllGuide(); }

// The overlay counts both as a page and as a popup window, so both are announced here and
// withdrawn in PlayHideAnimation.
void View_TutorialPage::PlayShowAnimation() {
    UIController::OnPageOpened(*this);
    UIController::OnPopupWindowOpened(*this);
}

void View_TutorialPage::PlayHideAnimation() {
    StopAllRoutines();
    HideDialogue();  // No tap could close it now, and it would keep the game paused.
    UIController::OnPageClosed(*this);
    UIController::OnPopupWindowClosed(*this);
}

void View_TutorialPage::ShowFingerAndMask(Vec3 pos, float radius, bool isRotate) {
    ShowGuideFingers(pos, isRotate);
    ShowTutorialMask(pos, nullptr, radius);
}

void View_TutorialPage::ShowGuideFingers(Vec3 pos, bool isRotate) {
    m_fullMask->SetActive(true);
    m_guideFingers->SetActive(true);
    m_guideFingers->SetPosition(pos);
    if (isRotate) m_guideFingers->SetLocalRotation(m_guideFingers->LocalRotation() * AngleAxis(180, Axis::Forward));
}

void View_TutorialPage::HideGuideFingers() {
    m_guideFingers->SetActive(false);
    m_guideFingers->SetPosition({});
    // ShowGuideFingers turns the finger from where it is, so without this reset a second half turn
    // would add up to 360 degrees and look upright.
    m_guideFingers->SetRotation(NoRotation);
}

void View_TutorialPage::ShowTutorialMask(Vec3 pos, Ref<Image> image, float radius) {
    m_tutorialMask->ShowMask(pos, image, radius);
}

void View_TutorialPage::HideTutorialMask() { m_tutorialMask->HideMask(); }

void View_TutorialPage::ShowTutorialLine(Vec3 pos, const std::string& txt) {
    if (Trim(txt).empty()) return;
    m_fullMask->SetActive(true);
    m_guideTxtLine->SetActive(true);
    m_guideTxtLine->SetPosition(pos);
    m_txtGuideLine->SetText(txt);
}

void View_TutorialPage::HideTutorialLine() { m_guideTxtLine->SetActive(false); }

void View_TutorialPage::ShowGuideScale() {
    m_fullMask->SetActive(true);
    m_guideScale->SetActive(true);
    MonoExtensions::DelayNoTimeScale(*this, ScaleHintSeconds, [this] { m_guideScale->SetActive(false); });
}

void View_TutorialPage::ShowDialogue(const std::string& txt) {
    // Blank text returns before the hold, so the game is not paused with no new dialogue to tap
    // away.
    if (Trim(txt).empty()) return;
    GameSpeed::Hold(*this);
    m_fullMask->SetActive(true);
    m_guideDialogue->SetActive(true);
    m_txtGuideDialogue->SetText(txt);
    m_isWaitDialogue = true;
    // A tap wait or auto-hide still pending would close the new dialogue; its action is dropped
    // with it.
    StopAllRoutines();
    _dialogueCoroutine = StartRoutine(HideOnTap({}, DialogueDeafSeconds));
}

// Also runs with no dialogue up, as from Initialise. After a tap it runs inside the very routine
// that it stops, by way of HideOnTap and HideAllGuide.
void View_TutorialPage::HideDialogue() {
    m_guideDialogue->SetActive(false);
    m_txtGuideDialogue->SetText("");
    std::exchange(_dialogueCoroutine, {}).Stop();
    m_isWaitDialogue = false;
    GameSpeed::Release(*this);
}

void View_TutorialPage::HideAllGuide() {
    HideGuideFingers();
    HideTutorialMask();
    HideTutorialLine();
    HideDialogue();
    m_fullMask->SetActive(false);
}

// A new call replaces a pending one, whose action is then not run.
void View_TutorialPage::StartTutorialWaitClick(SimpleCallback action, float delay) {
    _waitClickCoroutine.Stop();
    _waitClickCoroutine = StartRoutine(HideOnTap(std::move(action), delay));
}

void View_TutorialPage::StartTutorialAutoHide(SimpleCallback action) {
    StopTutorialAutoHide();
    _hideTutorialCoroutine = StartRoutine(HideAfterAWhile(std::move(action)));
}

void View_TutorialPage::StopTutorialAutoHide() { _hideTutorialCoroutine.Stop(); }

Routine View_TutorialPage::HideOnTap(SimpleCallback action, float delay) {
    co_await RealSeconds(delay);
    co_await Until(&Input::WasPointerPressed);
    // Clears first, so that what the action puts up is not hidden again.
    HideAllGuide();
    action();
}

Routine View_TutorialPage::HideAfterAWhile(SimpleCallback action) {
    co_await RealSeconds(AutoHideSeconds);
    HideAllGuide();
    action();
}
