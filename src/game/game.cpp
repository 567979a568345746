/*
 * Game joins the engine, platform, shell and world of one launch and passes the machine's events
 * to them. The static launch reads the settings and opens the saves first, so a Game exists only
 * when both succeeded; it then runs startUp, which fills the shared globals and ends on the title
 * scene. Start-up, touches, time steps, suspend, resume and the first exit each end in a commit of
 * the saves. Scene names the engine asks for are looked up in the registry through callbacks that
 * the constructor installs.
 */
#include "game/game.h"

#include <fmt/format.h>

#include "shell/registry.h"

namespace peakhaven {

namespace {

constexpr std::string_view titleScene = "sceneTapAnywherToBegin";

// Chapter 3 gives "3.3-1start", since the number is used twice. A chapter outside 1 to 5, such as
// 0 or 6, falls back to "1.1-1start".
std::string openingOfChapter(int chapter) {
    if (chapter < 1 || chapter > 5) chapter = 1;
    return fmt::format("{0}.{0}-1start", chapter);
}

}  // namespace

std::variant<std::unique_ptr<Game>, LaunchError> Game::launch(LaunchOptions options) {
    std::error_code error;
    // The result is not checked here: a folder that cannot be made shows itself in the steps below
    // that use it. The error_code overload keeps it from throwing.
    std::filesystem::create_directories(options.dataFolder, error);
    const std::filesystem::path settingsFile = options.dataFolder / "settings.toml";
    if (!std::filesystem::exists(settingsFile, error)) writeDefaultSettings(settingsFile);
    auto settings = readSettings(settingsFile);
    // Unusable settings end the launch with exit code 2, the code main.cpp also uses for bad
    // options; saves that fail to open give 1.
    if (auto* bad = std::get_if<SettingsError>(&settings)) return LaunchError{2, bad->message};

    OpenReport opened;
    auto saves = Saves::open(options.dataFolder, &opened);
    if (auto* failed = std::get_if<SavesError>(&saves)) return LaunchError{1, failed->message};

    // The constructor is private, so make_unique cannot reach it. The options are moved last,
    // after their data folder has served for both settings and saves.
    std::unique_ptr<Game> game{new Game(std::move(options), std::move(std::get<std::unique_ptr<Saves>>(saves)),
                                        std::move(std::get<Settings>(settings)))};
    game->startUp(opened);
    return game;
}

// Members are built in the order the header declares them, and later ones hold references to
// earlier ones: the engine may use silence_, the platform uses saves_ and the engine's system
// layer, and the world uses the shell. Reordering the declarations would hand out references to
// members not yet built.
Game::Game(LaunchOptions options, std::unique_ptr<Saves> saves, Settings settings)
    : options_(std::move(options)),
      saves_(std::move(saves)),
      engine_(options_.assetsFolder, options_.audio != nullptr ? *options_.audio : silence_, options_.report),
      platform_{*saves_,
                std::move(settings),
                options_.device,
                options_.links != nullptr ? *options_.links : noLinks_,
                Alerts{engine_.layers.system},
                Analytics{*saves_},
                GameService{*saves_}},
      shell_(engine_, platform_),
      world_(shell_, options_.seed, options_.wallSeconds) {
    engine_.display.setTextMeasure(options_.textMeasure);
    // The callbacks from here on capture this, which stays valid because a Game lives on the heap
    // and can be neither copied nor moved.
    engine_.scenes.setLoader([this](std::string_view name) { return loadScene(name); });
    engine_.scenes.setKnown([](std::string_view name) { return findScene(name) != nullptr; });
    engine_.scenes.onUnknown([this](std::string_view name) { unknownScene(name); });
    saves_->onFailure([this](std::string_view message) {
        if (options_.report) options_.report(fmt::format("saves: {}", message));
        platform_.alerts.show({"Progress not saved",
                               fmt::format("{}\nThe game goes on and saves again as soon as it can.", message),
                               {"OK"}},
                              [](int) {});
    });
}

Game::~Game() { exit(); }

// Start-up, in its order: each step relies on the ones before it.
void Game::startUp(const OpenReport& opened) {
    Globals& globals = shell_.globals;
    const Settings& settings = platform_.settings;
    // 1. The settings of the launch.
    globals.androidAppStore = settings.storeTarget;
    globals.iOSAppId = settings.iOSAppId;
    globals.nookAppEAN = settings.nookAppEAN;
    globals.reDirectedURLbyDevice = settings.productPage;
    // 2. The stashes are the clock's and the animator's own.
    // 3. The music channel keeps out of the choice of a free channel.
    engine_.audio.reserveChannels(1);
    // 4. The saves, opened by the launch.
    openSaveData(shell_);
    // 5. Volumes.
    shell_.myData.setIfNew("options_volumeMusic", 2);
    shell_.myData.setIfNew("options_volumeFX", 8);
    // 6. Language.
    setInitialLanguage(shell_);
    // 7. The arrows, the finger mark and the home button.
    buildOverlay(world_);
    // 8. The very first run starts from a complete reset.
    shell_.myData.setIfNew("firstRunRan", 0);
    // Nothing in this function raises the flag itself: the reset runs at each launch until a
    // nonzero value has been stored.
    if (shell_.myData.number("firstRunRan", 0) == 0) ResetGameCompletely(shell_);
    // 9 and 10. The owl with its walkthrough and prompts, the notepad, the backpack.
    buildTools(world_);
    // 11. Effects play from channel 3 on.
    engine_.audio.reserveChannels(2);
    // 12. The play-time counter: its first tick now.
    secondsPlayedSoFar(shell_);
    // 14. The info line.
    buildInfoText(world_);
    // 15 to 17. Volumes, music state, movement sounds.
    setMyVolume(shell_);
    shell_.music.MusicNowPlaying = "menu";
    loadMovementSounds(shell_);
    // 18. Nobody is signed in yet.
    globals.loggedIntoGC = false;
    // 20. The title screen, with no transition.
    engine_.scenes.gotoScene(titleScene, {TransitionKind::none, 0});
    // 21. Analytics.
    configureAnalytics(shell_);

    for (const std::string& name : duplicateSceneNames()) {
        if (options_.report) options_.report(fmt::format("scene {} is defined twice", name));
    }
    // Saves::open filled this in before the game existed. The alert waits until now because it
    // needs the platform that the constructor builds.
    if (opened.damagedMovedTo) {
        platform_.alerts.show({"Saved game damaged",
                               fmt::format("The saved game could not be read. It was kept as {} and a new game "
                                           "begins.",
                                           opened.damagedMovedTo->filename().string()),
                               {"OK"}},
                              [](int) {});
    }
    // Whatever the steps above wrote to the saves goes out together here.
    commit();
}

std::unique_ptr<Scene> Game::loadScene(std::string_view name) {
    const RegisteredScene* scene = findScene(name);
    if (scene == nullptr) return nullptr;
    return scene->make(world_);
}

// Sends the player to the opening of the current chapter instead. The fallback is skipped when
// that opening is itself the unknown name or is not registered, as going there would end up here
// again.
void Game::unknownScene(std::string_view name) {
    if (options_.report) options_.report(fmt::format("no scene {}", name));
    const std::string opening = openingOfChapter(shell_.myData.whole("currentChapter", 1));
    if (name != opening && findScene(opening) != nullptr) {
        engine_.scenes.gotoScene(opening, {TransitionKind::crossFade, shell_.globals.transitionSpeed});
    }
}

void Game::commit() { saves_->commit(); }

void Game::touch(Phase phase, int finger, Point position) {
    engine_.input.touch(phase, finger, position);
    commit();
}

// Runs what has come due in the engine up to now, in milliseconds since the loop began, then saves
// what it wrote.
void Game::advanceTo(Millis now) {
    engine_.advanceTo(now);
    commit();
}

// The scene is changed on the way out, not in resume, so the player comes back to the main menu or
// to the resume scene. The owl's status decides which; on a simulator the current scene stays.
void Game::suspend() {
    setMyVolume(shell_, true);
    if (!platform_.device.simulator) {
        const bool menu = world_.owl.owlStatus == OwlMode::menu;
        engine_.scenes.gotoScene(menu ? "sceneMainMenuParallax" : "sceneResumeFromSuspend",
                                 {TransitionKind::crossFade, shell_.globals.transitionSpeed});
    }
    commit();
}

void Game::resume() {
    setMyVolume(shell_);
    commit();
}

// Runs once: the loop calls it at the end and the destructor calls it again, which the flag turns
// into nothing. The destructor's call covers a Game dropped without an explicit exit.
void Game::exit() {
    if (exited_) return;
    exited_ = true;
    commit();
}

}  // namespace peakhaven
