/*
 * Exercises the prototype battle components without the menus: an enemy detector, archery for both
 * sides and a squad formation. The detector tests place units with Enter, let physics and the
 * periodic update run, and compare the recorded notices. The archery and squad tests build their
 * objects in place and read back velocities, texts and positions.
 */
#include <gmock/gmock.h>

#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/battle/units/RoleEntity.h"
#include "game/prototypes/EnemyDetector.h"
#include "game/prototypes/RangeAttack_Enemy.h"
#include "game/prototypes/RangeAttack_Player.h"
#include "game/prototypes/TeamEntity.h"
#include "game/prototypes/UnitFormation.h"
#include "orra/common/LayerRootManager.h"
#include "orra/common/TagLayer.h"
#include "support/EngineTest.h"

using namespace Corvane::Larkspur;
using namespace Engine;
using ::testing::ElementsAre;

namespace {

class EnemyDetectorTest : public EngineTest {
protected:
    // The collider and the layer mask are set before Initialise, and the listener is added last.
    // It records one string per notice, made of the targets' names in order; an empty string means
    // that no target is left.
    EnemyDetectorTest() {
        SceneObject& object = detector.Object();
        object.SetLayer(TagLayer::layer_EnemyDetector());
        auto& range = object.Add<SphereCollider>();
        range.radius = 10;
        range.isTrigger = true;
        detector.layerMask = Layers::Mask(TagLayer::layer_Enemy());
        detector.Initialise();
        detector.OnTargetsChanged.Add([this](const EnemyDetector::Targets& targets) {
            std::string& names = notices.emplace_back();
            for (const auto& target : targets) names += target ? target->Transform().Name() : "?";
        });
    }

    ~EnemyDetectorTest() override { detector.OnTargetsChanged.Clear(); }  // It outlives `notices`.

    // Places a unit at x with a distance already walked, then steps twice so that physics can
    // report it to the detector.
    RoleEntity& Enter(std::string name, float x, float walked) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetLayer(TagLayer::layer_Enemy());
        object.SetPosition({x, 0, 0});
        object.Add<SphereCollider>();
        auto& unit = object.Add<RoleEntity>();
        unit.AddMoveDistance(walked);
        Step(2);
        return unit;
    }

    EnemyDetector& detector = SceneObject::Create("Detector").Add<EnemyDetector>();
    std::vector<std::string> notices;
};

TEST_F(EnemyDetectorTest, ClosestFollowsWhoeverHasWalkedFurthest) {
    RoleEntity& a = Enter("a", 1, 0);
    EXPECT_FALSE(detector.CurrentTarget());
    a.AddMoveDistance(1);
    Run(2);
    EXPECT_FALSE(detector.CurrentTarget()) << "one enemy alone is not looked at again";

    RoleEntity& b = Enter("b", 2, 5);
    a.AddMoveDistance(9);
    // The notice is still "b" here although a has now walked 10 against 5. The change is picked up
    // by the periodic update, which comes during the next 0.6 seconds.
    Run(0.5F);
    EXPECT_THAT(notices, ElementsAre("b"));
    Run(0.6F);
    RoleEntity::OnDiedEvent()(a);
    // Position 50 lies outside the detector's radius of 10, so the last target is lost too.
    b.Object().SetPosition({50, 0, 0});
    Step(2);
    EXPECT_THAT(notices, ElementsAre("b", "a", "b", ""));
    EXPECT_FALSE(detector.CurrentTarget());
}

TEST_F(EnemyDetectorTest, TopNReportsOnlyChangesAmongTheNearest) {
    detector.SetSelectionStrategy(TargetSelectionStrategy::TopN);
    detector.SetMaxTargets(2);
    Enter("a", 5, 0);
    const RoleEntity& b = Enter("b", 3, 0);
    // At 8, c is further off than b at 3 and a at 5, so the nearest two stay the same and no
    // notice follows.
    Enter("c", 8, 0);
    Run(2);
    EXPECT_THAT(notices, ElementsAre("a", "ba"));

    b.Object().Destroy();
    Run(2);
    detector.SetEnabled(false);
    EXPECT_THAT(notices, ElementsAre("a", "ba", "ac", ""));
}

TEST_F(EnemyDetectorTest, FarthestAndAllSelectOnlyWhenAskedDirectly) {
    detector.SetSelectionStrategy(TargetSelectionStrategy::Farthest);
    Enter("a", 2, 9);
    detector.SetSelectionStrategy(TargetSelectionStrategy::All);
    Enter("b", 6, 1);
    // An empty mask keeps c from being tracked, which is why "ab" below lacks it.
    detector.layerMask = 0;
    Enter("c", 9, 1);
    EXPECT_TRUE(notices.empty());

    detector.UpdateFarthest();
    detector.UpdateAll();
    EXPECT_THAT(notices, ElementsAre("b", "ab"));
}

