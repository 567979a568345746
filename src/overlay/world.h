#pragma once

#include <random>

#include "shell/shell.h"

namespace peakhaven {

// What every scene is given: the shell and the player's tools that lie above every scene.
struct World {
    explicit World(Shell& s, unsigned seed) : shell(s), random(seed) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Shell& shell;
    std::mt19937 random;
};

}  // namespace peakhaven
