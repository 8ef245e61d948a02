/*
 * Names the colours that models are painted with, and mixes lighter and darker shades of them.
 * Everything is constexpr, so shades can be worked out at compile time, and the mixing functions
 * lean on White and Ink as their two ends.
 */
#pragma once

#include "engine/core/Colour.h"

/// The paint box of the whole game: bright and saturated, with darks that lean to violet rather than to grey.
namespace Content::Palette {

using Engine::Colour;
using Engine::Rgb;

// Lighter mixes towards this colour, and Eyes take it as their default.
inline constexpr Colour White = Rgb(0xFFFFFF);
inline constexpr Colour Cream = Rgb(0xFFF3D6);
inline constexpr Colour Bone = Rgb(0xEFE3C2);
inline constexpr Colour Silver = Rgb(0xD5DEEA);
inline constexpr Colour Stone = Rgb(0xA9B2C6);
inline constexpr Colour Steel = Rgb(0x7C8AA8);
inline constexpr Colour Slate = Rgb(0x515B7D);
inline constexpr Colour Charcoal = Rgb(0x343853);
// Darker mixes towards this colour. It is also the colour of the ink line and of the default
// pupil, so a change here shows in all three.
inline constexpr Colour Ink = Rgb(0x1D1B35);

inline constexpr Colour Crimson = Rgb(0xC22547);
inline constexpr Colour Red = Rgb(0xF5423F);
inline constexpr Colour Coral = Rgb(0xFF7A62);
inline constexpr Colour Flame = Rgb(0xFF6A1F);
inline constexpr Colour Orange = Rgb(0xFF9A26);
inline constexpr Colour Gold = Rgb(0xFFC52E);
inline constexpr Colour Yellow = Rgb(0xFFE648);
inline constexpr Colour Lime = Rgb(0xA6E63A);
inline constexpr Colour Grass = Rgb(0x6FD043);
inline constexpr Colour Green = Rgb(0x36B552);
inline constexpr Colour Pine = Rgb(0x1C8659);
inline constexpr Colour Mint = Rgb(0x7DF0BE);
inline constexpr Colour Teal = Rgb(0x19B9AE);
inline constexpr Colour Cyan = Rgb(0x42E3F5);
inline constexpr Colour Ice = Rgb(0xC2F2FF);
inline constexpr Colour Sky = Rgb(0x5CC2FF);
inline constexpr Colour Water = Rgb(0x2DB4EE);
inline constexpr Colour Blue = Rgb(0x3380F5);
inline constexpr Colour Navy = Rgb(0x28429B);
inline constexpr Colour Lilac = Rgb(0xC6A2FF);
inline constexpr Colour Purple = Rgb(0x9552EB);
inline constexpr Colour Plum = Rgb(0x5E2E97);
inline constexpr Colour Magenta = Rgb(0xE947BE);
inline constexpr Colour Pink = Rgb(0xFF92BE);

inline constexpr Colour Skin = Rgb(0xFFCDA1);
inline constexpr Colour Sand = Rgb(0xF7DA92);
inline constexpr Colour Tan = Rgb(0xDCA765);
inline constexpr Colour Wood = Rgb(0xB5743C);
inline constexpr Colour Earth = Rgb(0x935C3B);
inline constexpr Colour Bark = Rgb(0x653E2F);

/// `share` runs from 0, unchanged, to 1. Both keep the alpha.
constexpr Colour Lighter(Colour colour, float share = 0.3F) {
    // White takes on the colour's alpha first, so the alpha difference is zero. A channel of 0.2
    // against white's 1 becomes 0.2 + 0.8 * 0.3 = 0.44.
    return colour + (White.WithAlpha(colour.a) - colour) * share;
}
constexpr Colour Darker(Colour colour, float share = 0.3F) {
    // A share of 1 ends at Ink and not at black, which keeps the violet in dark shades.
    return colour + (Ink.WithAlpha(colour.a) - colour) * share;
}

}  // namespace Content::Palette
