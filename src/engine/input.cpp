/*
 * Turns the phases of a finger into calls of node handlers. An entry in fingers_ lives from a
 * finger's began phase to its end and holds its start, focus and right to a tap. A phase goes to
 * the focused node or, without one, down through the nodes under the finger; a touch that stayed
 * near its start is then routed once more as a tap.
 */
#include "engine/input.h"

#include <cmath>

namespace peakhaven {

bool Input::takesTouches(const NodeData& node) const {
    for (const NodeData* n = &node; n != nullptr; n = display_.find(n->parent)) {
        if (!n->visible && !n->hitTestable) return false;
    }
    return true;
}

bool Input::hit(const NodeData& node, Point position) const {
    if (node.kind == NodeKind::group || !takesTouches(node)) return false;
    // The point is carried back into the node's own frame, so turned and scaled nodes are tested
    // against a plain box. A transform without an inverse can't be hit.
    const auto inverse = screenTransform(display_, node).inverse();
    if (!inverse) return false;
    const Point local = inverse->apply(position);
    const Area box = localBox(node);
    if (node.kind == NodeKind::circle) {
        const double rx = node.width / 2, ry = node.height / 2;
        // Distances are in radii: 5 and 5 from the centre of a 20 by 20 circle give 0.25 + 0.25, a
        // hit. A zero radius fails the rx and ry test below.
        const double dx = (local.x - (box.left + rx)) / rx, dy = (local.y - (box.top + ry)) / ry;
        return rx > 0 && ry > 0 && dx * dx + dy * dy <= 1;
    }
    return box.contains(local);
}

std::vector<Node> Input::hitsAt(Point position) const {
    std::vector<Node> hits;
    display_.walk([&](const NodeData& node, int) {
        if (hit(node, position)) hits.emplace_back(&display_, node.self);
    });
    return {hits.rbegin(), hits.rend()};  // topmost first
}

void Input::block() {
    blocked_ = true;
    for (auto& [id, finger] : fingers_) {
        finger.spent = true;
        finger.focus = {};
    }
}

void Input::setFocus(Node node, int finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) it->second.focus = node.id();
}

void Input::releaseFocus(int finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) it->second.focus = {};
}

Node Input::focus(int finger) const {
    auto it = fingers_.find(finger);
    if (it == fingers_.end() || display_.find(it->second.focus) == nullptr) return {};
    return {&display_, it->second.focus};
}

void Input::touch(Phase phase, int finger, Point position) {
    if (phase == Phase::began) {
        if (fingers_.contains(finger)) return;  // a finger cannot go down twice
        // An ignored finger is stored too, so it counts as down: with multitouch off, a new finger
        // is refused until it has lifted as well.
        const bool ignored = blocked_ || (!multitouch_ && !fingers_.empty());
        fingers_[finger] = Finger{position, ignored, !ignored, {}};
    }
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    Finger& state = it->second;
    const bool last = phase == Phase::ended || phase == Phase::cancelled;
    // Once lost, the tap doesn't come back when the finger returns. Moving 9 across and 9 down is
    // about 12.7, already too far.
    if (std::hypot(position.x - state.start.x, position.y - state.start.y) > tapSlop) state.mayTap = false;

    if (!state.spent && !blocked_) {
        routeTouch({phase, finger, position, state.start}, state);
    }
    if (!last) return;
    // The touch's handlers may have started a scene change, which spends the finger and so drops its tap.
    const bool tap = phase == Phase::ended && state.mayTap && !state.spent && !blocked_;
    // The entry goes before the tap is routed, so a tap handler no longer finds this finger down;
    // state must not be used after this.
    fingers_.erase(finger);
    if (tap) routeTap(position);
}

void Input::routeTouch(const TouchEvent& event, Finger& finger) {
    if (finger.focus.generation != 0) {
        const NodeData* focused = display_.find(finger.focus);
        if (focused != nullptr && focused->onTouch) {
            Node node{&display_, finger.focus};
            const TouchHandler handler = focused->onTouch;  // a copy: the handler may remove its node
            // The result is ignored: a focused node keeps the phase even when its handler returns
            // false or the finger has left its box.
            handler(node, event);
            return;
        }
        finger.focus = {};  // the node is gone: route as usual
    }
    // The hits are a list made beforehand, so each node is looked up again in case an earlier
    // handler removed it.
    for (Node node : hitsAt(event.position)) {
        const NodeData* data = node.data();
        if (data == nullptr || !data->onTouch) continue;
        const TouchHandler handler = data->onTouch;
        if (handler(node, event)) return;
    }
}

void Input::routeTap(Point position) {
    for (Node node : hitsAt(position)) {
        const NodeData* data = node.data();
        if (data == nullptr || !data->onTap) continue;
        const TapHandler handler = data->onTap;
        if (handler(node, {position, 1})) return;
    }
}

}  // namespace peakhaven
