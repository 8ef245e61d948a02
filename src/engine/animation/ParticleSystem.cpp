/*
 * Simulates particles in two steps a frame: living ones move and age first, then new ones are
 * born, so a particle is first shown where it was born. Playing, stopping and the queries cover
 * the whole family of systems, while moving, emitting and painting concern a system's own
 * particles. The cycle's clock starts at minus the delay, and each frame emits what falls between
 * its old and new time. A system sleeps once it neither emits nor has particles, until it is
 * played again.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// No cycle or life is shorter than this.
constexpr float Instant = 0.01F;

float Draw(Between range) { return Random::Cosmetic().Range(range.least, range.most); }

Vec3 LevelDirection() {
    const float angle = Draw({0, 2 * Pi});
    return {std::cos(angle), 0, std::sin(angle)};
}

Vec3 DirectionInCone(const ParticleDefinition& definition) {
    // Drawing the cosine evenly spreads directions evenly over the cap; drawing the angle would
    // crowd them around the axis. An angle of 25 gives values from about 0.906 to 1.
    const float up = Draw({std::cos(Radians(definition.angle)), 1});
    return FromToRotation(Axis::Up, definition.direction) * (LevelDirection() * std::sqrt(1 - up * up) + Axis::Up * up);
}

/// Where a particle is born and which way it goes, in the emitter's space.
Ray DrawBirth(const ParticleDefinition& definition) {
    switch (definition.shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Dome: {
            Vec3 outwards = Random::Cosmetic().UnitVector();
            // Folding the lower half upwards keeps the spread even.
            if (definition.shape == EmitterShape::Dome) outwards.y = std::abs(outwards.y);
            // The cube root fills the volume evenly, since volume grows with the cube of the
            // distance: a draw of 0.5 lands at about 0.79 of the radius.
            return {outwards * (definition.radius * std::cbrt(Draw({0, 1}))), outwards};
        }
        case EmitterShape::Cone: {
            // The square root does the same for a disc: a draw of 0.25 lands at half the radius.
            const float distance = definition.radius * std::sqrt(Draw({0, 1}));
            return {LevelDirection() * distance, DirectionInCone(definition)};
        }
        case EmitterShape::Circle: {
            const Vec3 outwards = LevelDirection();
            return {outwards * definition.radius, outwards};
        }
        case EmitterShape::Box: {
            constexpr Between Half{-0.5F, 0.5F};
            return {definition.box * Vec3{Draw(Half), Draw(Half), Draw(Half)}, DirectionInCone(definition)};
        }
    }
    return {};
}

Colour DrawColour(const std::vector<Colour>& colours) {
    // The upper end passed to Range is one past the last index, so this relies on Range leaving it
    // out.
    return colours.empty() ? Colours::White : colours[Random::Cosmetic().Range(0, static_cast<int>(colours.size()))];
}

Colour ColourAtAge(const Gradient& overLife, float age) {
    // The default stays at 1 up to age 0.5, is 0.5 at age 0.75 and reaches 0 at age 1.
    return overLife.Empty() ? Colours::White.WithAlpha(Clamp01(2 - 2 * age)) : overLife.Evaluate(age);
}

/// One factor for the lengths that have no direction.
float EvenScale(const Pose& pose) { return (std::abs(pose.scale.x) + std::abs(pose.scale.y)) / 2; }

}  // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const { return Object().GetAllInChildren<ParticleSystem>(); }

void ParticleSystem::Play() {
    // Looked up here once, for the whole family. An effect that is moved into or out of a canvas
    // notices at the next Play.
    const bool inCanvas = bool(Object().GetInParents<Canvas>());
    for (const auto& system : Family()) {
        // A system that is off is passed over, and switching it on later does not make up for it
        // unless it plays on enable.
        if (!system->IsActiveAndEnabled()) continue;
        system->m_emitting = true;
        system->m_inCanvas = inCanvas;
        system->m_time = -system->definition.delay;
        system->m_owed = 0;
        // Forgets the old place, so that the way from there to here does not count as travel.
        system->m_lastPosition.reset();
        system->SetAsleep(false);
    }
}

void ParticleSystem::Stop(ParticleStop how) {
    for (const auto& system : Family()) {
        // The system stays awake here; its next OnAnimate puts it to sleep when no particles are
        // left.
        system->m_emitting = false;
        if (how == ParticleStop::StopAndClear) system->m_particles.clear();
    }
}

bool ParticleSystem::IsEmitting() const {
    return m_emitting || std::ranges::any_of(Family(), [](const auto& system) { return system->m_emitting; });
}

bool ParticleSystem::IsAlive() const { return IsEmitting() || ParticleCount() > 0; }

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const auto& system : Family()) count += system->m_particles.size();
    return static_cast<int>(count);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // A system that is already emitting when this runs must stay awake.
    SetAsleep(!m_emitting);
    if (definition.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::OnAnimate() {
    const float seconds = definition.realTime ? Time::RealDelta() : Time::Delta();
    MoveParticles(seconds);
    if (m_emitting) AdvanceEmission(seconds);
    if (!m_emitting && m_particles.empty()) SetAsleep(true);
}

void ParticleSystem::MoveParticles(float seconds) {
    if (m_particles.empty()) return;
    const Pose& pose = Object().WorldPose();
    // Gravity pulls down the world in either space. At a scale of 2, a gravity of 10 shows as 20
    // both ways: world particles get the scale here, the others when they are painted.
    const Vec3 down = definition.worldSpace ? Axis::Down * EvenScale(pose) : Inverse(pose.rotation) * Axis::Down;
    const Vec3 fall = down * (definition.gravity * seconds);
    // The exponential makes drag independent of the frame rate: two steps of half a second keep as
    // much speed as one of a second.
    const float kept = std::exp(-definition.drag * seconds);
    for (Mote& mote : m_particles) {
        const Vec3 before = std::exchange(mote.velocity, mote.velocity * kept + fall);
        // Moves by the mean of the old and new velocity, which without drag follows the exact arc
        // at any frame length.
        mote.position += (before + mote.velocity) * (seconds / 2);
        mote.angle += mote.spin * seconds;
        mote.age += mote.ageing * seconds;
    }
    std::erase_if(m_particles, [](const Mote& mote) { return mote.age >= 1; });
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const Vec3 position = Object().Position();
    // Leads from the present place back to the last one, and is zero in the first frame after
    // Play. It is also updated during the delay, so that travel is not emitted afterwards.
    const Vec3 behind = std::exchange(m_lastPosition, position).value_or(position) - position;
    // In the frame that ends the delay only the part after it counts: from -0.1 by 0.3 seconds,
    // emission covers 0 to 0.2.
    const float from = std::max(std::exchange(m_time, m_time + seconds), 0.0F);
    // Also catches a frame of no length at the very start. Without this the opening burst would
    // fire now and again in the next frame, which starts from 0 too.
    if (m_time <= 0) return;

    const float end = definition.loop ? m_time : std::min(m_time, definition.seconds);
    m_owed += definition.rate * std::max(end - from, 0.0F) + definition.ratePerUnit * Length(behind);
    // At a rate of 30, a frame of 0.05 seconds owes 1.5: one is born and 0.5 is kept. Whole
    // particles beyond the cap are dropped, not carried over.
    const float steady = std::min(std::floor(m_owed), static_cast<float>(MostParticles));
    m_owed -= std::floor(m_owed);
    // Spreads the births over the frame's path, the oldest first: four are placed at 0.75, 0.5,
    // 0.25 and 0 of the way back.
    for (float i = steady; i > 0; --i) Emit(behind * ((i - 1) / steady));

    int bursting = BurstsBetween(from, m_time);
    // A cycle of no length would keep the loop below from ever ending.
    const float cycle = std::max(definition.seconds, Instant);
    // A long frame may finish several cycles, each adding its bursts. The strict comparison leaves
    // the time above 0, so the next frame does not repeat the opening burst.
    while (definition.loop && m_time > cycle) {
        m_time -= cycle;
        bursting += BurstsBetween(0, m_time);
    }
    for (; bursting > 0; --bursting) Emit({});
    // A burst due exactly at the present time has not fired yet, hence `<=`.
    m_emitting = definition.loop || m_time <= LastEmission();
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = from == 0 ? definition.burst : 0;
    for (const ParticleBurst& burst : definition.bursts) {
        // A burst at 0.5 is left out of the span 0.4 to 0.5 and taken by 0.5 to 0.6, so
        // neighbouring frames never both fire it.
        if (burst.at >= from && burst.at < to) count += burst.count;
    }
    return count;
}

float ParticleSystem::LastEmission() const {
    float last = definition.rate > 0 || definition.ratePerUnit > 0 ? definition.seconds : 0;
    for (const ParticleBurst& burst : definition.bursts) last = std::max(last, burst.at);
    return last;
}

void ParticleSystem::Emit(Vec3 behind) {
    if (m_particles.size() >= MostParticles) return;
    const Ray birth = DrawBirth(definition);
    Mote mote{.position = birth.origin,
              .velocity = birth.direction * Draw(definition.speed),
              .spinAxis = Random::Cosmetic().UnitVector(),
              .colour = DrawColour(definition.colours),
              .ageing = 1 / std::max(Draw(definition.life), Instant),
              .size = Draw(definition.size),
              .spin = Draw(definition.spin)};
    if (mote.spin != 0) mote.angle = Draw({0, 360});
    if (mote.spinAxis.x < 0) mote.spin = -mote.spin;  // Flat looks have no axis to vary their direction.
    // World particles take the emitter's pose once, at birth, and do not follow it later. Only
    // they can be born back along its path.
    if (definition.worldSpace) {
        const Pose& pose = Object().WorldPose();
        mote.position = pose.ToWorld(mote.position) + behind;
        mote.velocity = pose.rotation * (pose.scale * mote.velocity);
        mote.size *= EvenScale(pose);
    }
    m_particles.push_back(mote);
}

void ParticleSystem::Paint(const ParticleEye& eye, QuadList& quads) const {
    // World particles already carry the scale from birth, so they get the neutral pose; the
    // emitter's would apply it twice.
    const Pose space = definition.worldSpace ? Pose{} : Object().WorldPose();
    for (const Mote& mote : m_particles) {
        const float growth = definition.sizeOverLife.Empty() ? 1 : definition.sizeOverLife.Evaluate(mote.age);
        const ParticlePose particle{.position = space.ToWorld(mote.position),
                                    .streak = space.rotation * (space.scale * mote.velocity) * definition.stretch,
                                    .spinAxis = mote.spinAxis,
                                    .angle = mote.angle,
                                    .size = mote.size * growth * EvenScale(space),
                                    .colour = mote.colour * ColourAtAge(definition.colourOverLife, mote.age)};
        PaintParticle(definition, particle, eye, quads);
    }
}

void ParticleSystem::DrawInWorld(WorldPass& pass) {
    // Particles under a canvas are not drawn in the world as well; there, Paint has to be called
    // from elsewhere.
    if (m_particles.empty() || m_inCanvas) return;
    Paint({pass.view.Right(), pass.view.Up(), pass.view.Forward(), true}, pass.quads);
}

}  // namespace Engine
