/*
 * Checks the crystal's hover and turn and the roller's spin by running two props on their own for
 * a set time and comparing their pose.
 */
#include "game/battle/props/CrystalAnimation.h"
#include "game/battle/props/RollerController.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using PropsTest = EngineTest;

TEST_F(PropsTest, TheCrystalHoversAboutItsPlaceAndTurnsAboutTheWorldsAxis) {
    SceneObject& crystal = SceneObject::Create("Crystal");
    crystal.SetPosition({1, 2, 3});
    crystal.SetRotation(AngleAxis(90, Axis::Forward));
    crystal.Add<CrystalAnimation>();
    Run(3);
    // The height swings by 0.25 around the starting 2, and after three seconds that is about
    // 2.035.
    EXPECT_TRUE(Near(crystal.Position(), {1, 2 + 0.25F * std::sin(3.0F), 3}));
    // The crystal was tipped on its side first. A turn about its own upright axis would leave its
    // front pointing up or down, not to the right.
    EXPECT_TRUE(Near(crystal.Forward(), Axis::Right));
}

TEST_F(PropsTest, ARollerTurnsAboutItsOwnAxisAndNeverBackwards) {
    SceneObject& object = SceneObject::Create("Roller");
    object.SetRotation(AngleAxis(90, Axis::Up));
    auto& roller = object.Add<RollerController>();
    Run(0.25F);
    // A negative speed must not turn it back, so its front still has to point straight down a
    // second later.
    roller.SetRotationSpeed(-5);
    Run(1);
    EXPECT_TRUE(Near(object.Forward(), Axis::Down));
}

}  // namespace
