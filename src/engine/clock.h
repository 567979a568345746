#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace peakhaven {

// Game time in milliseconds. The loop sets it from the wall clock; the play-script runner moves it by hand.
using Millis = std::int64_t;

inline constexpr Millis frameMillis(int frame) { return frame * 1000 / 60; }

// What a timer or animation lives for. `scene` ones are stashed: a scene change cancels all of them, so what a
// scene starts ends with it without the scene having to remember. `run` ones belong to the overlay and the shell.
enum class Lifetime { scene, run };

// A handle that stays safe after its timer fired or was cancelled: cancelling it then does nothing.
struct TimerId {
    std::uint64_t value = 0;
    [[nodiscard]] explicit operator bool() const { return value != 0; }
    friend bool operator==(const TimerId&, const TimerId&) = default;
};

class Clock {
public:
    [[nodiscard]] Millis now() const { return now_; }

    TimerId after(Millis delay, std::function<void()> action, Lifetime lifetime = Lifetime::scene);
    TimerId every(Millis interval, std::function<void()> action, Lifetime lifetime = Lifetime::scene);
    void cancel(TimerId id);
    void cancelStash();
    [[nodiscard]] bool pending(TimerId id) const;

    // Moves time forward to `time`, firing every timer due by then in the order of their due times (ties in the
    // order they were started). A timer started by a firing one runs in the same call when it is due by then.
    void advanceTo(Millis time);
    [[nodiscard]] std::optional<Millis> nextDue() const;

private:
    struct Timer {
        std::uint64_t id;
        Millis due;
        Millis interval;  // 0 for a one-shot timer
        Lifetime lifetime;
        std::function<void()> action;
    };

    Millis now_ = 0;
    std::uint64_t lastId_ = 0;
    std::vector<Timer> timers_;
};

}  // namespace peakhaven
