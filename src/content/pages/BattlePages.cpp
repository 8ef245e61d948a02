#include "content/pages/BattlePages.h"

#include "content/pages/CommonPages.h"
#include "content/ui/Pages.h"
#include "corvane/pages/UIController.h"

using namespace Engine;

namespace Content {

// A guide's blocker and the result pages cannot be put away, so they lie under every page that pauses the
// battle: whatever is open, the topmost page can be answered.
Corvane::UIController& AddBattlePages(SceneObject& sceneRoot) {
    SceneObject& canvas = Ui::AddScreenCanvas(sceneRoot);
    AddBattleScreen(canvas);
    AddTutorialPage(canvas);
    AddVictoryPage(canvas);
    AddDefeatPage(canvas);
    AddSkillCardPage(canvas);
    AddAdvancementPage(canvas);
    AddSettingsPage(canvas);
    return canvas.Add<Corvane::UIController>();
}

}  // namespace Content
