/*
 * Applies animation keys on top of the value that each property has at rest, and puts that value
 * back when the player lets go. A slot for each property remembers the driving player, the rest
 * and what was last written; comparing the last with the present value shows whether other code
 * has changed it. Colour, alpha and flash go to a graphic, a canvas group or the meshes below the
 * object, which are looked up on first use.
 */
#include "engine/animation/RestState.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

using Property = Track::Property;

Vec4 Packed(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The constructor takes w first, while the packed form keeps it last.
Quat AsRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

/// What a key means for a property with that rest.
Vec4 Combined(Property property, Vec4 rest, Vec4 key) {
    switch (property) {
        case Property::Position: return rest + key;
        // The key holds Euler angles and turns the object about its own axes as they are at rest.
        case Property::Rotation: return Packed(AsRotation(rest) * FromEuler(Vec3(key)));
        // A factor could never make an object visible that rests at scale 0, so there the key is
        // the scale itself.
        case Property::Scale: return rest.x == 0 && rest.y == 0 ? key : rest * key;
        default: return key;
    }
}

}  // namespace

void RestState::Drive(Property property, Vec4 key, std::uint64_t player) {
    Slot& slot = m_slots[static_cast<std::size_t>(property)];
    // Player 0 means that nobody drives the property, so real ids must not be 0.
    if (slot.player == 0) FindParts(property);
    const Vec4 current = Read(property);
    // With a rest of 10 and a key of 2, 12 is written. If other code then moves the object to 20,
    // that becomes the rest and the next result is 22.
    if (slot.player == 0 || current != slot.written) slot.rest = current;
    slot.player = player;
    const Vec4 value = Combined(property, slot.rest, key);
    if (value != current) Write(property, value);
    // Read back, since Write drops parts that the property does not hold, such as a colour's
    // fourth number. Comparing with the key's value would then look like a change from outside.
    slot.written = Read(property);
}

void RestState::Release(Property property, std::uint64_t player) {
    Slot& slot = m_slots[static_cast<std::size_t>(property)];
    // Another player has taken over since, and the property is now its to release.
    if (slot.player != player) return;
    slot.player = 0;
    // A value that other code has set in the meantime is left alone.
    if (Read(property) == slot.written) Write(property, slot.rest);
}

void RestState::FindParts(Property property) {
    const unsigned bit = 1U << static_cast<unsigned>(property);
    // Each property searches once, so parts that are added later are not found.
    if ((std::exchange(m_partsFound, m_partsFound | bit) & bit) != 0) return;

    m_rectangle = Object().Get<RectTransform>();
    if (property != Property::Colour && property != Property::Alpha && property != Property::Flash) return;
    m_graphic = Object().Get<Graphic>();
    if (property == Property::Alpha && m_rectangle) {
        // Without a graphic a group is added to carry the alpha. With one, a group is used only if
        // it is there already, and otherwise the graphic's own alpha changes.
        m_group = m_graphic ? Object().Get<CanvasGroup>() : Object().GetOrAdd<CanvasGroup>();
    }
    // Colour, alpha and flash share this list; filling it again would list each mesh twice.
    if (!m_meshes.empty()) return;
    for (const auto& renderer : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        m_meshes.push_back({renderer, renderer->tint});
    }
}

Vec4 RestState::Read(Property property) const {
    switch (property) {
        case Property::Position:
            return m_rectangle ? Vec4(m_rectangle->AnchoredPosition(), 0, 0) : Vec4(Object().LocalPosition(), 0);
        case Property::Rotation: return Packed(Object().LocalRotation());
        case Property::Scale: return {Object().LocalScale(), 0};
        case Property::Colour: return {CurrentColour().r, CurrentColour().g, CurrentColour().b, 0};
        case Property::Alpha: return Vec4(m_group ? m_group->alpha : CurrentColour().a);
        case Property::Flash: return Vec4(m_meshFlash);
        case Property::Active: return Vec4(Object().IsActive() ? 1.0F : 0.0F);
    }
    return {};
}

void RestState::Write(Property property, Vec4 value) {
    switch (property) {
        case Property::Position:
            return m_rectangle ? m_rectangle->SetAnchoredPosition(Vec2(value)) : Object().SetLocalPosition(Vec3(value));
        case Property::Rotation: return Object().SetLocalRotation(AsRotation(value));
        case Property::Scale: return Object().SetLocalScale(Vec3(value));
        // Colour keeps the present alpha, and alpha below keeps the colour, so that the two can be
        // driven independently.
        case Property::Colour: return SetColour({value.x, value.y, value.z, CurrentColour().a});
        case Property::Alpha:
            if (!m_group) return SetColour(CurrentColour().WithAlpha(value.x));
            m_group->alpha = value.x;
            return;
        case Property::Flash:
            m_meshFlash = value.x;
            for (const TintedMesh& mesh : m_meshes) {
                if (mesh.renderer) mesh.renderer->flash = m_meshFlash;
            }
            return;
        case Property::Active: return Object().SetActive(value.x > 0);
    }
}

// The meshes may differ in tint, so the common factor is remembered instead of being read from
// them.
Colour RestState::CurrentColour() const { return m_graphic ? m_graphic->colour : m_meshTint; }

void RestState::SetColour(Colour colour) {
    if (m_graphic) {
        m_graphic->colour = colour;
        return;
    }
    const bool wasUntinted = std::exchange(m_meshTint, colour) == Colours::White;
    for (TintedMesh& mesh : m_meshes) {
        if (!mesh.renderer) continue;
        // A mesh's own tint is read only when leaving white, as otherwise it already contains the
        // factor. An own 0.5 under a factor of 0.4 shows 0.2, and is 0.5 again at white.
        if (wasUntinted) mesh.ownTint = mesh.renderer->tint;
        mesh.renderer->tint = mesh.ownTint * colour;
    }
}

}  // namespace Engine