using ArcheryTest = EngineTest;

TEST_F(ArcheryTest, AnEnemysArrowLandsByItsTargetOrIsShotAtFullStrength) {
    const SceneObject& archer = SceneObject::Create("Archer");
    for (const float distance : {10.0F, 40.0F, 120.0F}) {
        const Vec3 velocity = RangeAttack_Enemy::GetVelocity(archer, {distance, 0, 0}, 2);
        // The flight time solves 2 + vy * t - 9.81 / 2 * t * t = 0, a launch from height 2 down to
        // the ground. For a distance of 40 the arrow should come down at 40.8, give or take 1.3.
        const float seconds = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * 9.81F * 2)) / 9.81F;
        EXPECT_NEAR(velocity.x * seconds, distance * 1.02F, 0.5F + distance * 0.02F);
    }
    // The distance is out of reach, so the shot is held at a force of 50 and 45 degrees.
    RangeAttack_Enemy::CalculateForceAndAngle(1000, 2);
    EXPECT_NEAR(RangeAttack_Enemy::Shared().shot.force, 50, 0.01F);
    EXPECT_NEAR(RangeAttack_Enemy::Shared().shot.angle, 45, 0.01F);
}

TEST_F(ArcheryTest, ADragAimsTheVolleyAndATapDoesNotShootIt) {
    SceneObject& squad = SceneObject::Create("Squad");
    auto& volley = squad.Add<RangeAttack_Player>();
    volley.lineRendererPrefab = {"Line", [](SceneObject& root) { root.Add<LineRenderer>(); }};
    volley.forceText = SceneObject::Create("Force").Add<Text>();
    volley.angleText = SceneObject::Create("Angle").Add<Text>();
    const RoleEntity& unit = squad.AddChild("Unit").Add<RoleEntity>();
    unit.Object().SetLocalPosition({3, 0, 0});

    Tap({300, 500});
    EXPECT_TRUE(volley.IsEnabled());
    EXPECT_NEAR(unit.TargetOffset().x, -6, 0.5F);

    // The button stays down after a move of 135 pixels, so the aim can be read before anything is
    // shot.
    Press({300, 500});
    MoveTo({165, 500});
    EXPECT_EQ(volley.forceText->GetText(), "Force: 18.00");
    EXPECT_EQ(volley.angleText->GetText(), "Angle: 22.50");
    EXPECT_EQ(Input::CurrentCursorMode(), CursorMode::Confined);
    const auto lines = LayerRootManager::Instance().TempLayer->GetAllInChildren<LineRenderer>();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0]->points.size(), 250);

    // Letting go shoots, switches off the component and its line, and frees the cursor.
    Release({165, 500});
    EXPECT_TRUE(Logged("发射弓箭"));
    EXPECT_FALSE(volley.IsEnabled() || lines[0]->IsEnabled());
    EXPECT_EQ(Input::CurrentCursorMode(), CursorMode::Free);
}

TEST_F(ArcheryTest, ASquadFormsASquareAndCanLoseEverySecondUnit) {
    SceneObject& squad = SceneObject::Create("Squad");
    squad.SetPosition({10, 1, 20});
    auto& formation = squad.Add<UnitFormation>();
    auto& team = squad.Add<TeamEntity>();
    team.unitPrefab = {"Unit", [](SceneObject&) {}};
    // A quarter turn about y makes a unit look along +x. It starts at the squad's own position, so
    // one step forward leads to x = 11.
    team.unitRotation = {0, 90, 0};
    team.AddUnit(5);
    const auto units = squad.Children();
    EXPECT_TRUE(Near(units[4]->Position() + units[4]->Forward(), {11, 1, 20}));

    formation.UnitBackToFormation();
    // Five units need a 3 by 3 square, spaced 2 apart around the squad's centre. It fills along z
    // first, so the fifth unit gets the centre.
    EXPECT_THAT(formation.Places(),
                ElementsAre(Vec3{8, 1, 18}, Vec3{8, 1, 20}, Vec3{8, 1, 22}, Vec3{10, 1, 18}, Vec3{10, 1, 20}));

    team.GM_RemoveHalfUnits();
    // Units 0, 2 and 4 go. The list taken earlier still holds them, so their state can be checked.
    EXPECT_THAT(squad.Children(), ElementsAre(units[1], units[3]));
    EXPECT_FALSE(units[0]->IsActive());
    formation.UnitBackToFormation();
    EXPECT_EQ(formation.Places().size(), 5) << "the first call is still running";
    Run(2.1F);
    formation.UnitBackToFormation();
    EXPECT_EQ(formation.Places().size(), 2);
}

}  // namespace
