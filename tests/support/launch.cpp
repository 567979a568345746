/*
 * Gives the tests a temporary folder and a real game that can be run and launched again on the
 * same data. The constructor launches through relaunch, which also sets now from the new game's
 * clock, and runFor moves that clock on from there. The game is lent the address of links and a
 * callback that writes to reports, so a Launched must stay in place while its game lives.
 */
#include "support/launch.h"

#include <cstdlib>
#include <stdexcept>

namespace peakhaven::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "peakhaven-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

Launched::Launched(const std::filesystem::path& folder, std::string lang, std::filesystem::path assetsFolder)
    : data(folder), language(std::move(lang)), assets(std::move(assetsFolder)) {
    relaunch();
}

void Launched::relaunch() {
    // The old game must go first, so that two games never have the same data folder open.
    game.reset();
    LaunchOptions options;
    options.dataFolder = data;
    options.assetsFolder = assets;
    options.device.language = language;
    options.links = &links;
    options.report = [this](std::string_view line) { reports.emplace_back(line); };
    options.wallSeconds = [] { return std::int64_t{1'700'000'000}; };
    auto launched = Game::launch(std::move(options));
    if (auto* error = std::get_if<LaunchError>(&launched)) throw std::runtime_error(error->message);
    game = std::move(std::get<std::unique_ptr<Game>>(launched));
    now = game->engine().clock.now();
}

void Launched::runFor(Millis time) {
    const Millis end = now + time;
    while (now < end) {
        // The last frame is cut to end exactly on time.
        now = std::min(end, now + 16);
        game->advanceTo(now);
    }
}

}  // namespace peakhaven::testing
