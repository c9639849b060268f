#pragma once

#include <cstdint>

namespace engine {

/// Eight bits a channel, with straight alpha.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// Channels from 0 to 1, with straight alpha.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr ColorF of(Color color)
    {
        constexpr float full = 255;
        return {float(color.r) / full, float(color.g) / full, float(color.b) / full, float(color.a) / full};
    }

    constexpr ColorF operator*(const ColorF& other) const
    {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const ColorF&) const = default;
};

namespace colors {
constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};
constexpr Color transparent{0, 0, 0, 0};
} // namespace colors

} // namespace engine
