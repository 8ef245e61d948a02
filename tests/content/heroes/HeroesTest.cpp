/*
 * Tests the shipped heroes in three ways: the timing in their attack clips, how they look from the
 * battle camera, and how they fight. The model tests read templates without a battle. The look
 * tests render a figure with and without its head and compare the pixels. The battle tests place
 * heroes beside monsters and judge them by the damage done, the shots counted and the errors
 * logged.
 */
#include "content/heroes/Heroes.h"
#include "content/maps/MapCamera.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Names.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "game/data/TableLoader.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "support/BattleTest.h"

using namespace Engine;

namespace {

Hero_Entity ShippedRow(RoleType hero) {
    // Hero values count from 1 and table rows from 0, so the hero with value 1 is row 0. The
    // tables are read from the assets on each call, whatever a battle test has put into the
    // current ones.
    return LoadTables(Application::Current().assetFolder / "tables", {}).hero.Data.at(static_cast<int>(hero) - 1);
}

using HeroModelTest = EngineTest;

TEST_F(HeroModelTest, EveryModelShootsWellBeforeItsNextShotIsDue) {
    for (const Template& hero : Content::HeroTemplates()) {
        const float interval = ShippedRow(hero.Prototype().Get<RoleEntity>()->RoleType).shoot_interval;
        // Inactive children are included, so that the models of levels not on show are checked
        // too.
        const auto animators = hero.Prototype().GetAllInChildren<Animator>(Inactive::Include);
        ASSERT_EQ(animators.size(), 3U) << hero.Name();
        for (const auto& animator : animators) {
            const ClipEvent& shot = std::ranges::find(animator->clips, "Atk_Archer", &Clip::name)->events.at(0);
            EXPECT_EQ(shot.name, "OnAttackCallback");
            // The shot has to come at least one thirtieth of a second before the next is due: with
            // an interval of 1 second, before about 0.967.
            EXPECT_LT(shot.time, interval - 1.0F / 30) << hero.Name();
        }
    }
}

/// One hero at a time on an empty green stage, seen as the battle's camera sees it, 160 pixels square.
class HeroLookTest : public EngineTest {
protected:
    static constexpr Colour Backdrop{0, 1, 0};

    HeroLookTest() {
        Screen::Current().width = Screen::Current().height = Pixels;
        SceneObject& stage = SceneObject::Create("Stage");
        stage.Add<Lighting>().backdrop = {Backdrop, Backdrop};
        stage.Add<Camera>().fieldOfView = Content::MapCamera::FieldOfView;
        stage.SetRotation(Content::MapCamera::Rotation());
        // The camera stands 42 units back along its own line of sight from a point 3.5 above the
        // origin, which puts that point in the middle of the picture. The rotation has to be set
        // first, because the position is worked out from it.
        stage.SetPosition(Vec3{0, 3.5F, 0} - stage.Rotation() * Axis::Forward * 42.0F);
    }

    /// The share of what shows of the figure without its head that still shows with it: the body, the weapon
    /// and the cape are not to hide behind a hat.
    float ShareBesideTheHead(SceneObject& model) {
        const Texture whole = renderer.Capture();
        model.Find("Body/Head")->SetActive(false);
        const Texture headless = renderer.Capture();
        // The head comes back on, so that the model is left as it was found.
        model.Find("Body/Head")->SetActive(true);
        int rest = 0;
        int shown = 0;
        for (std::size_t i = 0; i < headless.Pixels().size(); ++i) {
            // Backdrop pixels in the headless picture are no part of the figure and count neither
            // for nor against it.
            if (IsNear(headless.Pixels()[i], Backdrop)) continue;
            ++rest;
            // A pixel that looks the same in both pictures was not covered by the head. If 1000
            // pixels show without the head and 450 of them are unchanged with it, the share is
            // 0.45.
            shown += IsNear(whole.Pixels()[i], headless.Pixels()[i].ToColour()) ? 1 : 0;
        }
        // The lower bound of 1 avoids a division by zero. A model that draws nothing gets a share
        // of 0 and fails the test.
        return static_cast<float>(shown) / static_cast<float>(std::max(rest, 1));
    }

private:
    static constexpr int Pixels = 160;

