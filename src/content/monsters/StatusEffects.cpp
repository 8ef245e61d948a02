// What shows on a monster under a status effect, measured in the `MonsterFrame`. Several kinds may show at once,
// so each keeps to a place of its own: the feet, the body or the air above.

#include "content/monsters/StatusEffects.h"

#include "content/monsters/MonsterBuilder.h"
#include "engine/animation/Cue.h"
#include "game/weapons/buffs/BuffDataManager.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

constexpr Vec3 Chest{0, MonsterFrame::Height * 0.55F, 0};
constexpr Vec3 Overhead{0, MonsterFrame::Height + 0.7F, 0};

/// Makes the root a cue that emits. One that loops does so until it is stopped.
void Emit(SceneObject& root, const Effect& effect, bool loop) {
    root.SetLocalPosition(Chest);
    auto& cue = root.Add<Cue>();
    cue.particles = {{AddEffect(root, effect)}};
    cue.loop = loop;
}

/// Makes the root a cue that shows the shape until it is stopped. Gives the limb that holds the shape.
SceneObject& Wear(SceneObject& root, Vec3 at, const Shapes& shape) {
    SceneObject& worn = AddLimb(root, "Worn", at, shape);
    worn.SetActive(false);
    auto& cue = root.Add<Cue>();
    cue.tracks = {Track::Show(worn)};
    cue.loop = true;
    return worn;
}

Cue& PlayWhenShown(SceneObject& worn, Track track) {
    auto& cue = worn.Add<Cue>();
    cue.tracks = {std::move(track)};
    cue.playOnEnable = true;
    return cue;
}

void Sprout(SceneObject& worn) { PlayWhenShown(worn, Track::Scale(worn, Ramp(0.6F, 1, 0.15F, Easing::Overshoot))); }

void Spin(SceneObject& worn, float seconds) {
    PlayWhenShown(worn, Track::Turn(worn, Axis::Up, Ramp(0, 360, seconds))).loop = true;
}

/// A ring of ice spikes that lean outwards.
Shapes Icicles(int count, float height, Colour foot) {
    const Rod spike{.from = {0, 0, 1.9F},
                    .to = {0, height, 2.2F + height * 0.35F},
                    .width = 1.3F,
                    .colour = White,
                    .sides = 3,
                    .tip = 0};
    return Glowing(
        {Shaded(foot, Around(count, spike)), Disc{.at = {0, 0.2F, 0}, .size = 5.4F, .colour = foot, .sides = count}},
        0.6F);
}

Shapes Snowflake() {
    return Glowing(
        Prism{.size = {2.8F, 2.8F, 0.1F}, .turn = {90, 0, 0}, .colour = Ice, .outline = StarOutline(6, 0.35F)});
}

void BuildFlames(SceneObject& root) {
    ParticleDefinition flames = Flames(1.3F, 2, 18);
    flames.playOnEnable = false;
    Emit(root, {flames}, true);
}

void BuildFrost(SceneObject& root) { Sprout(Wear(root, {}, Icicles(6, 1.6F, Cyan))); }

void BuildDeepFrost(SceneObject& root) {
    Sprout(Wear(root, {}, {Icicles(8, 2.7F, Blue), Placed({.at = Overhead}, Snowflake())}));
}

void BuildIceBlock(SceneObject& root) {
    const Box block{.at = {0, 2.2F, 0},
                    .size = {4.7F, 4.6F, 4.7F},
                    .turn = {0, 20, 0},
                    .colour = Ice.WithAlpha(0.7F),
                    .bevel = 0.6F};
    Sprout(Wear(root, {}, Mottled(Shaded(Water.WithAlpha(0.7F), block), 0.08F)));
}

void BuildDizzyStars(SceneObject& root) {
    const auto star = [](float size, float height, Colour colour) {
        return Prism{.at = {0, height, 1.7F},
                     .size = {size, size, 0.1F},
                     .turn = {90, 0, 0},
                     .colour = colour,
                     .outline = StarOutline()};
    };
    Spin(Wear(root, Overhead, Glowing(Around(3, {star(2.5F, 0, Bark), star(1.8F, 0.1F, Yellow)}))), 0.8F);
}

/// Cross-hairs on the ground about its feet.
void AddMark(SceneObject& root, Colour colour) {
    const Shapes notch = Disc{.at = {0, 0, 2.9F}, .size = 1.4F, .turn = {0, 180, 0}, .colour = colour, .sides = 3};
    const Shapes ring = Disc{.size = 5.8F, .colour = colour, .sides = 12, .hole = 0.84F};
    Spin(Wear(root, {0, 0.3F, 0}, Glowing({ring, Around(4, notch)})), 3);
}

Template Burst(std::string name, ParticleDefinition particles) {
    return {std::move(name), [particles = std::move(particles)](SceneObject& root) { Emit(root, {particles}, false); }};
}

}  // namespace

// The weapons fill in the numbers. A tick shows its number through the monster's own hit cue, so none is added here.
void AddStatusEffects(SceneObject& root) {
    root.AddChild("BuffDataManager").Add<BuffDataManager>().BuffDatas = {
        {.buffType = BuffType::Blood,
         .Cue_DamageBuff = Burst("Bleed", Debris(ParticleLook::Ball, {Crimson}, 3, 2.5F, 0.7F))},
        {.buffType = BuffType::Burn,
         .Cue_LoopBuff = {"Flames", BuildFlames},
         .Cue_DamageBuff = Burst("Embers", Sparks({Yellow, Flame}, 3, 3))},
        {.buffType = BuffType::Frost, .Cue_LoopBuff = {"Frost", BuildFrost}},
        {.buffType = BuffType::Frost_Big, .Cue_LoopBuff = {"Deep Frost", BuildDeepFrost}},
        {.buffType = BuffType::Freeze,
         .Cue_LoopBuff = {"Ice Block", BuildIceBlock},
         .Cue_DamageBuff = Burst("Shatter", Debris(ParticleLook::Shard, {Ice, Cyan, Sky}, 7, 3.5F, 1.5F))},
        {.buffType = BuffType::Knockback},
        {.buffType = BuffType::Stun, .Cue_LoopBuff = {"Dizzy Stars", BuildDizzyStars}},
        {.buffType = BuffType::ArcherComboDamage,
         .Cue_LoopBuff = {"Hunter's Mark", [](SceneObject& mark) { AddMark(mark, Red); }}},
        {.buffType = BuffType::FireComonDamage,
         .Cue_LoopBuff = {"Fire Mark", [](SceneObject& mark) { AddMark(mark, Orange); }}},
    };
}

}  // namespace Content
