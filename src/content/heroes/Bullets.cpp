/*
 * Turns a `BulletLook` into the child objects and components of a bullet, and hands the behaviour
 * what it uses later: trail, wake, impact and sound. Parts left at their defaults in the look are
 * skipped. `PerLevel` wraps a builder into templates, which run it only when they are built.
 */
#include "content/heroes/Bullets.h"

#include "content/heroes/Figure.h"
#include "content/kit/InkLine.h"
#include "content/kit/Model.h"
#include "engine/animation/Cue.h"
#include "engine/physics/Collider.h"

using namespace Engine;

namespace Content {

// The tail keeps a fifth of its opacity, so the ribbon's end stays visible.
TrailDefinition Streak(Colour colour, float width, float seconds) {
    return {.seconds = seconds, .width = width, .head = colour, .tail = colour.WithAlpha(0.2F)};
}

void Dress(Corvane::Larkspur::BulletBehavior_Base& bullet, const BulletLook& look) {
    SceneObject& root = bullet.Object();
    root.SetLayer(Layers::Find("Bullet"));
    SceneObject& model = root.AddChild("Model");
    AddInkLine(AddModel(model, look.model), BattleInkWidth);
    if (look.tumble > 0) {
        Cue& spin = root.Add<Cue>();
        // One turn lasts 1 / `tumble` seconds, so 2 gives half a second. The test above keeps 0
        // out of the division.
        spin.tracks = {Track::Turn(model, Axis::Right, Ramp(0, 360, 1 / look.tumble))};
        spin.loop = spin.playOnEnable = true;
    }
    if (look.trail.width > 0) bullet.trail = root.AddChild("Trail").Add<TrailRenderer>(look.trail);
    if (!look.wake.empty()) bullet.particleTrail = AddEffect(root, "Wake", {}, look.wake).Object();

    // The impact goes into just one of two fields, depending on whether the bullet explodes.
    if (look.blast > 0) {
        bullet.isExplosion = true;
        bullet.damageRange = look.blast;
        bullet.explosionEffect = look.impact;
        AddDroppedShadow(root, 1.3F);  // Shows where a lob is over the ground.
    } else {
        bullet.hifEffect = look.impact;
    }
    bullet.CueSoundHit = root.Add<Cue>();
    bullet.CueSoundHit->sounds = {{look.sound}};
}

void AddTip(SceneObject& root) {
    SphereCollider& tip = root.Add<SphereCollider>();
    tip.isTrigger = true;
    tip.radius = 0.5F;
}

std::vector<Template> PerLevel(std::string_view name, void (*build)(SceneObject& root, int level)) {
    std::vector<Template> all;
    for (int level = 1; level <= HeroLevels; ++level) {
        // "Arrow" becomes "Arrow_Lv1" and so on, with level 1 at index 0.
        all.emplace_back(Fmt("{}_Lv{}", name, level), [build, level](SceneObject& root) { build(root, level); });
    }
    return all;
}

}  // namespace Content
