#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/display.h"
#include "engine/geometry.h"

namespace peakhaven {

// What the machine's window reports, in the engine's terms: the loop needs to know nothing of where it came from.

// One phase of one finger, at a point of the design surface. The mouse's left button is finger 1; its right
// button puts finger 2 down and lifts it, so that two-finger gestures can be made with a mouse.
struct FingerEvent {
    Phase phase = Phase::began;
    int finger = 1;
    Point position;
    friend bool operator==(const FingerEvent&, const FingerEvent&) = default;
};

// The window was minimised, or the application sent to the background.
struct SuspendEvent {
    friend bool operator==(const SuspendEvent&, const SuspendEvent&) = default;
};

struct ResumeEvent {
    friend bool operator==(const ResumeEvent&, const ResumeEvent&) = default;
};

// The window was closed, or the process was asked to end.
struct QuitEvent {
    friend bool operator==(const QuitEvent&, const QuitEvent&) = default;
};

// The drawable size changed, in pixels: the canvas should follow it.
struct ResizeEvent {
    int width = 0;
    int height = 0;
    friend bool operator==(const ResizeEvent&, const ResizeEvent&) = default;
};

// Typed text, UTF-8.
struct TextInputEvent {
    std::string text;
    friend bool operator==(const TextInputEvent&, const TextInputEvent&) = default;
};

enum class Key : std::uint8_t { backspace, enter, escape };

struct KeyEvent {
    Key key = Key::escape;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

using WindowEvent =
    std::variant<FingerEvent, SuspendEvent, ResumeEvent, QuitEvent, ResizeEvent, TextInputEvent, KeyEvent>;

}  // namespace peakhaven
