#pragma once

#include <map>
#include <optional>

#include "engine/display.h"

namespace peakhaven {

// Routes fingers to the display. Touches and taps are routed apart, each from the top down until a handler
// takes it. A focus sends every phase of its finger to one node and ends with that finger's touch.
class Input {
public:
    explicit Input(Display& display) : display_(display) {}

    // One phase of one finger, in design units.
    void touch(Phase phase, int finger, Point position);

    // While blocked (a scene change runs), nothing is routed, and the fingers that are down now are spent:
    // their later phases and their taps are dropped.
    void block();
    void unblock() { blocked_ = false; }
    [[nodiscard]] bool blocked() const { return blocked_; }

    void setFocus(Node node, int finger = 1);
    void releaseFocus(int finger = 1);
    [[nodiscard]] Node focus(int finger = 1) const;

    // With multitouch off, a second finger that goes down while one is down is ignored.
    void setMultitouch(bool on) { multitouch_ = on; }
    [[nodiscard]] bool multitouch() const { return multitouch_; }
    [[nodiscard]] bool fingerDown() const { return !fingers_.empty(); }

    // The topmost node at a point that takes touches, for tests and tools.
    [[nodiscard]] std::vector<Node> hitsAt(Point position) const;
    // Whether the node would be offered touches: it and every group above it shown or hit-testable.
    [[nodiscard]] bool takesTouches(const NodeData& node) const;

    // A finger that moves this far from where it went down makes no tap.
    static constexpr double tapSlop = 12;

private:
    struct Finger {
        Point start;
        bool spent = false;  // began before a scene change, or was never routed
        bool mayTap = true;
        NodeId focus;
    };

    void routeTouch(const TouchEvent& event, Finger& finger);
    void routeTap(Point position);
    [[nodiscard]] bool hit(const NodeData& node, Point position) const;

    Display& display_;
    std::map<int, Finger> fingers_;
    bool blocked_ = false;
    bool multitouch_ = false;
};

}  // namespace peakhaven
