#include "engine/render.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace peakhaven {

namespace {

constexpr Color missingColor{255, 0, 255};
// At or below it a node is not drawn, though it still takes touches. The margin keeps a product such as
// 0.1 times 0.1 on the side it is meant to be.
constexpr double invisibleAlpha = 0.01 + 1e-9;

// A line as a thin rectangle in a frame turned along it.
void drawLine(Canvas& canvas, Point from, Point to, double width, const Transform& toCanvas, Color color) {
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    if (length <= 0) return;
    const Transform along{dx / length, dy / length, -dy / length, dx / length, from.x, from.y};
    canvas.fillRect({0, -width / 2, length, width}, along.then(toCanvas), color);
}

// Where a picture is missing or broken, a magenta frame crossed from corner to corner shows its place and size.
void drawMissingPicture(Canvas& canvas, const Area& box, const Transform& toCanvas) {
    constexpr double line = 1;
    const Area inside{box.left + line / 2, box.top + line / 2, box.width - line, box.height - line};
    canvas.strokeRect(inside, line, toCanvas, missingColor);
    const double right = box.left + box.width, bottom = box.top + box.height;
    drawLine(canvas, {box.left, box.top}, {right, bottom}, line, toCanvas, missingColor);
    drawLine(canvas, {right, box.top}, {box.left, bottom}, line, toCanvas, missingColor);
}

// Whether a box of a frame, placed on the canvas, reaches into it at all.
bool reaches(const Area& box, const Transform& toCanvas, const Canvas& canvas) {
    double left = std::numeric_limits<double>::infinity(), top = left, right = -left, bottom = -left;
    for (const Point corner :
         {Point{box.left, box.top}, Point{box.left + box.width, box.top}, Point{box.left, box.top + box.height},
          Point{box.left + box.width, box.top + box.height}}) {
        const Point p = toCanvas.apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right > 0 && bottom > 0 && left < canvas.width() && top < canvas.height();
}

struct Level {
    Transform toCanvas;
    double alpha = 1;
    bool drawn = true;
};

}  // namespace

std::pair<double, double> Renderer::scaleOf(const Canvas& canvas) {
    return {canvas.width() / designWidth, canvas.height() / designHeight};
}

void Renderer::render(const Display& display, Canvas& canvas) {
    const auto [sx, sy] = scaleOf(canvas);
    // The sharper axis decides: a picture or text made for it is shrunk a little on the other.
    const double scale = std::max(sx, sy);
    assets_.setScale(scale);
    canvas.clear(black);
    for (auto& [id, cached] : texts_) cached.used = false;

    const Transform designToCanvas{sx, 0, 0, sy, 0, 0};
    std::vector<Level> levels;  // the groups above the node being visited, by depth
    display.walk([&](const NodeData& node, int depth) {
        levels.resize(static_cast<std::size_t>(depth));
        const Level parent = depth > 0 ? levels.back() : Level{designToCanvas, 1, true};
        Level& level = levels.emplace_back();
        level.alpha = parent.alpha * node.alpha;
        level.drawn = parent.drawn && node.visible && level.alpha > invisibleAlpha;
        if (!level.drawn) return;
        level.toCanvas = localTransform(node).then(parent.toCanvas);
        if (node.kind == NodeKind::group || node.width <= 0 || node.height <= 0) return;

        const Paint paint{.alpha = level.alpha, .tint = white, .blend = node.blend};
        const Area box = localBox(node);
        // What lies wholly off the canvas is not seen, so its picture is not decoded either.
        const double reach = node.stroke ? node.strokeWidth / 2 : 0;
        const Area inked{box.left - reach, box.top - reach, box.width + 2 * reach, box.height + 2 * reach};
        if (node.kind != NodeKind::text && !reaches(inked, level.toCanvas, canvas)) return;
        switch (node.kind) {
            case NodeKind::image:
                drawImage(node, level.toCanvas, canvas, paint);
                break;
            case NodeKind::rect:
                if (node.filled) canvas.fillRect(box, level.toCanvas, node.tint, paint);
                if (node.stroke) canvas.strokeRect(box, node.strokeWidth, level.toCanvas, *node.stroke, paint);
                break;
            case NodeKind::circle:
                if (node.filled) canvas.fillEllipse(box, level.toCanvas, node.tint, paint);
                if (node.stroke) canvas.strokeEllipse(box, node.strokeWidth, level.toCanvas, *node.stroke, paint);
                break;
            case NodeKind::text:
                drawText(node, level.toCanvas, canvas, paint, scale);
                break;
            case NodeKind::group:
                break;
        }
    });
    std::erase_if(texts_, [](const auto& entry) { return !entry.second.used; });
}

void Renderer::drawImage(const NodeData& node, const Transform& toCanvas, Canvas& canvas, const Paint& paint) {
    const Area box = localBox(node);
    const Bitmap* picture = node.path.empty() ? nullptr : assets_.picture(node.path, decoder_);
    if (picture == nullptr || picture->empty()) {
        drawMissingPicture(canvas, box, toCanvas);
        return;
    }
    // The picture is fitted to the node's box, whatever its pixel size.
    const Transform fit{box.width / picture->width, 0, 0, box.height / picture->height, box.left, box.top};
    canvas.draw(*picture, fit.then(toCanvas), {.alpha = paint.alpha, .tint = node.tint, .blend = paint.blend});
}

void Renderer::drawText(const NodeData& node, const Transform& toCanvas, Canvas& canvas, const Paint& paint,
                        double scale) {
    if (node.text.empty()) return;
    CachedText& cached = texts_[{node.self.index, node.self.generation}];
    // A text that only moves, turns or fades keeps its raster.
    const auto sameStyle = [](const TextStyle& a, const TextStyle& b) {
        return a.font == b.font && a.size == b.size && a.width == b.width && a.align == b.align && a.color == b.color;
    };
    const bool same =
        cached.revision == node.revision || (cached.text == node.text && sameStyle(cached.style, node.style));
    if (cached.bitmap.empty() || !same || cached.scale != scale) {
        cached.bitmap = text_.rasterize(node.text, node.style, scale);
        cached.text = node.text;
        cached.style = node.style;
        cached.scale = scale;
    }
    cached.revision = node.revision;
    cached.used = true;
    const Bitmap& bitmap = cached.bitmap;
    if (bitmap.empty()) return;

    const Area box = localBox(node);
    const double width = bitmap.width / scale;
    double left = box.left;
    if (node.style.align == Align::centre) left += (box.width - width) / 2;
    if (node.style.align == Align::right) left += box.width - width;
    Transform place = Transform{1 / scale, 0, 0, 1 / scale, left, box.top}.then(toCanvas);
    // Glyphs drawn pixel for pixel stay as sharp as they were rasterised.
    if (std::abs(place.a - 1) < 1e-6 && std::abs(place.d - 1) < 1e-6 && std::abs(place.b) < 1e-9 &&
        std::abs(place.c) < 1e-9) {
        place.tx = std::round(place.tx);
        place.ty = std::round(place.ty);
    }
    canvas.draw(bitmap, place, paint);
}

void render(const Display& display, Canvas& canvas, Assets& assets, ImageDecoder& decoder, TextRasterizer& text) {
    Renderer renderer(assets, decoder, text);
    renderer.render(display, canvas);
}

}  // namespace peakhaven
