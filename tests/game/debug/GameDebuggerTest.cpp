/*
 * Plays the debug panel through its GUI controls: a helper looks a button up by its text, taps its
 * centre and steps one frame, and the test then reads the effect from the game state, the HUD or
 * the log. The text is thus a button's address, so a label that changes, such as the one with the
 * game speed, must be given as it reads at that moment. The panel tests run with the Test build
 * type, which the fixture asks for. The last test uses the plain battle fixture and expects an
 * empty GUI and an empty log.
 */
#include <gmock/gmock.h>

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/GuiLayer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/data/SceneNames.h"
#include "game/debug/GameDebugger.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/buffs/BuffData.h"
#include "support/BattleTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

std::vector<std::string> GuiTexts() {
    std::vector<std::string> texts;
    for (const auto& control : GuiLayer::Current().controls) texts.push_back(control.text);
    return texts;
}

class GameDebuggerTest : public BattleTest {
protected:
    GameDebuggerTest() : BattleTest({}, EBuildType::Test) {}

    // Throws when no control has the text, so a renamed or hidden button ends the test here
    // instead of sending a tap to a meaningless place. If two controls share a text, the first in
    // the list wins.
    static Rect AreaOf(const std::string& label) {
        for (const auto& control : GuiLayer::Current().controls) {
            if (control.text == label) return control.area;
        }
        throw std::runtime_error("The panel has no button " + label);
    }
    void Click(const std::string& label) {
        // The step lets the panel handle the tap and draw itself again, so the next lookup finds
        // the new labels.
        Tap(AreaOf(label).Centre());
        Step();
    }
    /// Replaces the text in the field to the left of a button, and clicks that.
    void Submit(const std::string& text, const std::string& label) {
        // The field has no fixed text to find it by, so the tap goes 5 units left of the button's
        // edge, at half its height. This relies on the field ending close to the button.
        Tap({AreaOf(label).x - 5, AreaOf(label).Centre().y});
        // One backspace per frame, six in all, which covers the texts of up to three characters
        // submitted here. A longer text would need more rounds, or its remains would mix with the
        // new one.
        for (int i = 0; i < 6; ++i) {
            Input::FeedKey(Input::BackspaceKey);
            Step();
        }
        Input::FeedText(text);
        Step();
        Click(label);
    }
    /// The font has a glyph for every character of every label.
    static void ExpectReadableLabels() {
        for (const std::string& label : GuiTexts()) {
            // The label is parsed first so that tags such as <size=50> are not checked as
            // characters. Glyph index 0 counts as missing.
            for (const StyledCharacter& character : ParseRichText(label, {})) {
                EXPECT_NE(Font::Current().Find(character.code).index, 0U) << label;
            }
        }
    }
    static int SpareCopies() {
        // Sums over the heroes, so a test need not know whose copies a pack contained.
        int copies = 0;
        for (const auto& [id, card] : GameData::HeroCardData()) copies += card.cardNum;
        return copies;
    }
};

TEST_F(GameDebuggerTest, ThePanelCollapsesToOneButtonBesideTheFrameCounter) {
    // The counter is recognised by its size tag, as the rest of its text may differ from run to
    // run.
    const auto frameCounter = HasSubstr("<size=50>");
    OpenMain();
    Click("切换语言");
    EXPECT_EQ(Scenes::FindFirst<GameDebugger>()->debugLanguage, DebugLanguage::English);
    Click("关闭GM界面");
    EXPECT_THAT(GuiTexts(), UnorderedElementsAre("打开GM界面", frameCounter));
    Click("打开GM界面");
    // The "2" is the content of the number field, not a button. The labels are still Chinese here
    // although the debug language was switched to English above.
    EXPECT_THAT(GuiTexts(), UnorderedElementsAre("关闭GM界面", "切换语言", "加1k金币", "2", "开卡包", "游戏速度 1",
                                                 "重启游戏", frameCounter));
    ExpectReadableLabels();
}

TEST_F(GameDebuggerTest, TheMenuRowsGiveGoldAndCards) {
    OpenMain();
    Click("加1k金币");
    EXPECT_EQ(PageOf<View_ShellPage>().m_txtGold->GetText(), "1000");
    Click("开卡包");
    // The untouched field holds 2, so the plain click gives two copies.
    EXPECT_EQ(SpareCopies(), 2);
    // A text that is not wholly an integer is refused outright: "3x" is not read as 3 nor "1.5" as
    // 1, so the sum stays 2 until 40 makes it 42.
    for (const char* noNumber : {"", "3x", "1.5"}) Submit(noNumber, "开卡包");
    EXPECT_EQ(SpareCopies(), 2);
    Submit("40", "开卡包");
    EXPECT_EQ(SpareCopies(), 42);
    EXPECT_TRUE(PageOf<View_ShellPage>().m_tipUpgrade->IsActive());
}