    static bool IsNear(Colour32 pixel, Colour expected) {
        const Colour colour = pixel.ToColour();
        // The differences of the three channels are added up, so a pixel may be off by about 7
        // steps of 255 in total.
        return std::abs(colour.r - expected.r) + std::abs(colour.g - expected.g) + std::abs(colour.b - expected.b) <
               0.03F;
    }

    OffscreenRenderer renderer;
};

// From above, a figure is mostly its big head. A hat or a hood wider than that hides the rest.
TEST_F(HeroLookTest, EveryModelShowsItsBodyAndWeaponFromBehindAndAbove) {
    constexpr float LeastShown = 0.4F;
    for (const Template& hero : Content::HeroTemplates()) {
        SceneObject& unit = hero.Instantiate();
        unit.SetRotation(NoRotation);  // Up the screen, away from the camera.
        SceneObject& models = *unit.Find("Models");
        for (int level = 1; level <= models.ChildCount(); ++level) {
            // Levels count from 1 and children from 0. Just one model is switched on at a time,
            // since another level's body would be taken for part of this one.
            for (int i = 0; i < models.ChildCount(); ++i) models.Child(i).SetActive(i == level - 1);
            EXPECT_GE(ShareBesideTheHead(models.Child(level - 1)), LeastShown) << hero.Name() << " at level " << level;
        }
        // The figure has to be gone at once, or it would stand in the pictures of the next hero.
        unit.DestroyNow();
    }
}

using HeroBattleTest = BattleTest;

TEST_F(HeroBattleTest, TheBallReachesTheOuterLanes) {
    OpenGame();
    // The two monsters stand 3.9 to either side of the middle of the same road cell, and both have
    // to be hurt within the time limit.
    const RoleEntity& left = AddMonster(OnRoad(4, 0, 3.9F));
    const RoleEntity& right = AddMonster(OnRoad(4, 0, -3.9F));
    PlaceHero(RoleType::RollBall);
    EXPECT_TRUE(RunUntil([&] { return DamageOf(left) > 0 && DamageOf(right) > 0; }, 5));
}

// An effect that is not registered, or a template that is missing, is an error line.
TEST_F(HeroBattleTest, EveryHeroHasAllThatItsSkillsCallFor) {
    for (const Template& model : Content::HeroTemplates()) {
        const RoleType type = model.Prototype().Get<RoleEntity>()->RoleType;
        OpenGame();
        const int cell = type == RoleType::Throw ? 3 : 5;  // Bombs cannot fall next to their tile.
        const RoleEntity& crowd = AddMonster(OnRoad(cell), {.health = 1e6F});
        // Neighbours on both sides give skills that spread or jump more than one target. The huge
        // health keeps the monsters alive as targets throughout.
        for (const float dx : {-3.0F, 3.0F}) AddMonster(OnRoad(cell, dx), {.health = 1e6F});
        const RoleEntity& hero = PlaceHero(type);
        Run(2);
        // Every skill row of this hero is added by its script name, so that a script which play
        // would seldom reach is called as well.
        for (const Skill_Entity& skill : Tables::Current().skill.Data) {
            if (skill.hero != EnumName(type)) continue;
            hero.AbilityManager()->AddAbility(AbilityManager::Instance().CreateAbility(skill.skill_script), true);
        }
        Run(15);
        EXPECT_GT(DamageOf(crowd), 0) << model.Name();
        // Comparing with an empty list, instead of testing for emptiness, prints the error lines
        // when the test fails.
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{}) << model.Name();
    }
}

