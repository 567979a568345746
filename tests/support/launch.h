#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/game.h"

namespace peakhaven::testing {

// A fresh data folder, removed with the fixture.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

// Launches the real game on a folder of its own, silent and on a clock moved by hand.
struct Launched {
    explicit Launched(const std::filesystem::path& data, std::string language = "en",
                      std::filesystem::path assets = std::filesystem::path{PEAKHAVEN_SOURCE_DIR} / "assets");
    void relaunch();
    void runFor(Millis time);  // frame by frame

    std::filesystem::path data;
    std::string language;
    std::filesystem::path assets;
    RecordedLinks links;
    std::vector<std::string> reports;
    std::unique_ptr<Game> game;
    Millis now = 0;
};

}  // namespace peakhaven::testing
