/*
 * Moves node properties towards a tween's targets each time step is given the current time.
 * animate only queues a tween; step applies the running ones in the order they were added, drops
 * the finished ones and then runs their completions, which may start or cancel others. The cancel
 * methods clear both running_ and completing_, so that a cancelled animation does not call back
 * afterwards.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace peakhaven {

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::linear:
            return t;
        case Easing::inQuad:
            return t * t;
        case Easing::outQuad:
            return t * (2 - t);
        case Easing::inOutQuad:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::inCubic:
            return t * t * t;
        case Easing::outCubic:
            return 1 - std::pow(1 - t, 3);
        case Easing::inOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Easing::inExpo:
            // The formula gives 2^-10, about 0.001, at t = 0, so the end is set by hand to make
            // the curve start exactly at 0. outExpo does the same at t = 1.
            return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        case Easing::outExpo:
            return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Easing::inOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Easing::inOutSine:
            return -(std::cos(std::numbers::pi * t) - 1) / 2;
        case Easing::outBack: {
            constexpr double c1 = 1.70158, c3 = c1 + 1;
            // Goes past the target before settling: t = 0.5 already gives about 1.088.
            return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
        }
    }
    return t;
}

namespace {

// The animated properties in one order, so that a tween can be read and written as a row.
struct Property {
    std::optional<double> Tween::*target;
    double NodeData::*field;
};

// A property's position here is its index in `from`, both where step fills it and where apply
// reads it.
constexpr Property properties[8] = {
    {&Tween::x, &NodeData::x},
    {&Tween::y, &NodeData::y},
    {&Tween::width, &NodeData::width},
    {&Tween::height, &NodeData::height},
    {&Tween::rotation, &NodeData::rotation},
    {&Tween::alpha, &NodeData::alpha},
    {&Tween::xScale, &NodeData::xScale},
    {&Tween::yScale, &NodeData::yScale},
};

void apply(Node node, const Tween& tween, const double (&from)[8], double progress) {
    const NodeData* data = node.data();
    if (data == nullptr) return;
    // Properties without a target keep their present value, so tweens of different properties on
    // one node do not undo each other. Where two share a property, the one added later is applied
    // last and wins.
    NodeData current = *data;
    for (std::size_t i = 0; i < std::size(properties); ++i) {
        const auto& to = tween.*properties[i].target;
        if (to) current.*properties[i].field = from[i] + (*to - from[i]) * progress;
    }
    node.moveTo(current.x, current.y);
    if (tween.width || tween.height) node.resize(current.width, current.height);
    if (tween.rotation) node.setRotation(current.rotation);
    if (tween.alpha) node.setAlpha(current.alpha);
    if (tween.xScale || tween.yScale) node.setScale(current.xScale, current.yScale);
}

}  // namespace

AnimationId Animator::animate(Node node, Tween tween, Lifetime lifetime) {
    const std::uint64_t id = ++lastId_;
    running_.push_back({id, node, std::move(tween), lifetime, now_, false, {}});
    // Counted from the time of the last step. A negative delay counts as 0.
    running_.back().start = now_ + std::max<Millis>(running_.back().tween.delay, 0);
    return {id};
}

void Animator::cancel(AnimationId id) {
    std::erase_if(running_, [&](const Running& r) { return r.id == id.value; });
    // A finished animation can still be waiting here while another's action runs, so it has to be
    // withdrawn too.
    std::erase_if(completing_, [&](const Completion& c) { return c.id == id.value; });
}

void Animator::cancelStash() {
    std::erase_if(running_, [](const Running& r) { return r.lifetime == Lifetime::scene; });
    std::erase_if(completing_, [](const Completion& c) { return c.lifetime == Lifetime::scene; });
}

void Animator::cancelFor(Node node) {
    std::erase_if(running_, [&](const Running& r) { return r.node == node; });
    std::erase_if(completing_, [&](const Completion& c) { return c.node == node; });
}

void Animator::step(Millis now) {
    now_ = now;
    std::vector<std::uint64_t> finished;
    for (Running& r : running_) {
        if (now < r.start) continue;
        if (!r.node.alive()) {
            finished.push_back(r.id);  // a removed node: the animation ends silently
            continue;
        }
        if (!r.started) {
            const NodeData& data = *r.node.data();
            // Read at the first step after the delay, not in animate, so changes made to the node
            // while it waited are the starting point.
            for (std::size_t i = 0; i < std::size(properties); ++i) r.from[i] = data.*properties[i].field;
            r.started = true;
        }
        // A time of 0 or less finishes at once, which also avoids dividing by zero.
        const double t =
            r.tween.time <= 0 ? 1.0 : static_cast<double>(now - r.start) / static_cast<double>(r.tween.time);
        apply(r.node, r.tween, r.from, t >= 1 ? 1.0 : ease(r.tween.easing, t));
        if (t >= 1) {
            finished.push_back(r.id);
            if (r.tween.onComplete) completing_.push_back({r.id, r.node, r.lifetime, std::move(r.tween.onComplete)});
        }
    }
    // Done before any action runs, because an action may call animate and change running_. What it
    // starts is first applied in the next step.
    std::erase_if(running_, [&](const Running& r) { return std::ranges::find(finished, r.id) != finished.end(); });
    // Completions may start and cancel animations, so each is taken off the list before it runs.
    while (!completing_.empty()) {
        Completion next = std::move(completing_.front());
        completing_.erase(completing_.begin());
        next.action();
    }
}

bool Animator::moving(Millis now) const {
    // Tweens still waiting out their delay do not count.
    return std::ranges::any_of(running_, [&](const Running& r) { return r.start <= now; });
}

std::optional<Millis> Animator::nextStart(Millis now) const {
    std::optional<Millis> next;
    for (const Running& r : running_) {
        // A tween already under way counts as due now: with now at 1000 and starts at 800 and 1500
        // the result is 1000. Nothing queued gives no value.
        const Millis at = std::max(r.start, now);
        if (!next || at < *next) next = at;
    }
    return next;
}

}  // namespace peakhaven
