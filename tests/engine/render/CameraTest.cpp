/*
 * Checks how cameras map the world to a 540 x 960 screen, which one counts as the main camera, and
 * how a brain moves a real camera to follow virtual ones. Expected pixels come from simple
 * geometry. The brain tests step the engine, since the brain acts during a step.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CameraTest : public EngineTest {
protected:
    static Camera& AddCamera() { return SceneObject::Create("Camera").Add<Camera>(); }

    static VirtualCamera& AddVirtualCamera(Vec3 position, int priority) {
        auto& camera = SceneObject::Create("Virtual").Add<VirtualCamera>();
        camera.Object().SetPosition(position);
        camera.priority = priority;
        return camera;
    }
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    Camera& camera = AddCamera();
    camera.fieldOfView = 90;
    camera.Object().SetPosition({0, 0, -10});
    // At 90 degrees and a depth of 10, half the screen's height, 480 pixels, covers 10 units, or
    // 48 pixels a unit. So x is 270 + 2.5 * 48 = 390 and y is 480 + 5 * 48 = 720, with the depth
    // in z.
    EXPECT_TRUE(Near(camera.WorldToScreen({2.5F, 5, 0}), {390, 720, 10}));
    EXPECT_LT(camera.WorldToScreen({0, 0, -11}).z, 0);

    camera.fieldOfView = 10;
    camera.Object().SetLocalPose({{-360, 540, -390}, LookRotation({360, -540, 390})});
    const Vec3 point{20, 5, -12};
    const Vec3 seen = camera.WorldToScreen(point);
    EXPECT_TRUE(Near(camera.ScreenToWorld(seen), point));
    // At takes the straight distance from the camera, not the depth held in seen.z.
    EXPECT_TRUE(Near(camera.RayThrough(seen).At(Distance(point, camera.Object().Position())), point));
}

TEST_F(CameraTest, NoShapeOfScreenCutsOffWhatNineBySixteenShows) {
    Camera& camera = AddCamera();
    camera.fieldOfView = 10;
    const Vec3 corner = camera.ScreenToWorld({540, 960, 750});

    Screen::Current().height = 1200;
    // The extra 240 pixels of height are split evenly, so the old top edge moves up by 120.
    EXPECT_TRUE(Near(camera.WorldToScreen(corner), {540, 1080, 750}, 0.01F));
    Screen::Current().width = 900;
    // Now the height is the limit: 1200 high needs 675 of width, leaving 112.5 at each side, and
    // 112.5 + 675 = 787.5.
    EXPECT_TRUE(Near(camera.WorldToScreen(corner), {787.5F, 1200, 750}, 0.01F));
}

TEST_F(CameraTest, MainIsTheScenesFirstBaseCamera) {
    EXPECT_FALSE(Camera::Main());
    // The oldest camera, but it outlives its scene, so it must give way to the scene's own and
    // serve only once that is disabled.
    Camera& kept = AddCamera();
    kept.Object().KeepAcrossScenes();
    AddCamera().role = CameraRole::Overlay;
    Camera& own = AddCamera();
    EXPECT_EQ(Camera::Main().Get(), &own);
    own.SetEnabled(false);
    EXPECT_EQ(Camera::Main().Get(), &kept);
}

TEST_F(CameraTest, BrainShowsWhereALateUpdateLeftTheTarget) {
    struct LateMover : Component {
        void OnLateUpdate() override { Object().SetPosition({50, 0, 0}); }
    };
    Camera& camera = AddCamera();
    camera.Object().Add<CameraBrain>();
    VirtualCamera& rig = AddVirtualCamera({}, 0);
    rig.follow = rig.lookAt = SceneObject::Create("Target").Add<LateMover>().Object();
    rig.followOffset = {-360, 540, -390};
    rig.aimOffset = {0, 48, 0};
    rig.fieldOfView = 10;
    Step();

    // The target starts at the origin and moves to x = 50 in its late update, so -360 + 50 = -310
    // shows that the brain ran after it.
    EXPECT_TRUE(Near(camera.Object().Position(), {-310, 540, -390}));
    EXPECT_LT(Distance(Vec2{camera.WorldToScreen({50, 48, 0})}, {270, 480}), 0.1F);
    EXPECT_EQ(camera.fieldOfView, 10);

    rig.Object().Add<CameraNoise>().amplitudeGain = 2;
    Step();
    const float shake = Distance(Vec2{camera.WorldToScreen({50, 48, 0})}, {270, 480});
    EXPECT_GT(shake, 1);
    EXPECT_LT(shake, 30);
}

TEST_F(CameraTest, BrainGlidesToAHigherPriorityButCutsAfterBeingSwitchedOff) {
    auto& brain = AddCamera().Object().Add<CameraBrain>();
    VirtualCamera& first = AddVirtualCamera({10, 0, 0}, 100);
    AddVirtualCamera({20, 0, 0}, 50);
    Step();
    EXPECT_TRUE(Near(brain.Object().Position(), {10, 0, 0}));

    first.priority = 0;
    Run(brain.blendSeconds / 2);
    EXPECT_TRUE(Near(brain.Object().Position(), {15, 0, 0}, 0.1F));

    // Switching off and on drops the blend under way, so the next step lands on the target at
    // once.
    brain.SetEnabled(false);
    brain.SetEnabled(true);
    Step();
    EXPECT_TRUE(Near(brain.Object().Position(), {20, 0, 0}));
}

}  // namespace
