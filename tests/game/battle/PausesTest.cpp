/*
 * Checks that whatever holds the battle back sets the right time scale, and that the battle goes
 * on correctly afterwards. PausesTest describes each hold as an Interruption with its own way to
 * begin, to end and to tell whether it is on, and then combines them in many orders. AwayTest
 * drives the same battle through a WindowClock, and compares a run with an absence to one without
 * by a text that sums up the field.
 */
#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/battle/pages/UI_GameRoleCard.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"
#include "support/BattleTest.h"
#include "support/WindowClock.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// A battle at double speed with one hero.
class PausesTest : public BattleTest {
protected:
    /// Something that holds the battle back for a while.
    struct Interruption {
        // The name goes into the story that a failure prints.
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
        // Asks the game itself, because an interruption may fail to begin or may end without being
        // told to.
        std::function<bool()> isOn;
        // Zero stops the battle. A press on a hero's tile sets 0.05 instead, which is slow motion.
        float scale = 0;
    };

    PausesTest() {
        // The hero is needed for the press, as an empty tile shows no card and does not slow the
        // battle.
        OpenGame();
        PlaceHero(RoleType::Archer);
        TapOn(*Hud().m_btnTimeSpeed);
    }

    static void OfferCard() {
        // One card on offer, so that choosing it answers the page. OfferedCard needs this call
        // first, since it takes the front of the list.
        PageOf<View_LevelUpPage>().Init({AbilityManager::Instance().CreateAbility("AbilityData_Archer_攻击")});
    }
    static Item_CardSkill& OfferedCard() { return *PageOf<View_LevelUpPage>().Cards().front(); }
    static void ShowAdvancement() { PageOf<View_RevelationSkillPage>().Init(RoleType::Archer, 2); }

    // The press has to stay first, as the permutation test knows it by index 0. The boss warning
    // has an empty end because it goes away by itself after two seconds.
    std::vector<Interruption> Interruptions() {
        auto& tutorial = PageOf<View_TutorialPage>();
        // A finger that finds a page over the tile presses nothing, and is taken away without a click.
        return {{"press", [this] { Press(ScreenPoint(Tile(0).Object())); },
                 [] {
                     Input::FeedPointer({PointerSample::Kind::Cancel, Input::PointerPosition()});
                 },
                 [] { return Hud().RoleCard().Object().IsActive(); }, 0.05F},
                {"boss", [] { Hud().ShowBossTip(); }, [] {}, [] { return Hud().m_objBossTip->IsActive(); }},
                {"advancement", ShowAdvancement, [] { PageOf<View_RevelationSkillPage>().ClosePanel(); },
                 IsOpen<View_RevelationSkillPage>},
                {"settings", [] { Hud().OnStopClick(); }, [] { PageOf<View_SettingPage>().OnCloseButtonClicked(); },
                 IsOpen<View_SettingPage>},
                {"cards", OfferCard, [] { OfferedCard().ChooseSkillCard(); }, IsOpen<View_LevelUpPage>},
                {"dialogue", [&] { tutorial.ShowDialogue("Look!"); }, [&] { tutorial.HideAllGuide(); },
                 [&] { return tutorial.IsWaitDialogue(); }}};
    }
};

