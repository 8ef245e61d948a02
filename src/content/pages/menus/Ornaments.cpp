/*
 * Builds the small parts that the menu pages decorate themselves with. Each builder adds its
 * object under the given parent and returns a reference to it, so that the page can switch it on
 * or hang cues on it. StarBurst only describes particles, and Sparkle turns such a description
 * into an object that plays them.
 */
#include "content/pages/menus/Ornaments.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/UiParticles.h"

using namespace Engine;

namespace Content::Ui {

SceneObject& UpgradeMark(SceneObject& parent, Frame frame) {
    SceneObject& mark = Icon(parent, "UpgradeMark", Sprite("icon_arrow"), frame, Palette::Lime).Object();
    mark.SetActive(false);
    return mark;
}

Track Hop(SceneObject& target, float height) { return Track::Move(target, Axis::Up, Pulse(0, height, 0.8F)); }

Image& Curtain(SceneObject& parent) {
    Image& curtain = Dim(parent);
    curtain.colour = Rgb(0x2A2270);
    Icon(curtain.Object(), "glow", At({0, 100}, {1500, 1500}), Palette::Purple.WithAlpha(0.7F));
    return curtain;
}

SceneObject& ContinuePrompt(SceneObject& parent) {
    SceneObject& prompt =
        Label(parent, "Continue", "Tap to continue", At(Anchor::Bottom, {0, 270}, {800, 80}), Heavy(56)).Object();
    AddIdleCue(prompt, {Track::Scale(prompt, Pulse(1, 1.07F, 1.3F))});
    return prompt;
}

SceneObject& Sparkle(SceneObject& parent, std::string name, Frame frame, ParticleDefinition particles) {
    // The definition was passed by value, so these settings overrule whatever it came with and
    // leave the caller's own copy as it was.
    particles.playOnEnable = true;
    particles.realTime = true;
    SceneObject& effect = Node(parent, std::move(name), frame);
    effect.Add<UiParticles>();
    effect.Add<ParticleSystem>(std::move(particles));
    return effect;
}

ParticleDefinition StarBurst(int count, float reach) {
    // Radius and speed grow with the reach, but the size of the stars does not: a reach of 170
    // gives a radius of 34 and speeds from 510 to 1020.
    return {.look = ParticleLook::Star,
            .burst = count,
            .radius = reach * 0.2F,
            .life = {0.3F, 0.4F},
            .speed = {reach * 3, reach * 6},
            .size = {40, 90},
            .drag = 4,
            .colours = {Palette::White, Palette::Yellow, Palette::Gold},
            .sizeOverLife = {{0, 0.4F}, {0.2F, 1}, {1, 0}}};
}

}  // namespace Content::Ui