TEST_F(GameDebuggerTest, TheBattleRowsGiveSilverChangeTheSpeedAndStun) {
    OpenGame();
    ExpectReadableLabels();
    Click("金钱+1000");
    // The 1000 comes on top of the 15 silver that the battle starts with.
    EXPECT_EQ(Hud().m_siliverCount, 1015);
    // The label shows the speed in force: a click on 1 sets 3, and the same button must then be
    // looked up as 3 to get back to 1.
    Click("游戏速度 1");
    EXPECT_EQ(Time::Scale(), 3);
    Click("游戏速度 3");
    EXPECT_EQ(Time::Scale(), 1);

    const RoleEntity& first = AddMonster(OnRoad(2), {.speed = 5});
    const RoleEntity& second = AddMonster(OnRoad(3), {.speed = 5});
    Click("全体晕眩");
    // Read after the click, because the click steps a frame. The monsters must still be there
    // after 1 second and have moved after 1.5, which puts the end of the stun between the two.
    const Vec3 place = first.Object().Position();
    Run(1);
    EXPECT_TRUE(Near(first.Object().Position(), place));
    EXPECT_TRUE(second.HasBuff(BuffType::Stun));
    Run(0.5F);
    EXPECT_FALSE(Near(first.Object().Position(), place));
}

TEST_F(GameDebuggerTest, ABattleCanBeSettledEitherWay) {
    OpenGame();
    Click("失败结算");
    // The result page does not open at once, hence the wait of up to 5 seconds. The loss keeps
    // level 1, so the second battle is on the same level and its win leads to 2.
    EXPECT_TRUE(RunUntil(IsOpen<View_SettlementLosePage>, 5));
    EXPECT_EQ(GameData::Level(), 1);

    OpenGame();
    Click("胜利结算");
    EXPECT_TRUE(RunUntil(IsOpen<View_SettlementWinPage>, 5));
    EXPECT_EQ(GameData::Level(), 2);
}

TEST_F(GameDebuggerTest, ASkillGoesToEveryUnitOfItsHerosTile) {
    // Copied out before the next statement replaces the table it is read from. Rows 1 to 3 share
    // this working script and differ in their hero, while row 4 has the right hero and no script.
    const std::string skill = Tables::Current().skill.Data.front().skill_script;
    Tables::Current().skill.Data = {{.id = 1, .hero = "Archer", .skill_script = skill},
                                    {.id = 2, .hero = "Ice", .skill_script = skill},
                                    {.id = 3, .hero = "Nobody", .skill_script = skill},
                                    {.id = 4, .hero = "Archer"}};
    OpenGame();
    PlaceHero(RoleType::Archer);
    Promote(Tile(0));
    const auto skillCounts = [] {
        std::vector<std::size_t> counts;
        for (const auto& unit : Tile(0).RoleEntites()) counts.push_back(unit->AbilityManager()->abilityDatas.size());
        return counts;
    };

    // Ids 2 to 4 are rows that cannot be applied, 99 has no row and "one" is no number. None may
    // add a skill to either unit.
    for (const char* useless : {"2", "3", "4", "99", "one"}) Submit(useless, "升级技能");
    EXPECT_THAT(skillCounts(), ElementsAre(0, 0));
    for (const char* line : {"未找到角色 Ice", "表格的 skill_script 是空的", "未创建技能 scriptType"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }

    Submit("1", "升级技能");
    Click("升级技能");  // The field has been cleared.
    // One submission reaches both units of the promoted tile, and the click on the emptied field
    // does not raise the counts to 2.
    EXPECT_THAT(skillCounts(), ElementsAre(1, 1));
}

TEST_F(GameDebuggerTest, ARestartLeavesTheOldScenesPauseAndSpeedBehind) {
    const auto expectRestart = [&] {
        const std::string scene(Scenes::ActiveName());
        // This reference turns false once the old debugger is destroyed, which proves that the
        // scene was loaded anew and not merely reset.
        const Ref<GameDebugger> old = Scenes::FindFirst<GameDebugger>();
        // Each caller must have paused the game first, or the check for speed 1 below would say
        // nothing about the pause.
        ASSERT_EQ(Time::Scale(), 0);
        Click("重启游戏");
        Step(3);
        EXPECT_FALSE(old);
        EXPECT_EQ(Scenes::ActiveName(), scene);
        EXPECT_EQ(Time::Scale(), 1);
    };
    for (const std::string_view scene : {SceneNames::Main, SceneNames::Game}) {
        Scenes::Load(scene);
        Step(3);
        // Raises the speed before the page pauses the game, so the restart has both to undo. The
        // second scene finds the label with 1 again because the restarts before it have reset the
        // speed.
        Click("游戏速度 1");
        Corvane::UIController::ShowPage<View_SettingPage>();
        expectRestart();
        PageOf<View_TutorialPage>().ShowDialogue("Wait");
        expectRestart();
    }
}

using DefaultBuildTest = BattleTest;

TEST_F(DefaultBuildTest, ShowsNoPanelAndNoFrameCounterAndLogsNothing) {
    OpenMain();
    EXPECT_THAT(GuiTexts(), IsEmpty());
    // Called directly, as there is no panel to click in this build, to show that opening a pack
    // logs nothing here.
    EnhanceManager::Instance().DevOpenCardsPack(3);
    OpenGame();
    EXPECT_THAT(GuiTexts(), IsEmpty());
    EXPECT_THAT(logLines, IsEmpty());
}

}  // namespace
