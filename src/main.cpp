// Peakhaven: the command line, the window and the loop.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "engine/canvas.h"
#include "engine/render.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/image.h"
#include "engine/sdl/text.h"
#include "engine/sdl/window.h"
#include "game/game.h"
#include "shell/config.h"

namespace fs = std::filesystem;
using namespace peakhaven;

namespace {

// What the user typed. An empty string means the option was not given, and run then picks the
// default.
struct CommandLine {
    bool fullscreen = false;
    std::string size;
    std::string data;
    std::string assets;
};

// Reads "960x640" as 960 by 640. The whole text must match, so "960x640px" or "960 x 640" gives
// nothing.
std::optional<PixelSize> parseSize(const std::string& text) {
    // At most five digits a side, which also keeps stoi below from overflowing.
    static const std::regex pattern{R"((\d{2,5})x(\d{2,5}))"};
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    const int width = std::stoi(match[1]), height = std::stoi(match[2]);
    // The pattern alone would let 99x99 or 99999x99999 through; the smallest size accepted is
    // 120x80 and the largest 16384x16384.
    if (width < 120 || height < 80 || width > 16384 || height > 16384) return std::nullopt;
    return PixelSize{width, height};
}

// An unset or empty HOME falls back to the current folder, so the result can be used as a base
// either way.
fs::path home() {
    const char* value = std::getenv("HOME");
    return value != nullptr && *value != '\0' ? fs::path{value} : fs::current_path();
}

// The saves live in the user's data folder, as the desktop's conventions have it.
fs::path defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as that convention asks for absolute paths. With it
    // unset and HOME as /home/me, the saves go to /home/me/.local/share/peakhaven.
    const fs::path base = xdg != nullptr && *xdg == '/' ? fs::path{xdg} : home() / ".local" / "share";
    return base / "peakhaven";
}

// Beside the program when it runs from its build folder; under share/ when it is installed.
fs::path defaultAssetsFolder(const char* argv0) {
    std::error_code error;
    // The link names the running program itself, whatever folder it was started from; argv0 is a
    // poorer source, used only when the link cannot be read.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) program = fs::absolute(argv0, error);
    const fs::path folder = program.parent_path();
    // A program at /usr/bin/peakhaven tries /usr/bin/assets, then /usr/share/peakhaven. A folder
    // counts only when it holds images or translations, so an unrelated one called assets is
    // passed over.
    for (const fs::path& candidate : {folder / "assets", folder.parent_path() / "share" / "peakhaven"}) {
        if (fs::is_directory(candidate / "images", error) || fs::is_directory(candidate / "translations", error)) {
            return candidate;
        }
    }
    // Returned even though it failed the test above: run checks the folder and names it in its
    // error message.
    return folder / "assets";
}

using Clock = std::chrono::steady_clock;

// Taken from the steady clock, so setting the system time neither jumps nor rewinds the game.
Millis millisSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

void handle(const WindowEvent& event, Game& game, SdlWindow& window, bool& quit) {
    Alerts& alerts = game.platform().alerts;
    if (const auto* finger = std::get_if<FingerEvent>(&event)) {
        game.touch(finger->phase, finger->finger, finger->position);
    } else if (std::holds_alternative<SuspendEvent>(event)) {
        game.suspend();
    } else if (std::holds_alternative<ResumeEvent>(event)) {
        game.resume();
    } else if (std::holds_alternative<QuitEvent>(event)) {
        // Only raises the flag. Events already collected in the same turn are still handled, and
        // the loop ends after the game has advanced once more.
        quit = true;
    } else if (std::holds_alternative<ResizeEvent>(event)) {
        // The sizes in the event are not used: marking the display dirty makes the loop redraw,
        // and it asks the window for its current size then.
        game.engine().display.markDirty();
    } else if (const auto* typed = std::get_if<TextInputEvent>(&event)) {
        // Typing goes straight to the alerts, not through a Game method that commits; the
        // advanceTo that follows in the loop saves whatever it wrote.
        alerts.type(typed->text);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        if (key->key == Key::backspace) alerts.backspace();
        if (key->key == Key::enter) alerts.submit();
    }
    // Checked after every event, since a touch or a key may have opened or closed an alert's text
    // field.
    window.setTextInput(alerts.fieldOpen());
}

