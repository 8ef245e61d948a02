/*
 * Checks buying heroes and moving them between tiles. PurchaseTest buys through the battle screen
 * until nothing is left to buy, and checks prices, levels and the state of the button. DragTest
 * feeds presses, slides and releases to the tiles, and watches the time scale, the range icons and
 * the targets that a hero finds afterwards. Units need a moment to arrive after a purchase, so
 * most tests let time run before they look at them, and one test acts within that gap on purpose.
 */
#include <set>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/pages/UI_GameRoleCard.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/battle/tiles/BuildingManager.h"
#include "support/BattleTest.h"

using namespace Engine;

namespace {

class PurchaseTest : public BattleTest {
protected:
    PurchaseTest() {
        // Enough silver that money is not what stops the purchases. It is set before the game is
        // opened, which is when the battle takes its starting silver.
        for (Map_Entity& map : Tables::Current().map.Data) map.start_coin = 1000;
    }

    /// Taps Buy, and waits for the units to stand.
    void Buy() {
        TapOn(Hud().BuyBtnObj());
        // The unit needs this long to arrive. A promotion page may open then, and it has to be
        // closed because it would lie over the button at the next purchase.
        Run(0.4F);
        if (IsOpen<View_RevelationSkillPage>()) TapOn(*PageOf<View_RevelationSkillPage>().btn_Close);
    }

    static std::string Price() { return Hud().BuyBtnObj().Child(1).Get<Text>()->GetText(); }
    static const auto& Board() { return BuildingManager::Instance().BuildingDic(); }

    // Looks at the badge before each purchase as well, so selling out too early fails just like
    // selling out too late.
    void ExpectSoldOutAfter(int purchases) {
        for (int i = 0; i < purchases; ++i) {
            EXPECT_FALSE(Hud().m_buyBtnMax->IsActive());
            Buy();
        }
        EXPECT_TRUE(Hud().m_buyBtnMax->IsActive());
        for (const auto& [hero, tile] : Board()) EXPECT_EQ(tile->RoleEntity()->Level, 3);

        const float silver = Hud().m_siliverCount;
        // A direct call goes past the hidden button: even then nothing may be charged when there
        // is nothing left to buy.
        Hud().OnBuyClick();
        EXPECT_EQ(Hud().m_siliverCount, silver);
        // The message can be found only while logging is on.
        Log::SetEnabled(true);
        BuildingManager::Instance().LevelUp();
        EXPECT_TRUE(Logged("所有角色都已升级"));
    }
};

TEST_F(PurchaseTest, TheMapsPickComesFirstThenAnotherHeroAndAtLastAllAreAtTheTop) {
    GiveDeck({RoleType::Archer, RoleType::Chain, RoleType::Ice, RoleType::Fire});
    Tables::Current().map.Data[0].pick_hero = static_cast<int>(RoleType::Ice);
    OpenGame();
    Buy();
    EXPECT_TRUE(Board().Contains(RoleType::Ice));
    Buy();
    EXPECT_EQ(Board().Count(), 2);
    // Four tiles with three levels each take twelve purchases, and two have been made.
    ExpectSoldOutAfter(10);
    EXPECT_EQ(Board().Count(), 4);
}

TEST_F(PurchaseTest, OneHeroTypeIsEnoughForABattle) {
    // Locks the second hero type for this map, so one hero takes all three purchases.
    Row(RoleType::Explosive).unlock_map = 2;
    OpenGame();
    ExpectSoldOutAfter(3);
}

TEST_F(PurchaseTest, OneTileIsEnoughForABattle) {
    UseMap("theme Meadow\n~~ T1 ~~\nS0 #0 C0");
    OpenGame();
    ExpectSoldOutAfter(3);
    EXPECT_EQ(Tile(0).RoleType(), RoleType::Archer);
}

TEST_F(PurchaseTest, PricesFollowTheTableAndStayAtItsLastRow) {
    // The four purchases cost 10 + 20 + 30 + 30 = 90, since the last price repeats, and leave 29.
    Tables::Current().map.Data[0].start_coin = 119;
    OpenGame();
    for (const char* price : {"10", "20", "30", "30"}) {
        EXPECT_EQ(Price(), price);
        Buy();
    }
    Hud().AddSiliver(0.9F);
    // 29.9 is shown as 29 and does not buy for 30, so the button is grey. The next 0.2 makes 30.1,
    // which does.
    EXPECT_EQ(Hud().m_txtCoin->GetText(), "29");
    EXPECT_TRUE(Hud().m_buyBtnGrey->IsActive());
    EXPECT_FALSE(Hud().BuyBtnObj().IsActive());
    Hud().AddSiliver(0.2F);
    EXPECT_TRUE(Hud().BuyBtnObj().IsActive());
}

TEST_F(PurchaseTest, APromotionShowsTheEnhancedNumbersOfBothLevels) {
    GameData::SetEnhanceData({1, 1, 0, 0, 0});
    // Table row and enhancements are set before the hero is placed, so that its numbers are built
    // from them.
    Row(RoleType::Archer).atk1 = 50.5F;
    OpenGame();
    PlaceHero(RoleType::Archer);
    Tile(0).LevelUp();
    Run(0.4F);

    const auto& page = PageOf<View_RevelationSkillPage>();
    ASSERT_TRUE(page.IsPageDisplayed());
    // The base value is 50.5, so 55 shows that the enhancement is included and that the fraction
    // is left out.
    EXPECT_EQ(page.atk1->GetText(), "55");
    EXPECT_EQ(page.atk2->GetText(), "132");
    EXPECT_EQ(page.cd1->GetText(), "3.0");
    EXPECT_EQ(page.cd2->GetText(), "2.0");
}

TEST_F(PurchaseTest, PurchasesFasterThanTheirTrailsLoseNoUnit) {
    OpenGame();
    // Six purchases without a frame between them, so later units are bought while earlier ones are
    // still on their way.
    for (int i = 0; i < 6; ++i) Hud().OnBuyClick();
    Run(0.4F);
    for (const auto& [hero, tile] : Board()) {
        // The third child of the level node holds the places of the top level, and there must be a
        // unit for each of them.
        ASSERT_EQ(std::ssize(tile->RoleEntites()), tile->LevelNode->Child(2).ChildCount());
        for (const auto& unit : tile->RoleEntites()) EXPECT_EQ(unit->Level, 3);
    }
}

class DragTest : public BattleTest {
protected:
    DragTest() { OpenGame(); }

