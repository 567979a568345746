#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/scenes.h"

namespace peakhaven {

// The stage's layers, bottom to top. Scenes draw into `scenes`; what stands outside every scene (the info line,
// detail boxes) into `free`; the player's tools into `overlay`, whose groups keep their own order; alerts and
// text fields lie above all.
struct Layers {
    Group scenes;
    Group free;
    Group overlay;
    Group system;
};

// Everything of the engine for one launch.
struct Engine {
    Engine(std::filesystem::path assetsFolder, AudioDevice& audioDevice, Assets::Report report);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Moves the game to `now`: due timers fire, animations and fades step.
    void advanceTo(Millis now);
    // Something moves, so frames must be drawn until it stops.
    [[nodiscard]] bool moving() const;
    // The next moment anything is due, when nothing moves.
    [[nodiscard]] std::optional<Millis> nextWake() const;

    Display display;
    Clock clock;
    Animator animator;
    Input input{display};
    Assets assets;
    Audio audio;
    Layers layers;
    SceneManager scenes;
};

}  // namespace peakhaven
