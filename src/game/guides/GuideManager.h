#pragma once

#include <optional>
#include <string>

#include "corvane/pages/UIController.h"
#include "game/data/GuideType.h"
#include "orra/common/SingletonMono.h"

class View_TutorialPage;

/// Runs the seven guides, one at a time, as scripts over the tutorial overlay.
/// The scripts are in BattleGuides.cpp and MenuGuides.cpp.
class GuideManager : public Orra::Common::SingletonMono<GuideManager> {
public:
    std::string k_FirstBuyDialogue1 = "Monsters are heading for our crystal. <b>Summon a hero</b> to guard it!";
    std::string k_FirstBuyDialogue2 = "The archer sees farther from high ground. <b>Drag</b> it to the upper tile.";
    std::string k_SecondBuyDialogue = "Defeating enemies earns coins. <b>Keep summoning heroes</b> to support.";
    std::string k_FirstUpgradeDialogue = "You have enough coins to buy a skill. Tap <b>Upgrade</b> to get it.";
    std::string k_GetNewHeroDialogue = "New hero unlocked: <b>Rollan</b>. Try him in battle and see what he can do.";
    std::string k_GetProgressRewardDialogue = "Before the next battle, claim your battle rewards and upgrade.";
    std::string k_StartBattleDialogue = "Complete. Move on and face tougher enemies.";
    std::string k_FifthHeroDialogue = "New Hero Ice can slow enemies. Put her on the field.";

    void Init();
    bool IsGuideRunning() const { return bool(m_script); }

    // These start a guide; while another one runs they do nothing.
    void InitFirstBuyGuide();
    void OnSecondBuy();
    void OnFirstUpgrade();
    // A menu guide is marked finished as it starts, so leaving the scene does not repeat it.
    void InitGetNewHeroGuide();
    void InitGetProgressRewardGuide();
    void InitEnhancePageGuide();
    void InitFifthHeroGuide();
    void InitBattleGuide(GuideType guideType);

    // The scripts.
    Engine::Routine ShowFirstPlayerGuide1();
    Engine::Routine ShowSecondBuy();
    Engine::Routine ShowFirstUpgrade();
    Engine::Routine ShowGetNewHeroGuide();
    Engine::Routine ShowGetProgressRewardGuide();
    Engine::Routine ShowEnhanceGuide();
    Engine::Routine ShowFifthHeroGuide();
    /// The closing script, which leads back to the start button.
    Engine::Routine ShowBattleGuide(GuideType guideType);

private:
    enum class Finger { Upright, Turned };
    using Condition = bool (*)();

    void Start(Engine::Routine script);
    void StartMenuGuide(GuideType guideType, Engine::Routine script);
    /// Ends the running guide at its next wait and gives the screen back to the player.
    void Abandon();

    // The steps that scripts are made of.
    static void Report(GuideType guideType, int step);
    Engine::Routine Dialogue(std::string text);
    Engine::Routine PointUntil(Engine::ObjectRef target, float radius, Condition done, Finger finger = Finger::Upright);
    Engine::Routine DemonstrateDrag(Engine::Vec3 from, Engine::Vec3 to);
    Engine::Routine PointAtStart();
    /// Steps 1 to 3 of a menu guide: its dialogue, once the page of a new hero has been closed.
    Engine::Routine Introduce(GuideType guideType, std::string text);
    /// A whole guide that pauses the battle until the player has used one button.
    Engine::Routine TeachPurchase(GuideType guideType, std::string text, Engine::ObjectRef button, Condition bought);

    template <class Page>
    static bool IsShown() {
        return Corvane::UIController::GetPage<Page>()->IsPageDisplayed();
    }

    Engine::Ref<View_TutorialPage> m_tutorialPage;
    Engine::RoutineHandle m_script;
    std::optional<GuideType> m_finishIfAbandoned;  ///< Counts as finished when given up in a running battle.
};