TEST_F(PausesTest, InAnyOrderTheSlowestHoldWinsAndThenTheChosenSpeedReturns) {
    frameSeconds = 0.1F;
    const std::vector<Interruption> all = Interruptions();
    const auto dueScale = [&] {
        // Starts from the chosen double speed and takes the lowest scale among the holds that are
        // on: the press alone gives 0.05, and the press with the settings page gives 0.
        float scale = 2;
        for (const Interruption& each : all) scale = each.isOn() ? std::min(scale, each.scale) : scale;
        return scale;
    };

    std::vector<int> order(all.size());
    // The order has to start sorted, as next_permutation reports no further one after the last.
    // From there the loop goes through 6! = 720 orders.
    std::iota(order.begin(), order.end(), 0);
    RandomStream shuffle;
    do {
        std::string story;
        for (const int i : order) {
            all[i].begin();
            Step();
            story += Fmt(" +{}", all[i].name);
            // The press may fail to take hold when anything began before it, since a page can
            // cover the tile. The other five must be on after their own begin.
            ASSERT_TRUE(all[i].isOn() || (i == 0 && i != order.front())) << story;
            ASSERT_EQ(Time::Scale(), dueScale()) << story;
        }
        for (std::vector<int> left = order; !left.empty();) {
            // The holds end in a random order, not in the reverse of the one in which they began.
            const int i = left[shuffle.Range(0, static_cast<int>(left.size()))];
            std::erase(left, i);
            all[i].end();
            Step();
            story += Fmt(" -{}", all[i].name);
            // Three seconds leave room for the boss warning to run out. Pages that are told to
            // close need far less.
            ASSERT_TRUE(RunUntil([&] { return !all[i].isOn(); }, 3)) << story;
            ASSERT_EQ(Time::Scale(), dueScale()) << story;
        }
        // With no hold left, the double speed chosen in the constructor is back.
        ASSERT_EQ(Time::Scale(), 2) << story;
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(PausesTest, PagesThatLieOverOneAnotherCanAllBeAnsweredByFinger) {
    // Three pages are open when the victory comes on top, so all must be answered before the win
    // page can be used.
    Hud().OnStopClick();
    OfferCard();
    ShowAdvancement();
    LevelManager::Instance().OnLevelWin();
    Run(1.5F);

    std::vector<ObjectRef> ways{PageOf<View_SettingPage>().m_btnClose, OfferedCard().Object(),
                                PageOf<View_RevelationSkillPage>().btn_Close};
    while (!ways.empty()) {
        EXPECT_EQ(Time::Scale(), 0);
        // Which page lies on top is not assumed: the test looks for a control that a finger can
        // reach. Each round removes one, and if none can be reached the assertion ends the loop.
        const auto top = std::ranges::find_if(ways, [](const ObjectRef& way) { return IsReachable(*way); });
        ASSERT_NE(top, ways.end()) << ways.size() << " pages are stuck";
        TapOn(**top);
        ways.erase(top);
        Run(1);
    }
    // The speed is 1 and not the chosen 2, because the battle has been won.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsReachable(*PageOf<View_SettlementWinPage>().m_btnContinue));
}

TEST_F(PausesTest, TheBossWarningLastsTwoRealSecondsAndTheToggleWaitsForIt) {
    EXPECT_EQ(Hud().m_txtTimeSpeed->GetText(), "x2");
    Hud().ShowBossTip();
    Run(1);
    // A second warning after one second must not start the two seconds again. Time still stands at
    // 1.9 seconds after the first call and runs at 2.1.
    Hud().ShowBossTip();
    // A click during the warning must be ignored: if it took effect, the speed afterwards would be
    // 1.
    Hud().OnTimeSpeedClick();
    Run(0.9F);
    EXPECT_EQ(Time::Scale(), 0);
    Run(0.2F);
    EXPECT_EQ(Time::Scale(), 2);

    TapOn(*Hud().m_btnTimeSpeed);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Hud().m_txtTimeSpeed->GetText(), "x1");
}

/// A battle watched through the window: an archer shoots at a monster that walks up the road, while a boss
/// strikes the crystal.
class AwayTest : public BattleTest {
protected:
    // A weak boss, so that the crystal outlasts the six seconds and the strikes can still be
    // counted in its health.
    AwayTest() { Tables::Current().enemy.Data[SmallTables::Boss - 1].atk = 1; }

    static std::string Field() {
        // The front monster has to be the walker, which is why Play adds it before the boss.
        const RoleEntity& walker = *Spawner().enemies.front();
        // Frame count and clocks are part of the text, so even a single extra frame during an
        // absence makes two runs differ.
        return Fmt("crystal {}, damage {}, walker at {} {}, silver {}, frame {}, times {} {}",
                   PlayerBase::Instance().CurrentHealth(), DamageOf(walker), walker.Object().Position().x,
                   walker.Object().Position().z, Hud().m_txtCoin->GetText(), Time::FrameCount(), Time::Now(),
                   Time::RealNow());
    }

    /// Six seconds of a new battle, with the game away for eight after the first three. Answers how it ends.
    std::string Play(std::initializer_list<Absence> absences) {
        // The runs are compared on frame count and clock too, so each has to begin from a fresh
        // start.
        RestartGame();
        frameSeconds = 1.0F / 60;
        OpenGame();
        PlaceHero(RoleType::Archer);
        AddMonster(OnRoad(4), {.speed = 0.5F});
        AddMonster(OnRoad(7), {.speed = 20, .isBoss = true});
        // The window decides how long a frame is, and the battle takes one step of that length.
        WindowClock window([this](float seconds) {
            frameSeconds = seconds;
            Step();
        });
        window.Pass(3s);
        if (absences.size() != 0) {
            const std::string before = Field();
            for (const Absence absence : absences) window.SetAway(absence, true);
            // Eight seconds pass while the game is away. The window must answer 0, and the field
            // must read exactly as before.
            EXPECT_EQ(window.Pass(8s), 0);
            EXPECT_EQ(Field(), before);
            for (const Absence absence : absences) window.SetAway(absence, false);
        }
        window.Pass(3s);
        return Field();
    }
};

TEST_F(AwayTest, AHiddenWindowOrAnAppInTheBackgroundHoldsTheBattleWhereItStands) {
    const std::string uninterrupted = Play({});
    EXPECT_EQ(Play({Absence::WindowUnseen}), uninterrupted);
    EXPECT_EQ(Play({Absence::Background}), uninterrupted);
    // Guards against an empty comparison: the boss has struck and the archer has hit, so there was
    // something that a pause could have disturbed.
    EXPECT_LT(PlayerBase::Instance().CurrentHealth(), PlayerBase::Instance().MaxHealth());
    EXPECT_GT(DamageOf(*Spawner().enemies.front()), 0);
}

}  // namespace
