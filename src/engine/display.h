#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace peakhaven {

class Display;
class Group;

enum class NodeKind : std::uint8_t { group, image, rect, circle, text };
enum class Blend : std::uint8_t { normal, add, screen, multiply };
enum class Align : std::uint8_t { left, centre, right };
enum class Phase : std::uint8_t { began, moved, ended, cancelled };

struct NodeId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live node
    friend bool operator==(const NodeId&, const NodeId&) = default;
};

class Node;

struct TouchEvent {
    Phase phase = Phase::began;
    int finger = 1;
    Point position;
    Point start;  // where this finger went down
};

struct TapEvent {
    Point position;
    int taps = 1;
};

// A handler returns true when it takes the event; false lets it go on to what lies below.
using TouchHandler = std::function<bool(Node, const TouchEvent&)>;
using TapHandler = std::function<bool(Node, const TapEvent&)>;

struct TextStyle {
    std::string font = "Passero One";
    double size = 14;
    double width = 0;  // wrapping width; 0 keeps the text on one line
    Align align = Align::left;
    Color color = white;
};

// Everything a node is. Positions are those of the reference point (`anchor`, 0 to 1 over the node's box, the
// centre by default) in the parent's frame; rotation is in degrees, clockwise, about the reference point.
struct NodeData {
    NodeKind kind = NodeKind::group;
    NodeId self;
    NodeId parent;
    std::vector<NodeId> children;  // groups only, bottom to top

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
    bool visible = true;
    bool hitTestable = false;  // takes touches while hidden or clear
    Blend blend = Blend::normal;
    Color tint = white;  // multiplies an image; the fill of a rectangle or circle

    std::string path;  // image
    std::optional<Color> stroke;
    double strokeWidth = 0;
    bool filled = true;
    std::string text;
    TextStyle style;

    TouchHandler onTouch;
    TapHandler onTap;
    std::uint64_t revision = 0;  // bumped by every change that alters what is drawn
};

// A handle to a node. It stays safe after the node is removed: every operation then does nothing, and every
// question gets the answer for an empty node.
class Node {
public:
    Node() = default;
    Node(Display* display, NodeId id) : display_(display), id_(id) {}

    [[nodiscard]] bool alive() const;
    [[nodiscard]] NodeId id() const { return id_; }
    [[nodiscard]] Display* display() const { return display_; }
    [[nodiscard]] const NodeData* data() const;
    explicit operator bool() const { return alive(); }
    friend bool operator==(const Node& a, const Node& b) { return a.display_ == b.display_ && a.id_ == b.id_; }

    const Node& moveTo(double x, double y) const;
    const Node& moveTo(Point p) const { return moveTo(p.x, p.y); }
    const Node& resize(double width, double height) const;
    const Node& setAnchor(double ax, double ay) const;
    const Node& setRotation(double degrees) const;
    const Node& setScale(double xs, double ys) const;
    const Node& setAlpha(double alpha) const;
    const Node& setVisible(bool visible) const;
    const Node& show() const { return setVisible(true); }
    const Node& hide() const { return setVisible(false); }
    const Node& setHitTestable(bool hitTestable) const;
    const Node& setBlend(Blend blend) const;
    const Node& setTint(Color color) const;
    const Node& onTouch(TouchHandler handler) const;
    const Node& onTap(TapHandler handler) const;
    const Node& toFront() const;
    const Node& toBack() const;
    void remove() const;

    [[nodiscard]] Point position() const;
    [[nodiscard]] Size size() const;
    [[nodiscard]] double alpha() const;
    [[nodiscard]] double rotation() const;
    [[nodiscard]] bool visible() const;
    // Shown on screen: it and every group above it visible. Alpha is not considered.
    [[nodiscard]] bool shownOnScreen() const;
    // The alpha it is drawn with: its own times that of every group above it.
    [[nodiscard]] double screenAlpha() const;
    [[nodiscard]] Group parent() const;

    // Images, rectangles, circles and texts.
    const Node& setPath(std::string path) const;
    const Node& setFill(Color color) const { return setTint(color); }
    const Node& setStroke(std::optional<Color> color, double width = 1) const;
    const Node& setFilled(bool filled) const;
    const Node& setText(std::string text) const;
    const Node& setTextColor(Color color) const;
    [[nodiscard]] std::string_view text() const;
    [[nodiscard]] std::string_view path() const;

protected:
    NodeData* mutableData() const;

    Display* display_ = nullptr;
    NodeId id_;
};

class Group : public Node {
public:
    using Node::Node;

    Group group();
    // An image placed by its centre and drawn at the given size in design units.
    Node image(std::string path, Point centre, Size size);
    // A rectangle placed by its top-left corner. Invisible ones that take touches are touch areas.
    Node rect(Area area, Color fill = white);
    Node touchArea(Area area);
    Node circle(Point centre, double radius, Color fill = white);
    // A text placed by its top-left corner; its size follows from its style and the font.
    Node text(std::string text, Point topLeft, TextStyle style);
    Node insert(Node node);  // moves an existing node to the top of this group

    [[nodiscard]] std::vector<Node> children() const;
    void clear();
};

// Measures texts so that a text node knows its box. The backend that draws the text provides it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    [[nodiscard]] virtual Size measure(std::string_view text, const TextStyle& style) const = 0;
};

// Owns every node. The stage is its root group; its children are the layers, bottom to top.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] Group stage() { return {this, stageId_}; }
    [[nodiscard]] const NodeData* find(NodeId id) const;
    [[nodiscard]] NodeData* find(NodeId id);

    NodeId create(NodeKind kind, NodeId parent);
    void remove(NodeId id);
    void reparent(NodeId id, NodeId parent);
    void toFront(NodeId id);
    void toBack(NodeId id);

    void setTextMeasure(const TextMeasure* measure) { measure_ = measure; }
    void remeasure(NodeData& node) const;

    // Something was changed since the last draw.
    [[nodiscard]] bool dirty() const { return dirty_; }
    void markDirty() { dirty_ = true; }
    void markDrawn() { dirty_ = false; }

    // Every live node from bottom to top, with its depth under the stage.
    void walk(const std::function<void(const NodeData&, int depth)>& visit) const;
    [[nodiscard]] std::size_t liveCount() const;

private:
    void unlink(NodeData& node);
    void walkFrom(const NodeData& node, int depth, const std::function<void(const NodeData&, int)>& visit) const;

    std::vector<NodeData> nodes_;
    std::vector<bool> live_;
    std::vector<std::uint32_t> free_;
    NodeId stageId_;
    const TextMeasure* measure_ = nullptr;
    bool dirty_ = true;
};

// The affine map of a node's own frame onto the design surface.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Transform then(const Transform& outer) const;
    [[nodiscard]] std::optional<Transform> inverse() const;
};

// The node's frame: its reference point at the origin, turned and scaled, in its parent's frame.
[[nodiscard]] Transform localTransform(const NodeData& node);
[[nodiscard]] Transform screenTransform(const Display& display, const NodeData& node);
// The node's box in its own frame, relative to its reference point.
[[nodiscard]] Area localBox(const NodeData& node);

}  // namespace peakhaven
