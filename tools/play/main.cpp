// peakhaven-play: carries out a play script against the whole game on a virtual clock, with no display and no
// sound card.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "play/runner.h"

namespace {

using peakhaven::play::Place;
using peakhaven::play::Runner;
using peakhaven::play::Setup;
using peakhaven::play::Status;

// Also the exit code when no temporary folder can be made, though the command line is then in
// order.
constexpr int badArgument = 2;

// The assets of the build folder that holds this program.
std::filesystem::path assetsBesideProgram(const char* argv0) {
    std::error_code error;
    // On Linux this link names the running program even when it was started through PATH and
    // argv[0] holds no folder; argv[0], taken from the current folder, is the fallback.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = std::filesystem::absolute(argv0, error);
    return program.parent_path() / "assets";
}

// A fresh folder under the system's temporary one, removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "peakhaven-play-XXXXXX").string();
        // mkdtemp writes the real name over the six X's, so it needs the string's own buffer. On
        // failure path_ stays empty, which main checks before using it.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    // A copy's destructor would remove the folder while the other object still names it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

bool readSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto whole = [](std::string_view part, int& value) {
        // from_chars stops at the first character that does not fit the number, so the end test
        // refuses 960x640x2, whose second part is 640x2. A bad height can leave width already set;
        // main then exits without using it.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc{} && end == part.data() + part.size() && value > 0 && value <= 16384;
    };
    return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Carries out a play script: touches, fixtures and checks against the game on a virtual clock."};
    std::string dataFolder, assetsFolder, size = "960x640", script;
    Setup setup;
    setup.device.language = "en";
    setup.device.simulator = false;
    app.add_option("--data", dataFolder, "the documents folder (default: a fresh temporary one, removed at the end)");
    app.add_option("--seed", setup.seed, "fixes the random generator and the wall clock")->capture_default_str();
    app.add_option("--language", setup.device.language, "the device's interface language")->capture_default_str();
    app.add_option("--device", setup.device.platformName, "the device's platform name")->capture_default_str();
    app.add_option("--size", size, "the screen in pixels, WxH")->capture_default_str();
    app.add_option("--assets", assetsFolder, "what the game loads (default: assets beside this program)");
    app.add_option("SCRIPT", script, "the script, or - for standard input")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError; app.exit prints the text and returns 0
        // for it, while a real mistake becomes 2.
        return app.exit(error) == 0 ? 0 : badArgument;
    }
    if (!readSize(size, setup.width, setup.height)) {
        std::cerr << fmt::format("--size: WxH in pixels, found {}\n", size);
        return badArgument;
    }
    setup.assetsFolder = assetsFolder.empty() ? assetsBesideProgram(argv[0]) : std::filesystem::path{assetsFolder};

    std::ifstream file;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::cerr << fmt::format("{}: cannot be read\n", script);
            return static_cast<int>(Status::unreadable);
        }
    }
    // Declared ahead of the runner, so it goes last: the runner's destructor exits the game while
    // the saves folder still exists. With --data it is made and removed unused.
    TemporaryFolder temporary;
    if (dataFolder.empty()) {
        if (temporary.path().empty()) {
            std::cerr << "no temporary folder could be made for the saves\n";
            return badArgument;
        }
        setup.dataFolder = temporary.path();
    } else {
        setup.dataFolder = dataFolder;
    }

    Status status = Status::held;
    {
        Runner runner{setup, std::cout};
        if (auto error = runner.launch()) {
            std::cout << fmt::format("{}: the game did not launch: {}", script, error->message) << std::endl;
            return error->exitCode;
        }
        // The script's own folder goes along in its Place, and the line starts at 0 because run
        // counts up before each line. Standard input has no folder.
        const std::filesystem::path path{script};
        if (script == "-") {
            status = runner.run(std::cin, Place{"-", {}, 0, 0});
        } else {
            status = runner.run(file, Place{script, path.parent_path(), 0, 0});
        }
    }
    std::cout.flush();
    return static_cast<int>(status);
}
