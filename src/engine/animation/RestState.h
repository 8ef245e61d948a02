#pragma once

#include <array>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class MeshRenderer;
class RectTransform;

/// Stands between the tracks and an object that they drive, and remembers what each property is at rest.
/// There is one for each such object, so that a player never takes another's pose for the rest.
class RestState : public Component {
public:
    /// `key` is a track's value. `player` is the serial of the component that plays it.
    void Drive(Track::Property property, Vec4 key, std::uint64_t player);
    void Release(Track::Property property, std::uint64_t player);
    // For `Track::Prefetch` and `Track::PrefetchObject`.
    void Prefetch(Track::Property property) const {
        __builtin_prefetch(this);
        __builtin_prefetch(&m_slots[static_cast<std::size_t>(property)]);
    }
    void PrefetchObject() const { __builtin_prefetch(&Object()); }

private:
    struct Slot {
        Vec4 rest{};
        Vec4 written{};            ///< A property that no longer reads as this has been given a new rest.
        std::uint64_t player = 0;  ///< Who wrote last; 0 at rest.
    };

    struct TintedMesh {
        Ref<MeshRenderer> renderer;
        Colour ownTint;
    };

    /// Looks up what shows the property. This waits for its first use, when the object has been built whole.
    void FindParts(Track::Property property);
    Vec4 Read(Track::Property property) const;
    void Write(Track::Property property, Vec4 value);
    /// Of the graphic; without one, a factor of the meshes' own tints.
    Colour CurrentColour() const;
    void SetColour(Colour colour);

    // What a pose needs comes first, so that a crowd of limbs stays in the cache.
    Ref<RectTransform> m_rectangle;
    std::array<Slot, static_cast<std::size_t>(Track::Property::Active) + 1> m_slots;
    std::uint8_t m_partsFound = 0;  ///< A bit for each property.
    Ref<Graphic> m_graphic;
    Ref<CanvasGroup> m_group;
    std::vector<TintedMesh> m_meshes;
    Colour m_meshTint;
    float m_meshFlash = 0;
};

}  // namespace Engine
