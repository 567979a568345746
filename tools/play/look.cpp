/*
 * Turns the game's state into words and screen coordinates. screenBox and takesTouchesNow also
 * serve the code that taps and outlines nodes, so dump marks a node as touchable by the same test
 * that picks a random tap's target. Numbers go through compact, and paths and texts through
 * oneLine, which keeps a node's entry on one line.
 */
#include "play/look.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include "overlay/world.h"

namespace peakhaven::play {

namespace {

std::string_view kindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::image:
            return "image";
        case NodeKind::rect:
            return "area";
        case NodeKind::circle:
            return "circle";
        case NodeKind::text:
            return "text";
        // The empty name tells dump to give a group no line.
        case NodeKind::group:
            break;
    }
    return {};
}

std::string oneLine(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// The corners turn with the node, while width and height are the lengths of its scaled sides: a
// node 50 wide, doubled and turned a quarter, has a = 0 and b = 2 or -2, and hypot gives 100.
ScreenBox screenBox(const Display& display, const NodeData& node) {
    const Transform t = screenTransform(display, node);
    const Area box = localBox(node);
    const double right = box.left + box.width, bottom = box.top + box.height;
    return {
        .corners = {t.apply({box.left, box.top}), t.apply({right, box.top}), t.apply({right, bottom}),
                    t.apply({box.left, bottom})},
        .centre = t.apply(box.centre()),
        .width = node.width * std::hypot(t.a, t.b),
        .height = node.height * std::hypot(t.c, t.d),
    };
}

bool takesTouchesNow(const Input& input, const NodeData& node) {
    return node.kind != NodeKind::group && (node.onTouch || node.onTap) && input.takesTouches(node);
}

std::string compact(double value) {
    // Two decimals are always printed, so the point stops the stripping of zeros: 100.00 becomes
    // 100. and then 100, and 3.50 becomes 3.5. A value of -0.001 prints as -0.00 and ends as 0.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string owlMode(const World& world) {
    const std::string_view name = owlModeName(world.owl.owlStatus);
    return name.empty() ? "none" : std::string{name};
}

void dump(Game& game, std::ostream& out) {
    Engine& engine = game.engine();
    const std::string& scene = engine.scenes.current();
    out << "scene " << (scene.empty() ? "-" : scene) << '\n';
    out << "owl " << owlMode(game.world()) << '\n';
    if (!allStepsDone(game.world())) {
        const OpenStep open = firstOpenStep(game.world());
        out << fmt::format("step {} {} {} {}", open.row, open.step.chapter, open.step.scene, open.step.detail) << '\n';
    }
    for (const Row& row : game.saves().rows(Table::pockets)) out << "item " << row.name << '\n';
    Display& display = engine.display;
    display.walk([&](const NodeData& node, int) {
        const std::string_view kind = kindName(node.kind);
        if (kind.empty()) return;
        const Node handle{&display, node.self};
        const ScreenBox box = screenBox(display, node);
        std::string line = fmt::format("{} {} {} {} {} {} {} {}", kind, compact(box.centre.x), compact(box.centre.y),
                                       compact(box.width), compact(box.height), compact(handle.screenAlpha()),
                                       handle.shownOnScreen() ? "shown" : "hidden",
                                       takesTouchesNow(engine.input, node) ? "touch" : "-");
        // The path or text goes last because it may hold spaces; the eight fields before it hold
        // none, so a reader can split them off.
        if (node.kind == NodeKind::image && !node.path.empty()) line += ' ' + oneLine(node.path);
        if (node.kind == NodeKind::text && !node.text.empty()) line += ' ' + oneLine(node.text);
        out << line << '\n';
    });
    out << "end\n";
}

}  // namespace peakhaven::play
