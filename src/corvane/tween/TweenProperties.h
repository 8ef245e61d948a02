/*
 * Pairs a static read with a static write for one value of an object or UI component, so that a
 * tween can take the value as a template argument. The structs hold no state; the owner comes with
 * each call. `UITweenCases.h` passes four of them to `PropertyTween`.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

/// The values that the tween factories and the glides change.
namespace Corvane::TweenProperties {

template <class TOwner, class TValue>
struct Property {
    using Owner = TOwner;
    using Value = TValue;
};

struct WorldPosition : Property<Engine::SceneObject, Engine::Vec3> {
    static Value Get(const Owner& object) { return object.Position(); }
    static void Set(Owner& object, Value value) { object.SetPosition(value); }
};

struct LocalScale : Property<Engine::SceneObject, Engine::Vec3> {
    static Value Get(const Owner& object) { return object.LocalScale(); }
    static void Set(Owner& object, Value value) { object.SetLocalScale(value); }
};

// Goes through a rotation both ways, so the angles read may differ from those set: angles a full
// turn apart are the same rotation.
struct EulerAngles : Property<Engine::SceneObject, Engine::Vec3> {
    static Value Get(const Owner& object) { return Engine::ToEuler(object.Rotation()); }
    static void Set(Owner& object, Value value) { object.SetRotation(Engine::FromEuler(value)); }
};

/// With the object's local z as its third part.
struct AnchoredPosition : Property<Engine::RectTransform, Engine::Vec3> {
    static Value Get(const Owner& rect) { return {rect.AnchoredPosition(), rect.Object().LocalPosition().z}; }
    static void Set(Owner& rect, Value value) {
        // Replaces z alone: local (5, 6, 7) with value (1, 2, 3) becomes (5, 6, 3). The next line
        // then places x and y by the anchor.
        rect.Object().SetLocalPosition({Engine::Vec2(rect.Object().LocalPosition()), value.z});
        rect.SetAnchoredPosition(value);
    }
};

struct GroupAlpha : Property<Engine::CanvasGroup, float> {
    static Value Get(const Owner& group) { return group.alpha; }
    static void Set(Owner& group, Value value) { group.alpha = value; }
};

struct GraphicAlpha : Property<Engine::Graphic, float> {
    static Value Get(const Owner& graphic) { return graphic.colour.a; }
    static void Set(Owner& graphic, Value value) { graphic.colour.a = value; }
};

// Writes alpha as well, so beside `GraphicAlpha` on one graphic the last to set wins.
struct GraphicColour : Property<Engine::Graphic, Engine::Colour> {
    static Value Get(const Owner& graphic) { return graphic.colour; }
    static void Set(Owner& graphic, Value value) { graphic.colour = value; }
};

}  // namespace Corvane::TweenProperties