    static Vec2 At(int tile) { return ScreenPoint(Tile(tile).Object()); }
    static bool IsCardShown() { return Hud().RoleCard().Object().IsActive(); }

    /// The ids of the cells that show a range icon, once the icons have come to rest.
    std::set<int> Icons() {
        // The icons move to their state over time, so they are read after a pause. This works even
        // while the battle stands still during a drag.
        Run(0.3F);
        std::set<int> ids;
        for (int id = 1; id <= 9; ++id) {
            if (Road(id).AttackIconNode()->IsActive()) ids.insert(id);
        }
        return ids;
    }
};

TEST_F(DragTest, APressShowsTheCardAndTheRangeInSlowMotion) {
    Row(RoleType::Fire).atk1 = 20;
    // Nothing stands on the tile yet, so the press must neither slow the battle nor show a card.
    Press(At(0));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsCardShown());
    Release(At(0));

    PlaceHero(RoleType::Fire);
    Press(At(0));
    // A press slows the battle to 0.05, and not until the finger slides to another place does it
    // stop completely.
    EXPECT_EQ(Time::Scale(), 0.05F);
    ASSERT_TRUE(IsCardShown());
    EXPECT_EQ(Hud().RoleCard().m_atk->GetText(), "4");
    EXPECT_EQ(Hud().RoleCard().m_level->GetText(), "LV.1");
    EXPECT_EQ(Icons(), std::set{5});

    Release(At(0));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsCardShown());
    EXPECT_TRUE(Icons().empty());
}

TEST_F(DragTest, ADropOnAnotherTileSwapsTheHeroesAndTheirRanges) {
    const RoleEntity& archer = PlaceHero(RoleType::Archer, 0);
    const RoleEntity& chain = PlaceHero(RoleType::Chain, 1);
    // Both places are noted before the drag, since the heroes will have changed them afterwards.
    const Vec3 low = archer.Position();
    const Vec3 high = chain.Position();
    const Vec2 goal = At(1);

    Press(At(0));
    SlideTo(goal);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_LT(Distance(archer.Position(), high), 6);
    // The icons already show the range from the place under the finger, before the hero is
    // dropped.
    EXPECT_EQ(Icons(), (std::set{6, 7, 8, 9}));
    Release(goal);

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Near(archer.Position(), high));
    EXPECT_TRUE(Near(chain.Position(), low));
    EXPECT_TRUE(Icons().empty());
    const RoleEntity& early = AddMonster(OnRoad(4));
    const RoleEntity& late = AddMonster(OnRoad(8));
    StepPhysics();
    // Tile(0) still means the archer's tile, which now stands at the other place. It must find the
    // monster on cell 8, and the tile of the chain hero the one on cell 4.
    EXPECT_EQ(Tile(0).GetTargets(), std::vector<ObjectRef>{late.Object()});
    EXPECT_EQ(Tile(1).GetTargets(), std::vector<ObjectRef>{early.Object()});
}

TEST_F(DragTest, ADropOnOpenGroundPutsTheHeroBackWithItsOwnRange) {
    const RoleEntity& archer = PlaceHero(RoleType::Archer);
    const Vec3 home = archer.Position();
    const Vec2 road = ScreenPoint(Road(2).Object());
    Press(At(0));
    // Passing over the other tile first switches the range to that place, so the drop on the road
    // has to undo it.
    SlideTo(At(1));
    SlideTo(road);
    EXPECT_TRUE(Near(archer.Position(), OnRoad(2), 0.1F));
    Release(road);

    EXPECT_TRUE(Near(archer.Position(), home));
    EXPECT_TRUE(Icons().empty());
    // Cell 4 is in range from the first place but not from the second, so a target here proves
    // that the range went back too.
    const RoleEntity& monster = AddMonster(OnRoad(4));
    StepPhysics();
    EXPECT_TRUE(Tile(0).GetTarget() == monster.Object());
}

TEST_F(DragTest, ATileWhoseUnitIsStillOnItsWayCannotBeLiftedButCanBeSwappedWith) {
    const Vec3 first = Tile(0).Object().Position();
    const Vec3 second = Tile(1).Object().Position();
    PlaceHero(RoleType::Chain, 1);
    // Short frames keep both drags within the flight of the unit, which needs up to 0.4 seconds.
    frameSeconds = 0.005F;
    Tile(0).SpwanNewHero(RoleType::RollBall);
    BuildingManager::Instance().RefreshDic();

    Drag(Tile(0).Object(), Tile(1).Object());
    EXPECT_TRUE(Near(Tile(0).Object().Position(), first));
    Drag(Tile(1).Object(), Tile(0).Object());
    // Makes sure that the unit was still on its way during both drags. Had it landed, the test
    // would prove nothing.
    ASSERT_FALSE(Tile(0).RoleEntity());
    Run(0.4F);
    // The tile was moved while the unit was in flight, and the unit must land where the tile is
    // now, not where it was aimed at first.
    EXPECT_TRUE(Near(Tile(0).RoleEntity()->Position(), second));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
