#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/backend.h"
#include "engine/engine.h"
#include "overlay/world.h"
#include "platform/platform.h"
#include "shell/shell.h"

namespace peakhaven {

struct LaunchOptions {
    std::filesystem::path dataFolder;    // the saves and the settings file
    std::filesystem::path assetsFolder;  // what the game loads
    DeviceInfo device;
    Links* links = nullptr;
    AudioDevice* audio = nullptr;                       // nothing: silent
    const TextMeasure* textMeasure = nullptr;           // nothing: texts are measured by a guess
    std::function<void(std::string_view line)> report;  // "missing: PATH" and other lines for the console
    unsigned seed = 1;
    std::function<std::int64_t()> wallSeconds;  // the wall clock, in whole seconds
};

struct LaunchError {
    int exitCode = 1;
    std::string message;
};

// Everything that lives for one launch, made by start-up in its order and destroyed with the game, so that two
// launches in one process share nothing.
class Game {
public:
    static std::variant<std::unique_ptr<Game>, LaunchError> launch(LaunchOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The events of the machine. Each is one event: what it writes is saved together when it has run.
    void touch(Phase phase, int finger, Point position);
    void advanceTo(Millis now);
    void suspend();
    void resume();
    // The application's exit: the saves are written and closed.
    void exit();

    [[nodiscard]] bool moving() const { return engine_.moving(); }
    [[nodiscard]] std::optional<Millis> nextWake() const { return engine_.nextWake(); }

    [[nodiscard]] Engine& engine() { return engine_; }
    [[nodiscard]] Shell& shell() { return shell_; }
    [[nodiscard]] World& world() { return world_; }
    [[nodiscard]] Platform& platform() { return platform_; }
    [[nodiscard]] Saves& saves() { return *saves_; }

private:
    Game(LaunchOptions options, std::unique_ptr<Saves> saves, Settings settings);
    void startUp(const OpenReport& opened);
    void commit();
    std::unique_ptr<Scene> loadScene(std::string_view name);
    void unknownScene(std::string_view name);

    LaunchOptions options_;
    SilentAudio silence_;
    RecordedLinks noLinks_;
    std::unique_ptr<Saves> saves_;
    Engine engine_;
    Platform platform_;
    Shell shell_;
    World world_;
    bool exited_ = false;
};

}  // namespace peakhaven
