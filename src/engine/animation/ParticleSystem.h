#pragma once

#include "engine/animation/ParticleDefinition.h"
#include "engine/animation/ParticlePainter.h"
#include "engine/render/Drawable.h"

namespace Engine {

enum class ParticleStop {
    StopEmitting,  ///< The particles that there are live out their lives.
    StopAndClear,
};

/// Emits, moves and draws particles: `object.Add<ParticleSystem>(ParticleDefinition{.burst = 8, .speed = {4, 9}})`.
/// An effect is a tree of them; each operation also covers the other systems on this object and below it, so the
/// root may have an empty definition. Nothing is emitted before the frame's animation phase, which leaves the
/// caller time to place the effect after `Play`. Switching it off stops and clears it.
/// To show an effect in a canvas, put it under a `UiParticles`.
class ParticleSystem : public Drawable {
public:
    ParticleDefinition definition;

    explicit ParticleSystem(ParticleDefinition particles = {}) : definition(std::move(particles)) {}

    /// Starts the emission from its beginning; particles that are alive stay.
    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    bool IsEmitting() const;
    /// Whether it is emitting or still has particles.
    bool IsAlive() const;
    int ParticleCount() const;

    /// Adds this system's own particles, as seen from `eye`.
    void Paint(const ParticleEye& eye, QuadList& quads) const;
    void DrawInWorld(WorldPass& pass) override;

private:
    /// More are not born, whatever the definition asks for.
    static constexpr std::size_t MostParticles = 400;

    /// In the world or in the emitter's space, as the definition says.
    struct Mote {
        Vec3 position{};
        Vec3 velocity{};
        Vec3 spinAxis{};
        Colour colour;
        float age = 0;     ///< From 0 to 1.
        float ageing = 0;  ///< Age a second.
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    std::vector<Ref<ParticleSystem>> Family() const;
    void MoveParticles(float seconds);
    void AdvanceEmission(float seconds);
    /// The bursts from one time of a cycle up to, but not including, another.
    int BurstsBetween(float from, float to) const;
    float LastEmission() const;
    /// `behind` is where the emitter was when the particle was due, from where it is now.
    void Emit(Vec3 behind);

    std::vector<Mote> m_particles;
    std::optional<Vec3> m_lastPosition;
    float m_time = 0;  ///< In the cycle; negative during the delay.
    float m_owed = 0;  ///< The fraction of a particle that the rates have built up.
    bool m_emitting = false;
    bool m_inCanvas = false;
};

}  // namespace Engine
