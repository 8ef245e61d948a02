#include "ServicesTest.h"
#include "corvane/camera/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"

using namespace Corvane;
using namespace Engine;

namespace {

const Template Rig{"Rig", [](SceneObject& root) {
                       auto& controller = root.Add<CameraController>();
                       controller.cameraBrain = root.AddChild("Camera").Add<Camera>().Object().Add<CameraBrain>();
                       for (const CameraType type : {CameraType::DefaultCamera, CameraType::Player}) {
                           auto& camera = root.AddChild("View").Add<VirtualCamera>();
                           camera.followOffset = {0, 10 * static_cast<int>(type), -10};
                           camera.Object().Add<CameraNoise>();
                           controller.virtualCameras.emplace_back(type, camera);
                       }
                   }};

class CameraControllerTest : public ServicesTest {
protected:
    CameraControllerTest() { Rig.Instantiate(); }

    static Vec3 Eye() { return CameraController::MainCamera()->Object().Position(); }
};

TEST_F(CameraControllerTest, CutsToANewTargetAndThenLeadsIt) {
    Run(2);
    EXPECT_TRUE(Near(CameraController::InternalTarget()->Position(), {}));

    SceneObject& hero = SceneObject::Create("Hero");
    hero.SetPosition({50, 0, 0});
    hero.SetForward(Axis::Right);
    Time::SetScale(0);
    CameraController::EnableCamera(CameraType::Player);
    CameraController::SetMainTarget(hero);
    Step();
    EXPECT_TRUE(Near(Eye(), {50, 20, -10}));

    Time::SetScale(1);
    Step();
    EXPECT_TRUE(Near(Eye(), {51, 20, -10}));
    Run(3);
    EXPECT_TRUE(Near(Eye(), {54, 20, -10}));
    CameraController::SetCameraShiftState(false);
    Step();
    hero.Destroy();
    Step(2);
    EXPECT_TRUE(Near(Eye(), {50, 20, -10}));
}

TEST_F(CameraControllerTest, EachSceneEnablesItsOwnFirstCameraAndAMissingTypeChangesNothing) {
    LoadNextScene();
    EXPECT_FALSE(CameraController::GetCamera(CameraType::DefaultCamera));
    Rig.Instantiate();
    CameraController::EnableCamera(CameraType::Enemy);
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_EQ(VirtualCamera::Live(), CameraController::GetCamera(CameraType::DefaultCamera)->VirtualCamera());
}

TEST_F(CameraControllerTest, AShakeSwellsHoldsAndDiesInPlaceOfTheLast) {
    VirtualCameraCase& camera = *CameraController::ActiveVirtualCamera();
    camera.Shake(0, 0, 5, 9);
    camera.Shake(0.125F, 0.125F, 0.0625F, 2);
    std::vector<float> gains;
    for (int i = 0; i < 6; ++i) {
        Step();
        gains.push_back(RoundToInt(camera.Noise()->amplitudeGain * 100) / 100.0F);
    }
    EXPECT_THAT(gains, testing::ElementsAre(2, 4, 4, 2, 0, 0));
}

}  // namespace
