/*
 * Keeps a colour as floats for arithmetic and as four bytes for storage, with `From` and
 * `ToColour` between them. The float operators work on alpha like any other channel and do not
 * clamp, so sums may leave the range from 0 to 1. `From` brings them back into it.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour as it is displayed (sRGB), each channel from 0 to 1. Alpha is not premultiplied.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Colour operator+(Colour o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Colour operator-(Colour o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Colour operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Colour&) const = default;
};

/// An opaque colour from 0xRRGGBB.
constexpr Colour Rgb(std::uint32_t hex) {
    // The green of 0xFF8000 is 0x80, so 128 / 255 = 0.502. Bits above the lowest 24 are ignored.
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

namespace Colours {
inline constexpr Colour White{1, 1, 1, 1};
inline constexpr Colour Black{0, 0, 0, 1};
inline constexpr Colour Clear{0, 0, 0, 0};
}  // namespace Colours

/// A colour in four bytes, for vertices and pixels.
struct Colour32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Colour32 From(Colour c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    constexpr Colour ToColour() const { return {ToUnit(r), ToUnit(g), ToUnit(b), ToUnit(a)}; }
    constexpr bool operator==(const Colour32&) const = default;

private:
    static constexpr float ToUnit(std::uint8_t byte) { return static_cast<float>(byte) / 255; }
    static constexpr std::uint8_t ToByte(float unit) {
        // Counts in half steps to round to the nearest byte: 0.5 gives 255 halves, then 256 / 2 =
        // 128. A NaN fails the first test and becomes 0.
        const int halves = unit > 0 ? (unit < 1 ? static_cast<int>(unit * 510) : 510) : 0;
        return static_cast<std::uint8_t>((halves + 1) / 2);
    }
};

}  // namespace Engine
