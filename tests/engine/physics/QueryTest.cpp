/*
 * Checks ray, sweep and overlap queries against colliders set at known places, so that the
 * expected points and distances can be worked out by hand. The tests place colliders and query at
 * once, with no simulation step in between. The last test leaves the scene queries aside and
 * compares the shape tests with one another, and with a sampled distance, over random poses.
 */
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using QueryTest = EngineTest;

template <class T>
T& Place(const Pose& pose, std::string_view layer = "Default") {
    SceneObject& object = SceneObject::Create("Thing");
    object.SetLayer(Layers::Find(layer));
    object.SetLocalPose(pose);
    return object.Add<T>();
}

// A cube of side 1 centred on the origin. Triangles share no vertices: each corner is pushed anew
// and its index is the vertex count just before, so the indices run 0, 1, 2 and on.
SharedMesh UnitCube() {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    const Shape cube = Shape::Of(Shape::Box{{}, {Axis::Right, Axis::Up, Axis::Forward}, Vec3(0.5F)});
    for (const auto& [a, b, c] : FlatFaces(cube)) {
        for (const Vec3 corner : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back({.position = corner});
        }
    }
    return std::make_shared<Mesh>(vertices, indices);
}

TEST_F(QueryTest, RaysMeetEachShapeFromOutsideOnly) {
    Place<SphereCollider>({.position = {0, 0, 0}, .scale = Vec3(4)});
    Place<CapsuleCollider>({.position = {10, 0, 0}}).height = 6;
    Place<BoxCollider>({.position = {20, 0, 0}, .rotation = AngleAxis(45, Axis::Forward)}).size = {2, 2, 2};
    // The negative x scale mirrors the cube, yet its bounds must keep their order: 30 + 0.5 * 2 =
    // 31 is still the maximum.
    auto& mesh = Place<MeshCollider>({.position = {30, 0, 0}, .scale = {-2, 4, 2}});
    mesh.Object().Add<MeshRenderer>(UnitCube());
    EXPECT_TRUE(Near(mesh.WorldBounds().max, {31, 2, 1}));

    struct Case {
        Ray ray;
        Vec3 point;
        Vec3 normal;
    };
    const float root2 = std::sqrt(2.0F);
    // The third ray starts inside the sphere of radius 2, so it must leave that unnoticed and meet
    // the capsule's side at 10 - 0.5. The fourth falls half a unit beside the upper corner of the
    // tilted box, which is at root2, and its edge drops one for one.
    for (const auto& [ray, point, normal] : {
             Case{{{0, 9, 0}, Axis::Down}, {0, 2, 0}, Axis::Up},
             Case{{{10, 9, 0}, Axis::Down}, {10, 3, 0}, Axis::Up},
             Case{{{0, 1, 0}, Axis::Right}, {9.5F, 1, 0}, -Axis::Right},
             Case{{{20.5F, 9, 0}, Axis::Down}, {20.5F, root2 - 0.5F, 0}, Vec3{1, 1, 0} / root2},
             Case{{{30, 9, 0}, Axis::Down}, {30, 2, 0}, Axis::Up},
         }) {
        const auto hit = Physics::Raycast(ray, 50);
        ASSERT_TRUE(hit) << point.x;
        EXPECT_TRUE(Near(hit->point, point));
        EXPECT_TRUE(Near(hit->normal, normal));
        EXPECT_FALSE(Physics::Raycast(ray, hit->distance - 0.01F));
    }
    for (const float x : {0.0F, 10.0F, 20.0F, 30.0F}) EXPECT_FALSE(Physics::Raycast({{x, 0, 0}, Axis::Down}, 50)) << x;
}

TEST_F(QueryTest, MasksAndTriggersSelect) {
    // The unit boxes have their tops at 6.5, 4.5, 2.5 and 0.5, so the height of a hit tells which
    // one answered.
    Place<BoxCollider>({.position = {0, 6, 0}}, "IgnoreRaycast");
    Place<BoxCollider>({.position = {0, 4, 0}}, "Enemy");
    Place<BoxCollider>({.position = {0, 2, 0}}, "Ground").isTrigger = true;
    Place<BoxCollider>({}, "Ground");
    const Ray down{{0, 10, 0}, Axis::Down};
    const LayerMask ground = Layers::Mask(Layers::Find("Ground"));

    EXPECT_FLOAT_EQ(Physics::Raycast(down, 20).value().point.y, 4.5F);
    EXPECT_FLOAT_EQ(Physics::Raycast(down, 20, ground).value().point.y, 2.5F);
    EXPECT_FLOAT_EQ(Physics::Raycast(down, 20, ground, Triggers::Ignore).value().point.y, 0.5F);
    EXPECT_EQ(Physics::OverlapSphere({}, 20, ground).size(), 2U);
    EXPECT_EQ(Physics::OverlapSphere({}, 20, ground, Triggers::Ignore).size(), 1U);
}

