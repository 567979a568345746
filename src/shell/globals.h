#pragma once

#include <string>

#include "engine/clock.h"

namespace peakhaven {

// The game-wide settings for one launch.
struct Globals {
    std::string GameName = "Peakhaven 1.1.8";
    std::string androidAppStore;  // the store the build targets
    std::string iOSAppId;
    std::string nookAppEAN;
    Millis transitionSpeed = 500;
    int parallaxOn = 1;  // the main menu plays its long intro while 1
    bool loggedIntoGC = false;
    std::string lastPuzzles;
    std::string lastPaths;
    std::string lastMenus;
    std::string lastAllScenes;
    int rate_dontAsk = 0;
    std::string reDirectedURLbyDevice;  // the product web page
};

}  // namespace peakhaven
