/*
 * Moves, turns, scales and colours one image over a life whose values are drawn at random from its
 * settings. `Init` draws them and places the particle, and must come before `Tick`, which advances
 * it by the frame's time.
 */
#include "corvane/modules/ui_particles/UIParticle.h"

#include "engine/core/Time.h"

using namespace Engine;

namespace Corvane::UI::Particle {
namespace {

Vec2 DrawVelocity(const UIParticleSettings& settings, Vec2 direction) {
    if (settings.speed3d) return settings.speed3dValues.Random();
    const Vec2 turned = AngleAxis(settings.angle.Random(), Axis::Forward) * Vec3{direction, 0};
    return turned * settings.speed.Random();
}

// A share of 0 keeps the direction and 1 points it straight away from the centre: velocity (0, 10)
// at position (3, 0) then becomes (10, 0). At the centre itself there is no outward direction, so
// the velocity stays.
Vec2 BendOutwards(Vec2 velocity, Vec2 spawnPosition, float share) {
    if (SamePoint({spawnPosition, 0}, {})) return velocity;
    return Lerp(Normalised(velocity), Normalised(spawnPosition), Clamp01(share)) * Length(velocity);
}

}  // namespace

void UIParticle::Init(const UIParticleSettings& settings, float timeSpent, Vec2 spawnPosition,
                      Vec2 normalisedDirection) {
    m_settings = settings;
    SetSprite(settings.sprite);
    spawnTime = Time::Now() - timeSpent;
    lifetime = settings.lifetime.Random();
    velocity = BendOutwards(DrawVelocity(settings, normalisedDirection), spawnPosition, settings.spherizeDirection);

    startColor = settings.startDuoColor.RandomBetween();
    SetColor(startColor);
    ApplyGradient(0);
    angularVelocity = {0, 0, settings.rotationOverLifetime ? settings.angularSpeed.Random() : 0};

    // A particle that is 0.02 seconds late at 100 units per second starts 2 units along its path.
    SetAnchoredPosition(spawnPosition + velocity * timeSpent);
    startSize = Vec2{settings.startSize.Random()};
    SetSize(startSize);
}

bool UIParticle::Tick() {
    const auto seconds = static_cast<float>(Time::Now() - spawnTime);
    // Leaving here also keeps a lifetime of 0 from reaching the division below.
    if (lifetime <= seconds) return true;

    velocity.y -= m_settings->gravityModifier * Time::Delta();
    SetAnchoredPosition(AnchoredPosition() + velocity * Time::Delta());
    SetEulerAngles(EulerAngles() + angularVelocity * Time::Delta());

    const float age = seconds / lifetime;
    SetSize(startSize * m_settings->scaleCurve.Evaluate(age));
    ApplyGradient(age);
    return false;
}

void UIParticle::ApplyGradient(float age) const {
    if (!m_settings->colorOverLifetime) return;
    // The gradient multiplies the starting colour and not the current one, or its effect would
    // pile up from frame to frame.
    SetColor(Colour32::From(startColor.ToColour() * m_settings->colorOverLifetimeGradient.Evaluate(age)));
}

}  // namespace Corvane::UI::Particle
