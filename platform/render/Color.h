// Colours: RGBA in floats (0..1) for art and tints, and the 8-bit form the draw list carries.
#pragma once

#include <cstdint>

namespace ruvo {

/// Straight (not premultiplied) RGBA, each channel 0..1; values outside are clamped when the
/// colour reaches the draw list.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    /// An opaque colour from 0xRRGGBB, the way designers pick them.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
                static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// Channel by channel: a tint multiplies the colours of the art it is applied to.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

/// One byte per channel, straight alpha: the colour of draw-list vertices and texts.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

/// Each channel clamped to 0..1 and rounded to the nearest of 0..255; NaN reads as 0.
Rgba8 ToRgba8(Color color);

}  // namespace ruvo
