/*
 * Runs timers against a time that moves only in advanceTo. The list is unsorted: advanceTo
 * searches it afresh for the earliest due timer on each pass, so an action may start or cancel
 * timers while it runs.
 */
#include "engine/clock.h"

#include <algorithm>
#include <utility>

namespace peakhaven {

TimerId Clock::after(Millis delay, std::function<void()> action, Lifetime lifetime) {
    const std::uint64_t id = ++lastId_;
    timers_.push_back({id, now_ + std::max<Millis>(delay, 0), 0, lifetime, std::move(action)});
    return {id};
}

TimerId Clock::every(Millis interval, std::function<void()> action, Lifetime lifetime) {
    const std::uint64_t id = ++lastId_;
    // At least 1, because an interval of 0 marks a one-shot timer.
    const Millis step = std::max<Millis>(interval, 1);
    timers_.push_back({id, now_ + step, step, lifetime, std::move(action)});
    return {id};
}

void Clock::cancel(TimerId id) {
    std::erase_if(timers_, [&](const Timer& t) { return t.id == id.value; });
}

void Clock::cancelStash() {
    std::erase_if(timers_, [](const Timer& t) { return t.lifetime == Lifetime::scene; });
}

bool Clock::pending(TimerId id) const {
    return std::ranges::any_of(timers_, [&](const Timer& t) { return t.id == id.value; });
}

std::optional<Millis> Clock::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return std::ranges::min_element(timers_, {}, &Timer::due)->due;
}

void Clock::advanceTo(Millis time) {
    for (;;) {
        // The earliest due timer; ids break ties, so timers started earlier fire first.
        auto next = std::ranges::min_element(
            timers_, [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
        if (next == timers_.end() || next->due > time) break;
        // Time stands at the due moment while the action runs, so a timer it starts counts from
        // there.
        now_ = std::max(now_, next->due);
        std::function<void()> action;
        if (next->interval > 0) {
            // Counted from the due time, not from `time`: an interval of 100 advanced from 0 to
            // 350 fires at 100, 200 and 300, then waits for 400.
            next->due += next->interval;
            action = next->action;  // a copy: the action may cancel its own timer
        } else {
            action = std::move(next->action);
            timers_.erase(next);
        }
        action();
    }
    now_ = std::max(now_, time);
}

}  // namespace peakhaven