// One case of the aim test: a hero and the speed of the monsters sent past it.
struct Marksmanship {
    RoleType hero;
    float monsterSpeed;  ///< The fastest that the hero must be able to hit.
};

/// The shipped speeds and colliders against lone monsters that walk past, round two bends, and do not die.
class HeroAimTest : public BattleTest, public ::testing::WithParamInterface<std::tuple<Marksmanship, int>> {
protected:
    HeroAimTest() {
        // The road runs right from the spawn point, turns down between the two tiles, and turns
        // right again before it reaches the crystal. T1 is tile 0 and the higher T2 is tile 1, so
        // both stand beside the bends.
        UseMap(R"(theme Meadow
            S0 #0 #0 #0 #0 ~~ ~~ ~~ ~~ ~~ ~~
            ~~ ~~ ~~ T1 #0 T2 ~~ ~~ ~~ ~~ ~~
            ~~ ~~ ~~ ~~ #0 #0 #0 #0 #0 #0 #0
            ~~ ~~ ~~ ~~ ~~ ~~ ~~ ~~ ~~ ~~ C0)");
    }
};

TEST_P(HeroAimTest, NearlyEveryShotAtAWalkingMonsterHitsIt) {
    const auto [marksman, tile] = GetParam();
    Hero_Entity& row = Row(marksman.hero) = ShippedRow(marksman.hero);
    // Hits are counted by dividing damage by attack, and a critical hit would count as more than
    // one.
    row.critical_rate = 0;
    row.cd1 = row.cd2 = row.cd3 = 0.5F;
    OpenGame();
    PlaceHero(marksman.hero, tile);

    int shots = 0;
    float hits = 0;
    for (const float lane : {0.0F, 3.4F, -3.4F}) {
        for (const auto& unit : Tile(tile).RoleEntites()) {
            // The comparison adds 1 for a shot and 0 for any other animation event.
            unit->Animator()->Events.Add(
                {unit.Get(), [&shots](std::string_view event) { shots += event == "OnAttackCallback"; }});
        }
        RoleEntity& monster = AddMonster(OnRoad(1, 0, lane), {.health = 1e5F, .speed = marksman.monsterSpeed});
        // Cells are numbered from 1 at the spawn point: the bends are 5 and 7, the last road cell
        // is 13 and the crystal 14. Stopping at 13 takes in the whole walk without letting the
        // monster arrive.
        ASSERT_TRUE(RunUntil([&] { return monster.RoadId == 13; }, 60));
        // With an attack of 20, a damage of 380 makes 19 hits. This has to be read before the
        // promotion below, which may change the attack.
        hits += DamageOf(monster) / Tile(tile).RoleEntity()->Weapon()->Atk();
        monster.OnDeath();
        // Each further lane is walked past a hero one level higher, until the highest level is
        // reached.
        if (!Tile(tile).IsMaxLevel()) Promote(Tile(tile));
    }

    // A share means little for a handful of shots. At the least number allowed, 19 hits of 20 are
    // just enough.
    EXPECT_GE(shots, 20);
    EXPECT_GE(hits, 0.95F * static_cast<float>(shots));
}

// Six heroes on two tiles make twelve cases, with names such as Archer_Tile0. The explosive and
// the throwing hero are only held to slower monsters.
INSTANTIATE_TEST_SUITE_P(
    FromLowAndHighGround, HeroAimTest,
    ::testing::Combine(::testing::Values(Marksmanship{RoleType::Archer, 11}, Marksmanship{RoleType::Ice, 11},
                                         Marksmanship{RoleType::Chain, 11}, Marksmanship{RoleType::Critical, 11},
                                         Marksmanship{RoleType::Explosive, 6}, Marksmanship{RoleType::Throw, 6}),
                       ::testing::Values(0, 1)),
    [](const auto& test) { return Fmt("{}_Tile{}", EnumName(std::get<0>(test.param).hero), std::get<1>(test.param)); });

}  // namespace
