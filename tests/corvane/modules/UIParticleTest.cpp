/*
 * Checks one UI particle by its numbers: where a launch of known speed and angle puts it, and how
 * it looks at chosen ages. Each range in the fixture has equal ends, so nothing is left to chance,
 * and each test adjusts the shared settings before handing them to Init.
 */
#include "corvane/modules/ModulesTest.h"
#include "corvane/modules/ui_particles/UIParticle.h"

using namespace Corvane::UI::Particle;
using namespace Engine;

namespace {

class UIParticleTest : public ModulesTest {
protected:
    UIParticleTest() {
        particle.image = particle.Object().Add<Image>();
        settings.lifetime = {1, 1};
        settings.speed = {10, 10};
        settings.angle = {90, 90};
    }

    UIParticleSettings settings;
    UIParticle& particle = SceneObject::Create("Particle").Add<UIParticle>();
};

TEST_F(UIParticleTest, ItsDirectionIsTurnedAndThenBentOutwards) {
    // The 0.5 is time already lived, so speed 10 puts the particle 5 units along without a Tick.
    const auto halfASecondFrom = [&](Vec2 spawn, float spherize) {
        settings.spherizeDirection = spherize;
        particle.Init(settings, 0.5F, spawn, {1, 0});
        return Vec3{particle.AnchoredPosition() - spawn, 0};
    };
    EXPECT_TRUE(Near(halfASecondFrom({10, 0}, 0), {0, 5, 0}));
    // Half way from up (0, 1) to outwards (1, 0) is (0.5, 0.5), which is not normalised, hence 2.5
    // each way. Above 1 the bend is clamped, and a spawn at the centre has no outward direction to
    // bend to.
    EXPECT_TRUE(Near(halfASecondFrom({10, 0}, 0.5F), {2.5F, 2.5F, 0}));
    EXPECT_TRUE(Near(halfASecondFrom({10, 0}, 3), {5, 0, 0}));
    EXPECT_TRUE(Near(halfASecondFrom({0, 0}, 1), {0, 5, 0}));

    settings.speed3d = true;
    settings.speed3dValues = {{2, -4, 9}, {2, -4, 9}};
    EXPECT_TRUE(Near(halfASecondFrom({0, 0}, 0), {1, -2, 0}));
}

TEST_F(UIParticleTest, ItFallsTurnsShrinksAndFadesUntilExactlyItsLifetime) {
    settings.gravityModifier = 16;
    settings.startSize = {40, 40};
    settings.scaleCurve = {{0, 1}, {1, 0}};
    settings.rotationOverLifetime = true;
    settings.angularSpeed = {90, 90};
    settings.startDuoColor = {{255, 0, 255}, {255, 0, 255}};
    settings.colorOverLifetime = true;
    settings.colorOverLifetimeGradient = {{0, Colours::White}, {1, Colour{0, 1, 1, 0}}};
    particle.Init(settings, 0, {}, {1, 0});
    const auto tick = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            ASSERT_FALSE(particle.Tick());
        }
    };

    tick(8);
    // Gravity acts before the move: the first frame of 1/16 s slows 10 to 9 and then moves 9/16.
    EXPECT_TRUE(Near({particle.AnchoredPosition(), 0}, {0, (9 + 8 + 7 + 6 + 5 + 4 + 3 + 2) / 16.0F, 0}));
    EXPECT_NEAR(particle.EulerAngles().z, 45, 0.01F);
    EXPECT_EQ(particle.Size(), Vec2(20));
    EXPECT_EQ(particle.Color(), (Colour32{128, 0, 255, 128}));

    tick(7);
    Step();
    EXPECT_TRUE(particle.Tick());
    // The Tick that ends the life leaves the size of frame 15, 40 * 1/16, instead of shrinking it
    // to 0.
    EXPECT_EQ(particle.Size(), Vec2(2.5F));
}

}  // namespace
