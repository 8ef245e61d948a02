#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class RestState;
class SceneObject;

/// One property of one object, key-framed over seconds. Animators and cues are lists of these:
///
///     Track::Scale(panel, {{0, 0.6F}, {0.25F, 1, Easing::Overshoot}})
///     Track::Turn(leg, Axis::Right, Swing(30, 0.8F))
///     Track::Fade(label, {{0, 1}, {0.3F, 0}}).After(0.5F)
///
/// Poses are relative to the object's rest: wherever content or code last put it. A track holds its first
/// and last values outside its keys, so a list needs only one for each property of an object.
class Track {
public:
    enum class Property : std::uint8_t { Position, Rotation, Scale, Colour, Alpha, Flash, Active };

    /// An offset in the parent's space; for a UI object, in canvas units from its anchored position.
    static Track Move(SceneObject& target, const Keyframes<Vec3>& offset);
    static Track Move(SceneObject& target, Vec3 axis, const Curve& distance);
    /// Euler degrees about the object's own axes. A UI object turns about `Axis::Forward`.
    static Track Turn(SceneObject& target, const Keyframes<Vec3>& degrees);
    static Track Turn(SceneObject& target, Vec3 axis, const Curve& degrees);
    /// A factor of the rest scale. An object that rests at scale 0 is hidden there, and grows to the factor itself.
    static Track Scale(SceneObject& target, const Curve& factor);
    static Track Stretch(SceneObject& target, const Keyframes<Vec3>& factors);

    /// The colour of a UI object's graphic, or the tint of all meshes in a 3D object's tree. Alpha is left alone.
    static Track Tint(SceneObject& target, const Gradient& colour);
    /// The opacity of a UI object (its canvas group, else its graphic, else a new group), or of all meshes in a tree.
    static Track Fade(SceneObject& target, const Curve& alpha);
    /// How far all meshes in the tree are washed out to white, from 0 to 1.
    static Track Flash(SceneObject& target, const Curve& amount);
    /// The object is active only between the two times. It must not hold the track's own player.
    static Track Show(SceneObject& target, float from = 0, float until = Forever);
    /// The object is inactive only between the two times.
    static Track Hide(SceneObject& target, float from = 0, float until = Forever);

    /// The same track, beginning that much later.
    Track After(float seconds) const;
    /// The time of the last key.
    float Duration() const { return m_keys->Duration(); }
    Property Drives() const { return m_property; }

    // For the players. A target that has been destroyed is skipped.
    void Apply(float time, const Component& player) const;
    /// Asks the memory for what `Apply` reads: the first call for the target's own lines, the second for its
    /// object's. A crowd's limbs lie all over memory, and fetching them all at once waits for one of them.
    void Prefetch() const;
    void PrefetchObject() const;
    /// Puts the property back to rest, unless another player or code has set it since.
    void Release(const Component& player) const;

private:
    using Keys = Keyframes<Vec4>;

    static constexpr float Forever = std::numeric_limits<float>::infinity();

    Track(SceneObject& target, Property property, Keys keys);

    /// Tracks with equal keys share one immutable copy of them, so that a crowd built from one template reads
    /// the same few bytes each frame instead of a copy for each member.
    static std::shared_ptr<const Keys> Shared(Keys keys);

    Ref<RestState> m_target;
    std::shared_ptr<const Keys> m_keys;
    Property m_property;
};

// The usual shapes of a curve.

/// One smooth wave about 0: up to `amplitude`, down to its opposite and back. It loops without a seam.
Curve Swing(float amplitude, float seconds);
/// From `rest` out to `peak` and back, `count` times in all of `seconds`.
Curve Pulse(float rest, float peak, float seconds, int count = 1);
/// A wave of `count` swings that dies away.
Curve Shake(float amplitude, float seconds, int count = 3);
Curve Ramp(float from, float to, float seconds, Easing easing = Easing::Linear);

}  // namespace Engine
