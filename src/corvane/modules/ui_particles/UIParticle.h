#pragma once

#include "corvane/modules/ui_particles/UIParticleSettings.h"
#include "engine/ui/Image.h"

namespace Corvane::UI::Particle {

/// One sprite that flies across a canvas. Whoever sends it out calls `Tick` every frame.
class UIParticle : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;

    /// `timeSpent` is the part of its life that is over already, for one that was due between two frames.
    void Init(const UIParticleSettings& settings, float timeSpent, Engine::Vec2 spawnPosition,
              Engine::Vec2 normalisedDirection);
    /// True, with nothing changed, once its life is over.
    bool Tick();

    Engine::Ref<const UIParticleSettings> Settings() const { return m_settings; }

    bool IsActive() const { return Object().IsActive(); }
    void SetIsActive(bool active) const { Object().SetActive(active); }
    const Engine::Sprite& Sprite() const { return image->sprite; }
    void SetSprite(Engine::Sprite sprite) const { image->sprite = std::move(sprite); }
    Engine::Vec2 Size() const { return image->Rectangle().SizeDelta(); }
    void SetSize(Engine::Vec2 size) const { image->Rectangle().SetSizeDelta(size); }
    Engine::Vec2 AnchoredPosition() const { return image->Rectangle().AnchoredPosition(); }
    void SetAnchoredPosition(Engine::Vec2 position) const { image->Rectangle().SetAnchoredPosition(position); }
    Engine::Vec3 EulerAngles() const { return Engine::ToEuler(image->Object().Rotation()); }
    void SetEulerAngles(Engine::Vec3 degrees) const { image->Object().SetRotation(Engine::FromEuler(degrees)); }
    Engine::Colour32 Color() const { return Engine::Colour32::From(image->colour); }
    void SetColor(Engine::Colour32 colour) const { image->colour = colour.ToColour(); }

private:
    /// `age` runs from 0 to 1 over its life.
    void ApplyGradient(float age) const;

    Engine::Ref<const UIParticleSettings> m_settings;
    double spawnTime = 0;
    float lifetime = 0;
    Engine::Colour32 startColor;
    Engine::Vec2 startSize{};
    Engine::Vec2 velocity{};
    Engine::Vec3 angularVelocity{};  ///< Degrees per second.
};

}  // namespace Corvane::UI::Particle
