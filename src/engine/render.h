#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/assets.h"
#include "engine/backend.h"
#include "engine/bitmap.h"
#include "engine/canvas.h"
#include "engine/display.h"

namespace peakhaven {

// Draws the display tree onto a canvas. The 480 by 320 design surface is stretched over the whole canvas, each
// axis on its own, so nothing is letterboxed. Pictures are decoded when they are first drawn; texts are
// rasterised at the screen's resolution and kept while their words and style stay as they were.
class Renderer {
public:
    Renderer(Assets& assets, ImageDecoder& decoder, TextRasterizer& text)
        : assets_(assets), decoder_(decoder), text_(text) {}

    void render(const Display& display, Canvas& canvas);

    // Pixels a design unit on each axis of a canvas.
    [[nodiscard]] static std::pair<double, double> scaleOf(const Canvas& canvas);

private:
    struct CachedText {
        std::uint64_t revision = 0;
        std::string text;
        TextStyle style;
        double scale = 0;
        Bitmap bitmap;
        bool used = false;
    };

    void drawImage(const NodeData& node, const Transform& toCanvas, Canvas& canvas, const Paint& paint);
    void drawText(const NodeData& node, const Transform& toCanvas, Canvas& canvas, const Paint& paint, double scale);

    Assets& assets_;
    ImageDecoder& decoder_;
    TextRasterizer& text_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, CachedText> texts_;  // by node index and generation
};

// One frame with nothing kept between frames, for tools and tests.
void render(const Display& display, Canvas& canvas, Assets& assets, ImageDecoder& decoder, TextRasterizer& text);

}  // namespace peakhaven
