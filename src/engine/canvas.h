#pragma once

#include <cstdint>
#include <vector>

#include "engine/bitmap.h"
#include "engine/display.h"
#include "engine/geometry.h"

namespace peakhaven {

// One pixel's channels, premultiplied as the Bitmap keeps them.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

[[nodiscard]] constexpr std::uint32_t packPixel(Rgba p) {
    return static_cast<std::uint32_t>(p.r) | static_cast<std::uint32_t>(p.g) << 8 |
           static_cast<std::uint32_t>(p.b) << 16 | static_cast<std::uint32_t>(p.a) << 24;
}
[[nodiscard]] constexpr Rgba unpackPixel(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p >> 16),
            static_cast<std::uint8_t>(p >> 24)};
}
// A straight colour at an opacity from 0 to 1, premultiplied.
[[nodiscard]] std::uint32_t premultiplied(Color color, double alpha = 1);

// How a drawing meets what is already there.
struct Paint {
    double alpha = 1;    // 0 to 1
    Color tint = white;  // multiplies the colours drawn
    Blend blend = Blend::normal;
};

// A software compositor into premultiplied pixels. Every drawing takes the transform of its own frame (a
// picture's pixels, a shape's units) onto canvas pixels, and is clipped to the canvas. Canvas pixel (x, y) is
// the square from (x, y) to (x + 1, y + 1); an edge covers a pixel by the part of it that lies inside, so edges
// are smooth at any angle.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height) { resize(width, height); }

    // A new size leaves the canvas transparent.
    void resize(int width, int height);
    [[nodiscard]] int width() const { return target_.width; }
    [[nodiscard]] int height() const { return target_.height; }
    [[nodiscard]] const Bitmap& bitmap() const { return target_; }
    [[nodiscard]] Rgba pixel(int x, int y) const;

    void clear(Color color = black, double alpha = 1);

    // Sampled bilinearly; a picture shrunk to half or less is first reduced by boxes of pixels, so that no pixel
    // of it is skipped. Rows with nothing in them cost next to nothing.
    void draw(const Bitmap& picture, const Transform& toCanvas, const Paint& paint = {});

    void fillRect(const Area& box, const Transform& toCanvas, Color color, const Paint& paint = {});
    void fillEllipse(const Area& box, const Transform& toCanvas, Color color, const Paint& paint = {});
    // Strokes are `width` units of the frame wide, centred on the outline.
    void strokeRect(const Area& box, double width, const Transform& toCanvas, Color color, const Paint& paint = {});
    void strokeEllipse(const Area& box, double width, const Transform& toCanvas, Color color, const Paint& paint = {});

private:
    enum class Shape : std::uint8_t { rect, ellipse };

    void fillShape(Shape shape, const Area& outer, const Area* inner, const Transform& toCanvas, Color color,
                   const Paint& paint);
    void fillUprightRect(const Area& outer, const Area* inner, const Transform& toCanvas, Color color,
                         const Paint& paint);
    void drawCopy(const Bitmap& picture, int left, int top, const Paint& paint);
    void drawAxisAligned(const Bitmap& picture, const Transform& toCanvas, const Paint& paint);
    void drawTurned(const Bitmap& picture, const Transform& toCanvas, const Paint& paint);
    // Tints and blends the pixels [begin, end) of row y, sampled into row_, onto the canvas.
    void finishRow(int y, int begin, int end, const Paint& paint);

    Bitmap target_;
    std::vector<std::uint32_t> row_;  // one row of source pixels, modulated, before blending
};

}  // namespace peakhaven