int run(const CommandLine& options, const char* argv0) {
    WindowOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    if (!options.size.empty()) {
        const auto size = parseSize(options.size);
        if (!size) {
            std::fprintf(stderr, "peakhaven: --size %s: expected WIDTHxHEIGHT in pixels, such as 960x640\n",
                         options.size.c_str());
            return 2;
        }
        windowOptions.width = size->width;
        windowOptions.height = size->height;
    }
    const fs::path assets = options.assets.empty() ? defaultAssetsFolder(argv0) : fs::path{options.assets};
    std::error_code error;
    // Checked before the window opens, so a wrong folder ends in a message and code 2 without a
    // window flashing up.
    if (!fs::is_directory(assets, error)) {
        std::fprintf(stderr, "peakhaven: --assets %s: no such folder\n", assets.c_str());
        return 2;
    }

    std::string why;
    auto window = SdlWindow::open(windowOptions, &why);
    if (!window) {
        std::fprintf(stderr, "peakhaven: cannot open a window: %s\n", why.c_str());
        return 1;
    }
    window->setIcon(assets / "images" / "icon.png");
    SilentAudio silence;
    auto sound = openSdlAudio(&why);
    // Missing sound is no reason to stop: the silent device takes its place below.
    if (!sound) std::fprintf(stderr, "peakhaven: no sound (%s); playing silently\n", why.c_str());

    // These, like the sound and silence above, are handed to the game by pointer. Being declared
    // before it, they are destroyed after it, so keep that order.
    SdlText text{assets};
    SdlImageDecoder decoder;
    DesktopLinks links;
    LaunchOptions launch;
    launch.dataFolder = options.data.empty() ? defaultDataFolder() : fs::path{options.data};
    launch.assetsFolder = assets;
    launch.device = thisDevice();
    launch.links = &links;
    launch.audio = sound ? sound.get() : &silence;
    launch.textMeasure = &text;
    // A string_view need not end in a zero byte, so its length is passed along.
    launch.report = [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
    launch.seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    launch.wallSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    auto launched = Game::launch(std::move(launch));
    if (auto* failed = std::get_if<LaunchError>(&launched)) {
        std::fprintf(stderr, "peakhaven: %s\n", failed->message.c_str());
        return failed->exitCode;
    }
    // The variant keeps ownership; the reference holds as long as launched is left alone.
    Game& game = *std::get<std::unique_ptr<Game>>(launched);

    Renderer renderer{game.engine().assets, decoder, text};
    Canvas canvas;
    const Clock::time_point start = Clock::now();
    constexpr Millis frame = 1000 / config::framesPerSecond;
    Millis lastFrame = 0;
    bool quit = false;
    while (!quit) {
        // Sleep until the next touch, timer or animation frame.
        const Millis now = millisSince(start);
        // With nothing moving and no timer set, the loop sleeps until an event comes.
        int timeout = -1;
        if (game.moving()) {
            // Waits out the rest of the frame: with a 33 ms frame last drawn at 1000, a turn at
            // 1010 waits 23 ms. A late turn waits 0.
            timeout = static_cast<int>(std::max<Millis>(0, lastFrame + frame - now));
        } else if (const auto wake = game.nextWake()) {
            // A timer already due gives 0, and a distant one is cut to a minute, which also keeps
            // the value within an int.
            timeout = static_cast<int>(std::clamp<Millis>(*wake - game.engine().clock.now(), 0, 60'000));
        }
        if (auto event = window->waitEvent(timeout)) handle(*event, game, *window, quit);
        // Drains the rest of the queue, so that a burst of touches costs one redraw and not one
        // each.
        for (const WindowEvent& event : window->pollEvents()) handle(event, game, *window, quit);

        // The time is read afresh, because the wait above may have lasted long.
        game.advanceTo(millisSince(start));
        Display& display = game.engine().display;
        if (display.dirty() && !quit) {
            const PixelSize size = window->pixelSize();
            if (canvas.width() != size.width || canvas.height() != size.height) canvas.resize(size.width, size.height);
            renderer.render(display, canvas);
            window->present(canvas);
            // Cleared only after the picture has been shown, so the next turn draws again only if
            // something has changed since.
            display.markDrawn();
            lastFrame = millisSince(start);
        }
    }
    game.exit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Peakhaven: an adventure in a Greek city under the mountain of the gods.", "peakhaven"};
    CommandLine options;
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--size", options.size, "Window size in pixels, WIDTHxHEIGHT (default 960x640)");
    app.add_option("--data", options.data, "Folder of the saved game and the settings file");
    app.add_option("--assets", options.assets, "Folder of the game's pictures, sounds and translations");
    app.set_version_flag("--version", std::string{config::version});
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 prints the help, the version or the error here. Help and version end with 0; every
        // other parse error becomes 2 in place of the library's own codes, as for a bad --size.
        const int code = app.exit(e);
        return e.get_exit_code() == 0 ? 0 : (code == 0 ? 0 : 2);
    }
    return run(options, argv[0]);
}
