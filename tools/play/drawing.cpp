/*
 * Supplies the SDL text and picture code and turns the current display into a PNG. writeShot
 * renders into a canvas of the setup's pixel size and, on request, strokes the touch outlines over
 * the finished picture. No frame is stepped, so the shot shows the game as it stands.
 */
#include "play/drawing.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/canvas.h"
#include "engine/render.h"
#include "engine/sdl/image.h"
#include "engine/sdl/text.h"
#include "play/look.h"

namespace peakhaven::play {

namespace {

constexpr Color touchColor{255, 0, 0};
constexpr Color tapColor{255, 255, 0};

// Outlines the box (or the ellipse) of every node that takes touches, turned as the node is, one pixel wide.
void outlineAreas(Game& game, Canvas& canvas) {
    const auto [sx, sy] = Renderer::scaleOf(canvas);
    const Transform designToCanvas{sx, 0, 0, sy, 0, 0};
    const Engine& engine = game.engine();
    engine.display.walk([&](const NodeData& node, int) {
        if (!takesTouchesNow(engine.input, node) || node.width <= 0 || node.height <= 0) return;
        const Transform toCanvas = screenTransform(engine.display, node).then(designToCanvas);
        // The root of the area scale gives one figure even for an uneven stretch: 2 by 2 gives 2,
        // so a pixel is 0.5 of the node's own units. A node scaled to nothing gives 0 and is
        // skipped before the division.
        const double pixelsPerUnit = std::sqrt(std::abs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
        if (pixelsPerUnit <= 0) return;
        const double pixel = 1 / pixelsPerUnit;
        const auto stroke = [&](Area box, Color color) {
            if (node.kind == NodeKind::circle) {
                canvas.strokeEllipse(box, pixel, toCanvas, color);
            } else {
                canvas.strokeRect(box, pixel, toCanvas, color);
            }
        };
        Area box = localBox(node);
        // The frame lies just inside the box; one that takes both gets red outside yellow.
        box = {box.left + pixel / 2, box.top + pixel / 2, box.width - pixel, box.height - pixel};
        if (node.onTouch) {
            stroke(box, touchColor);
            // One pixel further in on each side, so the yellow frame lies against the red one
            // without covering it.
            box = {box.left + pixel, box.top + pixel, box.width - 2 * pixel, box.height - 2 * pixel};
        }
        // Two insets can use up a tiny box: one that was a pixel wide is now minus two.
        if (node.onTap && box.width > 0 && box.height > 0) stroke(box, tapColor);
    });
}

}  // namespace

std::unique_ptr<TextRasterizer> makeText(const std::filesystem::path& assets, std::string_view language) {
    auto text = std::make_unique<SdlText>(assets);
    if (!language.empty()) text->setLanguage(language);
    return text;
}

std::unique_ptr<ImageDecoder> makeDecoder() { return std::make_unique<SdlImageDecoder>(); }

Outcome writeShot(Runner& runner, const std::filesystem::path& file, bool areas) {
    Game& game = runner.game();
    Canvas canvas(runner.setup().width, runner.setup().height);
    render(game.engine().display, canvas, game.engine().assets, runner.decoder(), runner.text());
    if (areas) outlineAreas(game, canvas);
    if (!writePng(canvas.bitmap(), file)) {
        return Failure{fmt::format("a picture written to {}, found it could not be", file.string())};
    }
    return std::nullopt;
}

}  // namespace peakhaven::play
