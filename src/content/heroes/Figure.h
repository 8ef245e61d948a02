#pragma once

// The one body that all heroes share: a big head on a small torso, about 6 tall. A hero adds hair, a hat and a
// weapon to it. The levels are promotions: 2 brings silver armour and a cape, 3 gold and a longer cape.

#include "content/kit/Shapes.h"

namespace Content {

inline constexpr int HeroLevels = 3;

/// The one of the three values that belongs to a model level.
template <class T>
constexpr T ByLevel(int level, T first, T second, T third) {
    return level == 1 ? first : (level == 2 ? second : third);
}

/// Steel, silver or gold.
Colour Metal(int level);

struct Outfit {
    Colour cloth;
    Colour cape;
    Colour hair;
    Colour iris;
    Colour skin = Palette::Skin;
    Colour gloves = Palette::Bark;  ///< And boots.
    float frown = 12;               ///< The brows' slant in degrees.
    float girth = 1;                ///< A factor of the torso's width.
};

/// What a hero has of its own at one level. All but `head` are measured from the feet.
struct Gear {
    Shapes head;  ///< About the head's centre.
    Shapes body;
    Shapes weapon;   ///< With the arm or arms that hold it. It swings about the right shoulder.
    Shapes missile;  ///< Moves with the weapon, and is gone for a moment after a shot.
};

namespace Figure {

inline constexpr Vec3 Neck{0, 2.7F, 0};
inline constexpr Vec3 HeadCentre{0, 4.05F, 0};
inline constexpr Vec3 Shoulder{0.95F, 2.25F, 0};  ///< The right one.

// Measured from the feet.

Shapes Torso(const Outfit& outfit, int level);
/// None at level 1.
Shapes Cape(const Outfit& outfit, int level);
Shapes RightArm(const Outfit& outfit, Vec3 hand);
Shapes LeftArm(const Outfit& outfit, Vec3 hand = {-1.6F, 1.45F, 0.35F});
/// A collar, a ruff or a scarf.
Shapes Collar(Colour colour);

// Measured from the head's centre.

/// With the face, and hair at the back.
Shapes Head(const Outfit& outfit);
/// Sticks a shape that faces +z onto the head, so many degrees to the right of the nose and above it.
Shapes OnHead(float right, float up, Shapes shape);
/// Locks of hair over the forehead.
Shapes Fringe(Colour hair);
/// Puts on a hat that was modelled with its band, 3.5 wide, on y = 0.
Shapes Worn(Shapes hat);
/// For `Worn`: a cap that covers the top of the head, and the band round it.
Shapes Cap(Colour colour, float height = 1.5F);
Shapes Band(Colour colour, float height = 0.45F);
/// A golden ring with points, with its lower edge on y = 0.
Shapes Crown(float width, Colour jewel);
/// A feathered wing that spreads towards +x and up, 1 long.
Shapes Wing(Colour colour);

/// Lays a shape that was modelled along +y along +z, with its origin at `at`.
Shapes Aimed(Vec3 at, Shapes shape);

}  // namespace Figure
}  // namespace Content