TEST_F(QueryTest, SeesEveryChangeWithoutAStep) {
    auto& sphere = Place<SphereCollider>({});
    SceneObject& carrier = SceneObject::Create("Carrier");
    sphere.Object().SetParent(carrier);
    const auto isAt = [](float x) { return !Physics::OverlapSphere({x, 0, 0}, 0.1F, Layers::All).empty(); };
    EXPECT_TRUE(isAt(0));

    for (const float x : {10.0F, 20.0F}) {
        carrier.SetPosition({x, 0, 0});
        EXPECT_TRUE(isAt(x));
        EXPECT_FALSE(isAt(x - 10));
    }
    // The sphere at 20 ended at 20.5 before and now reaches 25, so a hit at 24 can come only from
    // the new radius.
    sphere.radius = 5;
    sphere.Refresh();
    EXPECT_TRUE(isAt(24));
    carrier.SetActive(false);
    EXPECT_FALSE(isAt(20));
}

TEST_F(QueryTest, ASweepReportsWhatItStartsInThenWhatItMeets) {
    // The swept sphere has radius 3 and travels 1 unit. It meets this one after 4.25 - 3 - 0.5 =
    // 0.75, while the last would need 1.1 and is out of reach. The capsule overlaps the start, so
    // it comes first at distance 0.
    auto& ahead = Place<SphereCollider>({.position = {0, -4.25F, 0}});
    auto& atStart = Place<CapsuleCollider>({.position = {2, 0, 0}});
    Place<SphereCollider>({.position = {0, -4.6F, 0}});

    const auto hits = Physics::SphereSweep({{}, Axis::Down}, 3, 1, Layers::All);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider.Get(), &atStart);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider.Get(), &ahead);
    EXPECT_NEAR(hits[1].distance, 0.75F, 1e-3F);
    EXPECT_TRUE(Near(hits[1].point, {0, -3.75F, 0}));
}

// The box and the mesh are tested by separate code, and a capsule is a row of spheres.
TEST_F(QueryTest, OverlapTestsAgreeWithEachOther) {
    RandomStream random(7);
    const auto anyPose = [&] {
        const Vec3 position = random.UnitVector() * random.Range(0.0F, 3.0F);
        const Quat rotation = LookRotation(random.UnitVector());
        return Pose{position, rotation, {random.Range(0.3F, 2.0F), random.Range(2.0F, 5.0F), random.Range(0.3F, 2.0F)}};
    };
    auto& box = Place<BoxCollider>({});
    // Sharing an object gives the box, the mesh and the pill the same pose in each trial.
    auto& mesh = box.Object().Add<MeshCollider>();
    mesh.mesh = UnitCube();
    auto& pill = box.Object().Add<CapsuleCollider>();
    auto& probeBox = Place<BoxCollider>({});
    auto& probePill = probeBox.Object().Add<CapsuleCollider>();

    int touching = 0;
    for (int trial = 0; trial < 500; ++trial) {
        box.Object().SetLocalPose(anyPose());
        probeBox.Object().SetLocalPose(anyPose());
        const bool boxesTouch = Overlap(probeBox.WorldShape(), box.WorldShape());
        EXPECT_EQ(Overlap(probeBox.WorldShape(), mesh.WorldShape()), boxesTouch) << trial;
        touching += boxesTouch ? 1 : 0;

        const auto probe = std::get<Shape::Capsule>(probePill.WorldShape().form);
        for (const Collider* solid : std::initializer_list<const Collider*>{&box, &mesh, &pill}) {
            const Shape outline = solid == &mesh ? box.WorldShape() : solid->WorldShape();
            // The least distance from 201 points on the probe's axis to the solid, less the
            // probe's radius, is negative when they overlap. The mesh is measured by the box,
            // which has the same outline.
            float gap = 100;
            for (int i = 0; i <= 200; ++i) {
                const Vec3 point = Lerp(probe.from, probe.to, static_cast<float>(i) / 200);
                gap = std::min(gap, Distance(ClosestPoint(outline, point), point) - probe.radius);
            }
            // Sampling can miss the nearest point by a little, so pairs that barely touch or
            // barely miss are not judged.
            if (std::abs(gap) < 0.01F) continue;
            EXPECT_EQ(Overlap(probePill.WorldShape(), solid->WorldShape()), gap < 0) << trial;
        }
    }
    // Agreement would mean little if nearly all of the 500 pairs touched or nearly all missed.
    EXPECT_GT(touching, 100);
    EXPECT_LT(touching, 400);
}

}  // namespace
