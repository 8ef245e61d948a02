/*
 * Emits particles and trails under controlled time and checks how many live, where they are drawn
 * and when they are gone. Positions are read from the quads handed to the renderer, so simulation
 * and drawing are tested together. A parent system starts, stops and counts the systems below it,
 * which lets several tests drive children through their root.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/animation/UiParticles.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// The bounds of what a camera on the -z axis is given to draw, or none.
std::optional<Bounds> Drawn(Drawable& drawable) {
    // The camera stands far back, so effects tens or hundreds of units across still lie in front
    // of it.
    WorldPass pass{.view = {.position = {0, 0, -1e4F}}};
    drawable.DrawInWorld(pass);
    std::optional<Bounds> bounds;
    for (const Quad& quad : pass.quads.Quads()) {
        for (const QuadVertex& corner : quad) {
            // The box starts at the first corner and not at the origin, which would otherwise
            // stretch the bounds of an effect far from it.
            if (!bounds) bounds = Bounds{corner.position, corner.position};
            bounds->Include(corner.position);
        }
    }
    return bounds;
}

class ParticleTest : public EngineTest {
protected:
    SceneObject& effect = SceneObject::Create("Effect");
};

TEST_F(ParticleTest, TheAmountEmittedDoesNotDependOnTheFrameRate) {
    auto& system = effect.Add<ParticleSystem>(ParticleDefinition{
        .burst = 5, .bursts = {{0.5F, 7}, {1, 100}}, .rate = 20.5F, .seconds = 1, .delay = 0.3F, .life = 9.0F});
    for (const float frame : {1.0F / 144, 1.0F / 30, 0.1F}) {
        frameSeconds = frame;
        // Clearing matters here, as the long-lived particles of the previous round would be
        // counted again.
        system.Stop(ParticleStop::StopAndClear);
        system.Play();
        Run(0.2F);
        EXPECT_EQ(system.ParticleCount(), 0);
        Run(2);
        EXPECT_EQ(system.ParticleCount(), 5 + 7 + 100 + 20) << frame;
        EXPECT_FALSE(system.IsEmitting());
    }
}

TEST_F(ParticleTest, AnEffectIsPlacedAfterPlayAndOnlyLocalParticlesFollowIt) {
    auto& root = effect.Add<ParticleSystem>();
    ParticleDefinition ring{.look = ParticleLook::Ring, .burst = 1, .size = 2.0F};
    auto& local = effect.AddChild("Local").Add<ParticleSystem>(ring);
    ring.worldSpace = true;
    auto& left = effect.AddChild("Left behind").Add<ParticleSystem>(ring);

    root.Play();
    // The move comes after Play but before the first frame, so both rings are born at x = 10 with
    // scale 3. A system that emitted inside Play would leave one at the origin.
    effect.SetLocalPose({.position = {10, 0, 0}, .scale = {3, 3, 3}});
    Step();
    effect.SetPosition({50, 0, 0});
    EXPECT_NEAR(Drawn(left)->Centre().x, 10, 1e-3F);
    EXPECT_NEAR(Drawn(local)->Centre().x, 50, 1e-3F);
    // Size 2 times scale 3 gives 6, and a ring lies flat, so it has no height. The ring left
    // behind keeps the scale of its birth.
    EXPECT_TRUE(Near(Drawn(left)->Size(), {6, 0, 6}));
    EXPECT_TRUE(Near(Drawn(local)->Size(), {6, 0, 6}));
}

TEST_F(ParticleTest, ParticlesLeaveAlongTheEmitterAndFallDownTheWorld) {
    // The rotation turns forward to the world's right and also tilts the emitter's own up axis, so
    // gravity applied in local space would pull sideways.
    effect.SetRotation(FromEuler({0, 90, 90}));
    for (const bool worldSpace : {false, true}) {
        auto& system = effect.AddChild("Jet").Add<ParticleSystem>(ParticleDefinition{.burst = 1,
                                                                                     .shape = EmitterShape::Cone,
                                                                                     .angle = 0,
                                                                                     .direction = Axis::Forward,
                                                                                     .life = 9.0F,
                                                                                     .speed = 6.0F,
                                                                                     .size = 0.0F,
                                                                                     .gravity = 10,
                                                                                     .worldSpace = worldSpace,
                                                                                     .playOnEnable = true});
        // The first frame emits and the other 60 make one second: 6 * 1 along x and -10 * 1 / 2
        // along y. The size of 0 does not matter, as only the centre is read.
        Step(61);
        EXPECT_TRUE(Near(Drawn(system)->Centre(), {6, -5, 0}, 0.01F));
    }
}

TEST_F(ParticleTest, AStoppedLoopLivesUntilItsLastParticleDies) {
    auto& root = effect.Add<ParticleSystem>();
    effect.AddChild("Smoke").Add<ParticleSystem>(
        ParticleDefinition{.burst = 1, .seconds = 0.1F, .loop = true, .life = 1.0F});
    root.Play();
    Run(3);
    // One birth every 0.1 s and a life of 1 s keep about ten alive. The count is one out when a
    // birth and a death fall on different sides of the frame.
    EXPECT_NEAR(root.ParticleCount(), 10, 1);
    root.Stop();
    // Paused time must not age the particles, or these 2 s would outlast them all.
    Time::SetScale(0);
    Run(2);
    Time::SetScale(1);
    // The youngest particle was at most about 0.1 s old at the stop, so it is still alive after
    // 0.8 s and gone after 1.1 s.
    Run(0.8F);
    EXPECT_TRUE(root.IsAlive());
    Run(0.3F);
    EXPECT_FALSE(root.IsAlive());

    root.Play();
    Step();
    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_FALSE(root.IsAlive());
}

TEST_F(ParticleTest, ConfettiFliesDuringAPauseAndShowsOnlyWithItsCanvas) {
    auto& canvas = effect.Add<Canvas>();
    SceneObject& holder = effect.AddChild("Confetti");
    holder.Add<UiParticles>();
    auto& confetti = holder.Add<ParticleSystem>(ParticleDefinition{
        .look = ParticleLook::Paper, .burst = 9, .size = 20.0F, .playOnEnable = true, .realTime = true});
    Time::SetScale(0);
    Step();

    DrawList frame;
    frame.CollectScene();
    EXPECT_EQ(frame.screen.Quads().size(), 9U);
    // Particles shown by the canvas must not be drawn in the world a second time.
    EXPECT_FALSE(Drawn(confetti));
    canvas.SetEnabled(false);
    // The same list is collected again, so it has to drop the nine quads of the first pass.
    frame.CollectScene();
    EXPECT_TRUE(frame.screen.Quads().empty());
}

TEST_F(ParticleTest, ATrailCoversTheRecentPathAndNeverThatOfAnEarlierLife) {
    auto& trail = effect.Add<TrailRenderer>(TrailDefinition{.seconds = 0.5F, .width = 2});
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            effect.SetPosition(effect.Position() + Axis::Right);
            Step();
        }
    };
    fly(100);
    // The trail keeps 0.5 s, about 30 frames of one unit each, so it reaches back from 100 to
    // about 70. Its width of 2 puts the upper edge 1 above the path.
    EXPECT_NEAR(Drawn(trail)->min.x, 70, 4);
    EXPECT_TRUE(Near(Drawn(trail)->max, {100, 1, 0}, 0.01F));

    effect.SetActive(false);
    effect.SetActive(true);
    // The jump comes after the trail is enabled again. Only the three frames that follow leave
    // points, at -499, -498 and -497, so the length is 2: a point taken on enabling would make it
    // 3, and one from the earlier life about 600.
    effect.SetPosition({-500, 0, 0});
    fly(3);
    EXPECT_NEAR(Drawn(trail)->Size().x, 2, 0.01F);
    Run(0.6F);
    EXPECT_FALSE(Drawn(trail));
}

}  // namespace
