#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "overlay/bag.h"
#include "overlay/foreground.h"
#include "overlay/infotext.h"
#include "overlay/notepad.h"
#include "overlay/owl.h"
#include "shell/shell.h"

namespace peakhaven {

// The overlay's groups, bottom to top: made once, in this order, so the tools always lie in it above every
// scene and above what stands outside the scenes.
struct OverlayGroups {
    Group foreground, backpack, owl, owlAsk, owlAskSolve, owlAskNeedHint, owlAskNeedSolve, notepad, draw;
};

// What every scene is given: the shell and the player's tools that lie above every scene.
struct World {
    World(Shell& shell, unsigned seed, std::function<std::int64_t()> wallSeconds);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Shell& shell;
    std::mt19937 random;
    std::function<std::int64_t()> wallSeconds;
    OverlayGroups groups;
    Foreground foreground;
    InfoText infoText;
    Bag bag;
    Notepad notepad;
    Owl owl;
    std::shared_ptr<Sound> soundItemSelect;  // the click of pockets, menu buttons and the home button
};

// Start-up's overlay steps, each in its place in the order.
void buildOverlay(World& world);
void buildTools(World& world);
// The map of the chapter the resume scene belongs to, when there is one.
void openMap(World& world);

}  // namespace peakhaven
