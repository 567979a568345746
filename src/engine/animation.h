#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/display.h"

namespace peakhaven {

enum class Easing : std::uint8_t {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inExpo,
    outExpo,
    inOutExpo,
    inOutSine,
    outBack
};

[[nodiscard]] double ease(Easing easing, double t);

// A value animation: the node's properties named here go from what they are when it starts (after the delay)
// to these values in `time` ms.
struct Tween {
    Millis time = 500;
    Millis delay = 0;
    Easing easing = Easing::linear;
    std::optional<double> x, y, width, height, rotation, alpha, xScale, yScale;
    std::function<void()> onComplete;
};

struct AnimationId {
    std::uint64_t value = 0;
    [[nodiscard]] explicit operator bool() const { return value != 0; }
    friend bool operator==(const AnimationId&, const AnimationId&) = default;
};

class Animator {
public:
    AnimationId animate(Node node, Tween tween, Lifetime lifetime = Lifetime::scene);
    void cancel(AnimationId id);
    void cancelStash();
    void cancelFor(Node node);

    // Sets every animated property for `now`; completions run after all values are set.
    void step(Millis now);
    // Something moves now: the loop draws frames.
    [[nodiscard]] bool moving(Millis now) const;
    // The earliest moment something will start to move, for the loop to sleep until.
    [[nodiscard]] std::optional<Millis> nextStart(Millis now) const;
    [[nodiscard]] bool empty() const { return running_.empty(); }

private:
    struct Running {
        std::uint64_t id;
        Node node;
        Tween tween;
        Lifetime lifetime;
        Millis start;
        bool started = false;
        double from[8] = {};
    };

    struct Completion {
        std::uint64_t id;
        Node node;
        Lifetime lifetime;
        std::function<void()> action;
    };

    std::uint64_t lastId_ = 0;
    std::vector<Running> running_;
    std::vector<Completion> completing_;  // finished this step; a cancel before its turn still stops it
    Millis now_ = 0;
};

}  // namespace peakhaven
