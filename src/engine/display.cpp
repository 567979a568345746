/*
 * Keeps a tree of nodes in reusable slots and gives out light handles to them. A handle holds an
 * id, a slot index with a generation, and looks its node up on every call, so it goes dead once
 * the node is removed. Setters share one path that applies the change, bumps the node's revision
 * and marks the display dirty. Groups create nodes through the display and then fill in their
 * data. A node's place on screen comes from composing its local transform with those of its
 * ancestors.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace peakhaven {

// ---- Display

Display::Display() { stageId_ = create(NodeKind::group, {}); }

// A slot is reused with a higher generation, so an old id fails the last comparison: once slot 3
// passes from generation 1 to 2, the id {3, 1} finds nothing. Generation 0 is the empty id.
const NodeData* Display::find(NodeId id) const {
    if (id.generation == 0 || id.index >= nodes_.size() || !live_[id.index]) return nullptr;
    const NodeData& node = nodes_[id.index];
    return node.self == id ? &node : nullptr;
}

NodeData* Display::find(NodeId id) {
    return const_cast<NodeData*>(std::as_const(*this).find(id));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

// A parent that is missing or not a group leaves the new node alive but unlinked, so walk does not
// reach it. The stage is made this way.
NodeId Display::create(NodeKind kind, NodeId parent) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(nodes_.size());
        nodes_.emplace_back();
        live_.push_back(false);
    }
    // Read before the slot is reset below, which would lose the count and let old ids match again.
    const std::uint32_t generation = nodes_[index].self.generation + 1;
    nodes_[index] = NodeData{};
    live_[index] = true;
    NodeData& node = nodes_[index];
    node.kind = kind;
    node.self = {index, generation};
    if (kind == NodeKind::group) {
        node.anchorX = 0;
        node.anchorY = 0;
    }
    if (NodeData* p = find(parent); p != nullptr && p->kind == NodeKind::group) {
        node.parent = parent;
        p->children.push_back(node.self);
    }
    dirty_ = true;
    return {index, generation};
}

// Does not mark the display dirty; the callers do that once their whole change is made.
void Display::unlink(NodeData& node) {
    if (NodeData* p = find(node.parent)) std::erase(p->children, node.self);
    node.parent = {};
}

// Takes the whole subtree along, using a list of pending ids instead of recursion. The stage
// cannot be removed.
void Display::remove(NodeId id) {
    NodeData* node = find(id);
    if (node == nullptr || id == stageId_) return;
    unlink(*node);
    std::vector<NodeId> pending{id};
    while (!pending.empty()) {
        const NodeId next = pending.back();
        pending.pop_back();
        NodeData* n = find(next);
        if (n == nullptr) continue;
        // The children must be queued before the node is reset, since the reset empties its list.
        pending.insert(pending.end(), n->children.begin(), n->children.end());
        const NodeId self = n->self;
        *n = NodeData{};
        n->self = self;  // the generation stays, so that it grows when the slot is used again
        live_[next.index] = false;
        free_.push_back(next.index);
    }
    dirty_ = true;
}

// Position, rotation and scale stay as they are but now count from the new parent, so the node may
// move on screen. Moving it to the parent it already has puts it last among its siblings.
void Display::reparent(NodeId id, NodeId parent) {
    NodeData* node = find(id);
    NodeData* p = find(parent);
    if (node == nullptr || p == nullptr || p->kind != NodeKind::group || id == stageId_) return;
    // A group may not go into itself or into one of its own groups.
    for (NodeId up = parent; up.generation != 0;) {
        // The climb starts at the new parent itself: if A holds B, moving A into B goes from B up
        // to A and stops here. A cycle would make walks and climbs endless.
        if (up == id) return;
        const NodeData* u = find(up);
        up = u != nullptr ? u->parent : NodeId{};
    }
    unlink(*node);
    node->parent = parent;
    p->children.push_back(id);
    dirty_ = true;
}

// The last child is the one walk visits last. A node without a parent is left alone.
void Display::toFront(NodeId id) {
    NodeData* node = find(id);
    if (node == nullptr) return;
    if (NodeData* p = find(node->parent)) {
        std::erase(p->children, id);
        p->children.push_back(id);
        dirty_ = true;
    }
}

void Display::toBack(NodeId id) {
    NodeData* node = find(id);
    if (node == nullptr) return;
    if (NodeData* p = find(node->parent)) {
        std::erase(p->children, id);
        p->children.insert(p->children.begin(), id);
        dirty_ = true;
    }
}

// A style width above 0 fixes the node's width, and the measured width counts only without one.
// The guess used without a measurer goes by bytes: five of them at size 20 give 0.55 * 20 * 5 =
// 55.
void Display::remeasure(NodeData& node) const {
    if (node.kind != NodeKind::text) return;
    if (measure_ != nullptr) {
        const Size size = measure_->measure(node.text, node.style);
        node.width = node.style.width > 0 ? node.style.width : size.width;
        node.height = size.height;
        return;
    }
    // Without fonts (tests that never draw): a fair guess of one line a size and a half.
    node.width =
        node.style.width > 0 ? node.style.width : 0.55 * node.style.size * static_cast<double>(node.text.size());
    node.height = 1.2 * node.style.size;
}

// Visits a parent before its children, and those in list order. The loop runs over the live child
// list, so `visit` must not add, remove or reorder nodes.
void Display::walkFrom(const NodeData& node, int depth, const std::function<void(const NodeData&, int)>& visit) const {
    visit(node, depth);
    for (const NodeId child : node.children) {
        if (const NodeData* c = find(child)) walkFrom(*c, depth + 1, visit);
    }
}

void Display::walk(const std::function<void(const NodeData&, int depth)>& visit) const {
    if (const NodeData* stage = find(stageId_)) walkFrom(*stage, 0, visit);
}

// Counts the stage and unlinked nodes too, so a new display has 1.
std::size_t Display::liveCount() const { return static_cast<std::size_t>(std::ranges::count(live_, true)); }

// ---- Transforms

Transform Transform::then(const Transform& o) const {
    // Applies this transform first and `o` second. Doubling and then moving by 10 gives a = 2, tx
    // = 10, which takes x = 3 to 16.
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

std::optional<Transform> Transform::inverse() const {
    const double det = a * d - b * c;
    // A flat transform has no way back, such as that of a node with a scale of 0 on either axis.
    if (std::abs(det) < 1e-12) return std::nullopt;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted matrix: for a = d = 2 and tx = 10 the new tx is
    // -5, so 16 goes back to 8 - 5 = 3.
    return Transform{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales first, then rotates, then moves to the node's position. At 90 degrees with an x scale of
// 2, the point (1, 0) lands 2 below the position in y terms, at (x, y + 2). The anchor has no part
// here; localBox accounts for it.
Transform localTransform(const NodeData& node) {
    const double radians = node.rotation * std::numbers::pi / 180;
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs * node.xScale, sn * node.xScale, -sn * node.yScale, cs * node.yScale, node.x, node.y};
}

// Climbs from the node outwards, as each parent's transform must apply after that of its child.
Transform screenTransform(const Display& display, const NodeData& node) {
    Transform t = localTransform(node);
    for (const NodeData* p = display.find(node.parent); p != nullptr; p = display.find(p->parent)) {
        t = t.then(localTransform(*p));
    }
    return t;
}

// Puts the anchor at the origin, the point localTransform moves to the node's position: a 100 by
// 40 box anchored at 0.5, 0.5 starts at (-50, -20).
Area localBox(const NodeData& node) {
    return {-node.anchorX * node.width, -node.anchorY * node.height, node.width, node.height};
}

// ---- Node

namespace {

// The common path of the setters. On a dead handle nothing happens and the handle is still
// returned, so chained calls need no check. A non-null `data` implies a non-null `display`, since
// it was found through it.
template <typename F>
const Node& change(const Node& self, NodeData* data, Display* display, F&& apply) {
    if (data != nullptr) {
        apply(*data);
        ++data->revision;
        display->markDirty();
    }
    return self;
}

}  // namespace

bool Node::alive() const { return data() != nullptr; }
const NodeData* Node::data() const { return display_ != nullptr ? std::as_const(*display_).find(id_) : nullptr; }
NodeData* Node::mutableData() const { return display_ != nullptr ? display_->find(id_) : nullptr; }

const Node& Node::moveTo(double x, double y) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) {
        n.x = x;
        n.y = y;
    });
}
// Negative sizes become 0. The position stays, so the box grows or shrinks about its anchor.
const Node& Node::resize(double width, double height) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) {
        n.width = std::max(0.0, width);
        n.height = std::max(0.0, height);
    });
}
const Node& Node::setAnchor(double ax, double ay) const {
    // The node stays where it is on screen: only the point that its position names moves.
    return change(*this, mutableData(), display_, [&](NodeData& n) {
        // Needs the old anchor, so it comes before the anchor is stored. With x = 50, width 100
        // and the anchor going from 0.5 to 0, x becomes 0 and the left edge stays at 0.
        n.x += (ax - n.anchorX) * n.width;
        n.y += (ay - n.anchorY) * n.height;
        n.anchorX = ax;
        n.anchorY = ay;
    });
}
const Node& Node::setRotation(double degrees) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.rotation = degrees; });
}
const Node& Node::setScale(double xs, double ys) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) {
        n.xScale = xs;
        n.yScale = ys;
    });
}
const Node& Node::setAlpha(double alpha) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.alpha = std::clamp(alpha, 0.0, 1.0); });
}
const Node& Node::setVisible(bool visible) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.visible = visible; });
}
const Node& Node::setHitTestable(bool hitTestable) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.hitTestable = hitTestable; });
}
const Node& Node::setBlend(Blend blend) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.blend = blend; });
}
const Node& Node::setTint(Color color) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.tint = color; });
}
// Handlers are stored without touching the revision or marking the display dirty, unlike the
// setters above.
const Node& Node::onTouch(TouchHandler handler) const {
    if (NodeData* n = mutableData()) n->onTouch = std::move(handler);
    return *this;
}
const Node& Node::onTap(TapHandler handler) const {
    if (NodeData* n = mutableData()) n->onTap = std::move(handler);
    return *this;
}
const Node& Node::toFront() const {
    if (display_ != nullptr) display_->toFront(id_);
    return *this;
}
const Node& Node::toBack() const {
    if (display_ != nullptr) display_->toBack(id_);
    return *this;
}
void Node::remove() const {
    if (display_ != nullptr) display_->remove(id_);
}

Point Node::position() const {
    const NodeData* n = data();
    return n != nullptr ? Point{n->x, n->y} : Point{};
}
Size Node::size() const {
    const NodeData* n = data();
    return n != nullptr ? Size{n->width, n->height} : Size{};
}
double Node::alpha() const {
    const NodeData* n = data();
    return n != nullptr ? n->alpha : 0;
}
double Node::rotation() const {
    const NodeData* n = data();
    return n != nullptr ? n->rotation : 0;
}
bool Node::visible() const {
    const NodeData* n = data();
    return n != nullptr && n->visible;
}
// One hidden ancestor is enough to hide the node. Alpha is not looked at, so a fully transparent
// node still counts as shown.
bool Node::shownOnScreen() const {
    const NodeData* n = data();
    if (n == nullptr) return false;
    for (; n != nullptr; n = display_->find(n->parent)) {
        if (!n->visible) return false;
    }
    return true;
}
// Multiplies alphas up the tree: 0.5 inside a group of 0.5 gives 0.25.
double Node::screenAlpha() const {
    double alpha = 1;
    for (const NodeData* n = data(); n != nullptr; n = display_->find(n->parent)) alpha *= n->alpha;
    // For a dead node the loop never runs and leaves 1, hence the separate 0.
    return data() != nullptr ? alpha : 0;
}
Group Node::parent() const {
    const NodeData* n = data();
    // For the stage or an unlinked node the group has an empty id and is not alive.
    return n != nullptr ? Group{display_, n->parent} : Group{};
}

const Node& Node::setPath(std::string path) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.path = std::move(path); });
}
const Node& Node::setStroke(std::optional<Color> color, double width) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) {
        n.stroke = color;
        n.strokeWidth = width;
    });
}
const Node& Node::setFilled(bool filled) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.filled = filled; });
}
const Node& Node::setText(std::string text) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) {
        // The text keeps its top-left corner as it grows or shrinks.
        const double left = n.x - n.anchorX * n.width, top = n.y - n.anchorY * n.height;
        n.text = std::move(text);
        // Changes the size, so the corner has to be taken before and the position rebuilt after.
        // Anchored at 0.5 with x = 50, a width going from 100 to 60 keeps left at 0 and moves x to
        // 30.
        display_->remeasure(n);
        n.x = left + n.anchorX * n.width;
        n.y = top + n.anchorY * n.height;
    });
}
const Node& Node::setTextColor(Color color) const {
    return change(*this, mutableData(), display_, [&](NodeData& n) { n.style.color = color; });
}
// The view points into the node's own string: copy it if it must outlast a change of the text or
// the node's removal.
std::string_view Node::text() const {
    const NodeData* n = data();
    return n != nullptr ? std::string_view{n->text} : std::string_view{};
}
std::string_view Node::path() const {
    const NodeData* n = data();
    return n != nullptr ? std::string_view{n->path} : std::string_view{};
}

// ---- Group

Group Group::group() {
    // Without this check create would still make a node, alive but with no parent. The other
    // factories return an empty handle for the same reason.
    if (!alive()) return {};
    return {display_, display_->create(NodeKind::group, id_)};
}

Node Group::image(std::string path, Point centre, Size size) {
    if (!alive()) return {};
    Node node{display_, display_->create(NodeKind::image, id_)};
    // Cannot be null, as the node was created on the line before.
    NodeData* n = display_->find(node.id());
    n->path = std::move(path);
    n->x = centre.x;
    n->y = centre.y;
    n->width = size.width;
    n->height = size.height;
    return node;
}

Node Group::rect(Area area, Color fill) {
    if (!alive()) return {};
    Node node{display_, display_->create(NodeKind::rect, id_)};
    NodeData* n = display_->find(node.id());
    const Point c = area.centre();
    n->x = c.x;
    n->y = c.y;
    n->width = area.width;
    n->height = area.height;
    n->tint = fill;
    return node;
}

// On a dead group rect returns an empty handle, on which both setters do nothing.
Node Group::touchArea(Area area) {
    Node node = rect(area);
    node.setVisible(false).setHitTestable(true);
    return node;
}

Node Group::circle(Point centre, double radius, Color fill) {
    if (!alive()) return {};
    Node node{display_, display_->create(NodeKind::circle, id_)};
    NodeData* n = display_->find(node.id());
    n->x = centre.x;
    n->y = centre.y;
    n->width = 2 * radius;
    n->height = 2 * radius;
    n->tint = fill;
    return node;
}

Node Group::text(std::string text, Point topLeft, TextStyle style) {
    if (!alive()) return {};
    Node node{display_, display_->create(NodeKind::text, id_)};
    NodeData* n = display_->find(node.id());
    n->text = std::move(text);
    n->style = std::move(style);
    // Must come before the position, which is derived from the measured size: a top left of (10,
    // 20) and a size of 80 by 24 give (50, 32).
    display_->remeasure(*n);
    n->x = topLeft.x + n->width / 2;
    n->y = topLeft.y + n->height / 2;
    return node;
}

// Returns the same handle whether or not the move was allowed; reparent silently refuses a cycle
// or the stage.
Node Group::insert(Node node) {
    if (alive() && node.alive()) display_->reparent(node.id(), id_);
    return node;
}

// A snapshot of handles, which does not follow later changes to the group.
std::vector<Node> Group::children() const {
    std::vector<Node> result;
    if (const NodeData* n = data()) {
        for (const NodeId child : n->children) result.emplace_back(display_, child);
    }
    return result;
}

void Group::clear() {
    // Goes over the snapshot because each remove erases the child from the group's own list.
    for (Node child : children()) child.remove();
}

}  // namespace peakhaven
