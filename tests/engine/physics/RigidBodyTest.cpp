/*
 * Drives one capsule-shaped body over a slab of ground and checks where it ends up. The fixture
 * builds the ground and the body, which does not move until Release makes it dynamic and turns
 * gravity on. The tests then set velocities or impulses, run simulated time, and compare positions
 * with values worked out by hand.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class KillZone : public Component {
    void OnTriggerEnter(Collider& other) override { other.Object().SetActive(false); }
};

class RigidBodyTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so it can already use them. The
    // ground is 5 thick around y = -2.5, which puts its top at y = 0.
    RigidBodyTest() {
        Slab("Ground", {0, -2.5F, 0});
        monster.SetLayer(Layers::Find("Enemy"));
        monster.SetPosition({0, 5, 0});
        capsule.centre = {0, 1, 0};
    }

    static BoxCollider& Slab(std::string_view layer, Vec3 centre) {
        SceneObject& object = SceneObject::Create("Slab");
        object.SetLayer(Layers::Find(layer));
        auto& box = object.Add<BoxCollider>();
        box.centre = centre;
        box.size = {10, 5, 10};
        return box;
    }

    void Release() {
        body.SetKinematic(false);
        body.useGravity = true;
    }

    SceneObject& monster = SceneObject::Create("Monster");
    CapsuleCollider& capsule = monster.Add<CapsuleCollider>();
    RigidBody& body = monster.Add<RigidBody>();
};

TEST_F(RigidBodyTest, LandsWhileSolidAndFallsToItsDeathAsATrigger) {
    BoxCollider& zone = Slab("EnemyDetector", {0, -20, 0});
    zone.isTrigger = true;
    zone.Object().Add<KillZone>();

    Release();
    body.AddTorque({10, 0, 0});
    body.SetVelocity({0, -30, 0});
    Run(2);
    EXPECT_NEAR(capsule.WorldBounds().min.y, 0, 1e-3F);
    EXPECT_GT(AngleBetween(monster.Forward(), Axis::Forward), 20);

    // As a trigger the capsule is no longer held up by the ground. At 30 units a second it reaches
    // the zone's top at -17.5 in about 0.6 seconds, within the one allowed.
    capsule.isTrigger = true;
    body.SetVelocity({0, -30, 0});
    EXPECT_TRUE(RunUntil([&] { return !monster.IsActive(); }, 1));

    monster.SetPosition({0, 5, 0});
    monster.SetActive(true);
    EXPECT_EQ(body.Velocity(), Vec3{}) << "the fall does not go on into its next life";
}

TEST_F(RigidBodyTest, GravityImpulseAndDragAct) {
    monster.SetPosition({100, 0, 0});
    Release();
    Run(1.01F);
    EXPECT_NEAR(monster.Position().y, -5, 0.05F);

    body.Sleep();
    body.useGravity = false;
    body.mass = 2;
    body.drag = 2;
    // An impulse of 20 on a mass of 2 gives a speed of 10, and a drag of 2 lets that carry the
    // body 10 / 2 = 5 units in all.
    body.AddImpulse({20, 0, 0});
    Run(5);
    EXPECT_NEAR(monster.Position().x, 105, 0.25F);
}

TEST_F(RigidBodyTest, HigherGroundIsAWall) {
    // This slab's near face is at x = 5, so a capsule of radius 0.5 must stop by 4.5.
    Slab("Ground", {10, 2.5F, 0});
    monster.SetPosition({});
    Release();
    body.AddImpulse({60, 0, 0});
    Run(1);
    EXPECT_LE(monster.Position().x, 4.5F);
    EXPECT_GT(monster.Position().x, 3);
    EXPECT_NEAR(monster.Position().y, 0, 1e-3F);
}

TEST_F(RigidBodyTest, StaysPutWhileKinematicOrAsleep) {
    const auto staysPut = [&] {
        const Vec3 before = monster.Position();
        Run(0.1F);
        return monster.Position() == before;
    };
    body.useGravity = true;
    body.AddImpulse({5, 0, 0});
    EXPECT_TRUE(staysPut());

    Release();
    EXPECT_EQ(body.Velocity(), Vec3{});
    // Gravity is on and the body hangs at y = 5, so sleep alone keeps it there.
    body.Sleep();
    EXPECT_TRUE(staysPut());
    body.AddImpulse({5, 0, 0});
    EXPECT_FALSE(staysPut());

    body.ComeToRest();
    EXPECT_TRUE(staysPut());
    body.SetKinematic(false);
    EXPECT_TRUE(staysPut());
}

}  // namespace
