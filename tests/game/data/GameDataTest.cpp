/*
 * Checks the player's saved data: what each change writes, what a restart reads back, and how
 * faulty or unknown values are treated. Tests change GameData, then compare its answers with the
 * texts in the current SaveStore. To load a save, the fixture restarts, imports the entries, sets
 * the tables and calls Init, in that order. The later tests cover the difficulty factors, which
 * depend on the map, the player's failures and a remote setting.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/services/Analytics.h"
#include "engine/services/SaveStore.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"
#include "game/data/TallyWrap.h"
#include "orra/event/EventSystem.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class GameDataTest : public EngineTest {
protected:
    GameDataTest() { GameData::Init(); }

    static SaveStore& Store() { return SaveStore::Current(); }

    // Init comes last because it reads the imported save and checks it against the tables. The
    // default empty tables hide no ids: level 3 and card 5 come back below although no table names
    // them.
    void StartFrom(const SaveEntries save, Tables tables = {}) {  // NOLINT: a copy, as the restart drops the store.
        Restart();
        Store().Import(save);
        Tables::Current() = std::move(tables);
        GameData::Init();
    }
};

TEST_F(GameDataTest, ANewPlayerStartsOnMapOneWithNothingWritten) {
    EXPECT_EQ(GameData::Level(), 1);
    EXPECT_EQ(GameData::PlayLevel(), 1);
    EXPECT_TRUE(GameData::IsMusicOn() && GameData::IsSfxOn() && GameData::IsVibrationOn());
    EXPECT_FALSE(GameData::IsEnhanceDataExist());
    EXPECT_EQ(GameData::PlayTime(), 0);
    // Defaults are answered without being saved, so reading must not create entries.
    EXPECT_TRUE(Store().Stored().empty());
}

TEST_F(GameDataTest, EveryChangeIsSavedAndAllButThreeKeysComeBack) {
    GameData::GoldIncrease(50);
    GameData::GemIncrease(5);
    GameData::MoneyIncrease(9);
    GameData::SetIsSfxOn(false);
    GameData::TrySaveLevel(3, 2);
    GameData::SetPlayLevel(2);
    // The first copy becomes the card itself and only the rest are counted: 3 copies save cardNum
    // 2, and 1 copy saves 0. The order of adding, 5 before 1, is kept too.
    GameData::AddNewCard({{5, 3}, {1, 1}});
    GameData::AddBattleCard(5);
    GameData::SetEnhanceData(0, 4);
    GameData::SetEnhanceProfit(2, 1.25F);
    GameData::SetAttributeData({{5, {.lv = 2, .atk1 = 7.5F}}});
    GameData::ClaimEnhanceReward(4);
    GameData::SetLevelRewardClaimed(3);
    GameData::ShowRevelationSkill();
    GameData::FinishGuide(GuideType::SecondBuy);
    // Finishing a guide twice must leave one entry in the saved list.
    GameData::FinishGuide(GuideType::SecondBuy);
    GameData::InitGlobalDifficulty(7);
    GameData::AddGlobalDifficulty(7, -5);

    // Players' saves hold these very texts.
    const SaveEntries expected{
        {"Gold", "50"},
        {"Gem", "5"},
        {"Money", "9"},
        {"IsSfxOn", "false"},
        {"Level", "[3,2]"},
        {"PlayLevel", "2"},
        {"HeroCardData", R"({"5":{"cardNum":2,"cardExp":0,"isNew":true},"1":{"cardNum":0,"cardExp":0,"isNew":true}})"},
        {"BattleCardData", "[5]"},
        {"EnhanceData", "[4,0,0,0,0]"},
        {"EnhanceProfit", "[0.0,0.0,1.25,0.0]"},
        {"AttributeData", R"({"5":{"lv":2,"atk1":7.5}})"},
        {"EnhanceRewardClaimed", "[4]"},
        {"LevelRewardClaimed", "3"},
        {"IsRevelationSkillFirstShow", "false"},
        {"GuideData", R"(["SecondBuy"])"},
        {"GlobalDifficulty", R"({"7":-5})"},
    };
    EXPECT_EQ(Store().Stored(), expected);

    StartFrom(expected);
    EXPECT_THAT((std::array{GameData::Gold(), GameData::Gem(), GameData::Level(), GameData::Wave(),
                            GameData::PlayLevel(), GameData::LevelRewardClaimed(), GameData::EnhanceData()[0]}),
                ElementsAre(50, 5, 3, 2, 2, 3, 4));
    EXPECT_THAT(GameData::HeroCardData().Keys(), ElementsAre(5, 1));
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(5));
    EXPECT_EQ(GameData::EnhanceProfit()[2], 1.25F);
    EXPECT_TRUE(GameData::IsEnhanceRewardClaimed(4) && GameData::IsGuideFinished(GuideType::SecondBuy));
    EXPECT_FALSE(GameData::IsSfxOn() || GameData::IsRevelationSkillFirstShow());

    // Money, AttributeData and GlobalDifficulty are the three keys that are written but not read
    // back. The saved -5 for map 7 would otherwise make its difficulty 0.95.
    EXPECT_EQ(GameData::Money(), 0);
    EXPECT_TRUE(GameData::AttributeData().Empty());
    GameData::InitGlobalDifficulty(7);
    EXPECT_EQ(GameData::GlobalDifficulty(), 1);
}

TEST_F(GameDataTest, GoldIsAnnouncedAndNeverOverdrawn) {
    std::vector<int> heard;
    // The listener reads the total itself, so the new value must be in place before the event is
    // sent.
    Orra::Event::EventSystem::AddListener("OnGoldChanged", [&] { heard.push_back(GameData::Gold()); });
    GameData::GoldIncrease(0);
    GameData::GoldIncrease(10);
    GameData::GoldConsume(11);
    GameData::GoldConsume(10);
    GameData::GoldIncrease(INT_MAX);
    GameData::GoldIncrease(1);
    // Adding 0 is still announced. Spending 11 of 10 is refused without an event. Adding 1 to
    // INT_MAX stays at INT_MAX instead of overflowing, and is announced again.
    EXPECT_THAT(heard, ElementsAre(0, 10, 0, INT_MAX, INT_MAX));
    // One write for each announced change, even where the total stays the same, and none for the
    // refused purchase.
    EXPECT_EQ(Store().WriteCount(), 5);
}

TEST_F(GameDataTest, ProgressOnlyRises) {
    GameData::TrySaveLevel(2, 4);
    // The win moves the save from map 2, wave 4 to map 3 with no waves, so the wave may fall when
    // the map rises.
    GameData::LevelWin(1, 3);
    EXPECT_EQ(Store().Stored().at("Level"), "[3,0]");
    GameData::TrySaveLevel(3, 2);
    GameData::SetLevelRewardClaimed(3);

    const int writes = Store().WriteCount();
    GameData::LevelWin(1, 3);
    GameData::TrySaveLevel(3, 2);
    // The map is compared before the wave: wave 9 of map 2 is still behind wave 2 of map 3.
    GameData::TrySaveLevel(2, 9);
    GameData::SetLevelRewardClaimed(2);
    EXPECT_EQ(Store().WriteCount(), writes);
    EXPECT_EQ(GameData::Wave(), 2);
}

TEST_F(GameDataTest, CardsAreGainedSpentAndSwapped) {
    Tables::Current().card.Data = {{.id = 2, .card_cost = 10}};
    GameData::AddNewCard(3, 1);
    GameData::AddNewCard(3, 4);
    // Only 4 spare copies are held, so a price of 5 changes nothing; the price of 4 further down
    // is paid.
    GameData::UpgradeCard(3, 5);
    EXPECT_EQ(GameData::HeroCardData().At(3), (CardSaveData{4, 0, true}));
    GameData::UpgradeCard(3, 4);
    GameData::UpdateCardNew(3);
    GameData::GM_UpgradeCardToLevel(3, 2);
    // The table has no row 9, so this leaves the card alone. The 14 cardExp at the end are the 4
    // copies spent plus the card_cost of 10 from row 2.
    GameData::GM_UpgradeCardToLevel(3, 9);
    // Card 8 is not owned, and neither call may create an entry for it.
    GameData::UpgradeCard(8, 0);
    GameData::UpdateCardNew(8);
    // A card may be in the deck twice, giving 1, 2, 1. The switch then replaces only the first 1
    // with 3, and the switch for the absent 9 does nothing.
    for (const int id : {1, 2, 1}) GameData::AddBattleCard(id);
    GameData::SwitchBattaleCard(3, 1);
    GameData::SwitchBattaleCard(4, 9);

    StartFrom(Store().Stored());
    EXPECT_EQ(GameData::HeroCardData(), (OrderedMap<int, CardSaveData>{{3, {0, 14, false}}}));
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(3, 2, 1));
}

TEST_F(GameDataTest, AValueOfTheWrongShapeCostsOnlyItsOwnKey) {
    // Level needs two numbers and IsMusicOn a boolean, so both fall back to their defaults while
    // the gold still loads.
    StartFrom({{"Level", "[4]"}, {"IsMusicOn", "\"no\""}, {"Gold", "70"}});
    EXPECT_EQ(GameData::Level(), 1);
    EXPECT_TRUE(GameData::IsMusicOn());
    EXPECT_EQ(GameData::Gold(), 70);
}

TEST_F(GameDataTest, IdsThatTheTablesLackAreHiddenButNotLost) {
    Tables tables;
    tables.map.Data = {{.id = 1}, {.id = 2}};
    tables.hero.Data = {{.id = 1}};
    tables.enhance.Data = {{1, "Player_Atk"}, {2, "Player_BaseHeart"}, {3, "Player_Atk"}};
    const std::string card = R"({"cardNum":3,"cardExp":2,"isNew":false})";
    // Level 15 is cut to the last map, 2, and play level -3 is raised to 1. Card 77 has no hero
    // row, so it is hidden from the deck and from the collection.
    StartFrom({{"Level", "[15,4]"},
               {"PlayLevel", "-3"},
               {"EnhanceData", "[40,39,2,40,-1]"},
               {"BattleCardData", "[77,1]"},
               {"HeroCardData", Fmt(R"({{"77":{0},"1":{0}}})", card)}},
              tables);

    EXPECT_EQ(GameData::Level(), 2);
    EXPECT_EQ(GameData::PlayLevel(), 1);
    // In the first two places 40 and 39 come down to 3, the highest id in the table. The valid 2
    // stays, and the last two read as 0.
    EXPECT_THAT(GameData::EnhanceData(), ElementsAre(3, 3, 2, 0, 0));
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(1));
    EXPECT_THAT(GameData::HeroCardData().Keys(), ElementsAre(1));

    // The first write after loading would overwrite the reduced value's source, so the original
    // text is kept under a key of its own. The hidden card needs no such copy, as it is written
    // back with the others.
    GameData::TrySaveLevel(2, 1);
    GameData::AddNewCard(1, 1);
    EXPECT_EQ(Store().Stored().at("Level.kept-1"), "[15,4]");
    EXPECT_THAT(Store().Stored().at("HeroCardData"), testing::HasSubstr("\"77\":" + card));
}

TEST_F(GameDataTest, TheBattleEasesFromMapSixOnAndOnlySoFar) {
    GameData::SetPlayLevel(5);
    GameData::AddInGameDifficulty(-1);
    EXPECT_EQ(GameData::InGameDifficulty(), 1);

    GameData::SetPlayLevel(6);
    for (int hit = 0; hit < 11; ++hit) GameData::AddInGameDifficulty(-1);
    // Eleven drops stop at 0.9, and the rise of 50 below stops at 1.1, so the factor stays within
    // a tenth of 1.
    EXPECT_FLOAT_EQ(GameData::InGameDifficulty(), 0.9F);
    EXPECT_EQ(logLines.back(), "局内游戏难度：0.9");
    GameData::AddInGameDifficulty(50);
    EXPECT_FLOAT_EQ(GameData::InGameDifficulty(), 1.1F);
    GameData::ResetInGameDifficulty();
    EXPECT_EQ(GameData::InGameDifficulty(), 1);
}

TEST_F(GameDataTest, AFailedMapIsEasierInItsNextBattleUntilItIsWon) {
    const auto nextBattle = [](int map) {
        GameData::InitGlobalDifficulty(map);
        return GameData::GlobalDifficulty();
    };
    GameData::AddGlobalDifficulty(5, -5);
    // A rise is not stored up as credit: the later -5 takes the map to 0.95, not back to 1.
    GameData::AddGlobalDifficulty(6, 5);
    EXPECT_EQ(nextBattle(5), 1);
    EXPECT_EQ(nextBattle(6), 1);

    GameData::AddGlobalDifficulty(6, -5);
    // A failure does not touch the difficulty in use; InitGlobalDifficulty picks it up for the
    // next battle.
    EXPECT_EQ(GameData::GlobalDifficulty(), 1);
    EXPECT_FLOAT_EQ(nextBattle(6), 0.95F);
    // Thirteen failures add up to -65, which would give 0.35, but the factor stops at 0.5. Map 7
    // is unaffected, as each map keeps its own sum.
    for (int fail = 0; fail < 12; ++fail) GameData::AddGlobalDifficulty(6, -5);
    EXPECT_FLOAT_EQ(nextBattle(6), 0.5F);
    EXPECT_EQ(nextBattle(7), 1);
    GameData::ResetGlobalDifficulty(6);
    EXPECT_EQ(nextBattle(6), 1);
}

TEST_F(GameDataTest, TheRemoteDifficultyCountsOnlyOnceItIsSubscribedTo) {
    auto& analytics = Analytics::Use<RecordingAnalytics>();
    TallyWrap::DesignEvent("a:b", 3);
    EXPECT_THAT(analytics.names, ElementsAre("a:b"));
    EXPECT_THAT(analytics.values, ElementsAre(3));
    TallyWrap::OnRemoteConfigsUpdated();
    EXPECT_TRUE(Logged("远程配置未就绪"));

    analytics.SetRemoteConfig({{"difficulty", "2"}});
    TallyWrap::Init();
    // The 2 was set before Init subscribed, so it never took effect. This update has no difficulty
    // entry, which leaves the factor at 1.
    analytics.SetRemoteConfig({{"other", "3"}});
    EXPECT_TRUE(Logged("默认值Default"));
    EXPECT_EQ(GameData::RemoteDifficulty(), 1);
    analytics.SetRemoteConfig({{"difficulty", "1.5"}});
    EXPECT_EQ(GameData::RemoteDifficulty(), 1.5F);
}

}  // namespace
