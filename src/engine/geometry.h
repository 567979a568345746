#pragma once

#include <cstdint>

namespace peakhaven {

// Positions and sizes are in design units of the 480 by 320 surface unless a name says pixels.
inline constexpr double designWidth = 480;
inline constexpr double designHeight = 320;

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle placed by its top-left corner, as touch areas are written.
struct Area {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= left && p.x <= left + width && p.y >= top && p.y <= top + height;
    }
    friend bool operator==(const Area&, const Area&) = default;
};

// Red, green and blue from 0 to 255.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

}  // namespace peakhaven
