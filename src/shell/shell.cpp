/*
 * Ties the engine, the platform services and the save store together for language, resets, play
 * time, achievements and analytics. Most functions keep their state under save keys, and what only
 * matters to this launch sits in `globals`. The play timer adds to a counter that
 * SendNotificationHome later turns into minutes, and a sign-in has to succeed before achievements
 * are passed on.
 */
#include "shell/shell.h"

#include <fmt/format.h>

namespace peakhaven {

// The store works on the same saves that `platform` exposes, and both arguments are kept by
// reference, so they must outlive the shell. The translation files are read here, during
// construction.
Shell::Shell(Engine& e, Platform& p) : engine(e), platform(p), myData(p.saves), language(e.assets.root()) {}

// ---- Stashes

bool cancelAllTimers(Shell& shell) {
    shell.engine.clock.cancelStash();
    return true;
}

bool cancelAllTransitions(Shell& shell) {
    shell.engine.animator.cancelStash();
    return true;
}

// ---- Localisation

std::string getTranslation(const Shell& shell, std::string_view text) {
    // The language is looked up at each call, so a changed option shows in the next text that is
    // fetched.
    return getTranslation(shell.language, shell.myData.text("options_setLanguage", "english"), text);
}

void setInitialLanguage(Shell& shell) {
    // A language already stored is kept; the device decides only while there is none.
    shell.myData.setIfNew("options_setLanguage", std::string{languageForDevice(shell.platform.device.language)});
}

// ---- Saves

void openSaveData(Shell& shell) {
    shell.myData.setIfNew("rate_dontAsk", 0);
    shell.globals.rate_dontAsk = shell.myData.whole("rate_dontAsk", 0);
}

void ResetGameCompletely(Shell& shell) {
    Store& store = shell.myData;
    Saves& saves = shell.platform.saves;
    // What survives: the options and the rating flag.
    const auto music = store.get("options_volumeMusic");
    // These are read before the wipe, which would erase them. An option that was never stored
    // stays absent afterwards, so its reader goes on using its own default.
    const auto effects = store.get("options_volumeFX");
    const auto language = store.get("options_setLanguage");
    // Falls back to the copy in memory when the save has no usable flag.
    shell.globals.rate_dontAsk = store.whole("rate_dontAsk", shell.globals.rate_dontAsk);

    store.wipe();
    // The wipe clears the keys only; the pockets and clues are tables and are emptied separately,
    // then given the rows a new game begins with.
    saves.recreate(Table::pockets);
    saves.recreate(Table::clues);
    saves.insert(Table::clues, "clue blank");
    saves.insert(Table::pockets, "notes");
    saves.insert(Table::pockets, "map");

    store.setIfNew("main_currentScene", "1.1-1start");
    if (music) store.setIfNew("options_volumeMusic", *music);
    if (effects) store.setIfNew("options_volumeFX", *effects);
    if (language) store.setIfNew("options_setLanguage", *language);
    store.setIfNew("tooLongPuzzle", 120);
    store.setIfNew("tooLongHint", 180);
    store.setIfNew("dontAskHint", 0);
    // `SecondsAlreadyRecorded` is not set here, because the play-time functions create it when
    // they need it.
    store.setIfNew("SecondsPlayedSoFar", 0);
    store.setIfNew("playedForFirstTime", 1);
    store.setIfNew("notepad_notepadPage", 1);
    store.setIfNew("currentChapter", 0);
    store.setIfNew("rate_dontAsk", shell.globals.rate_dontAsk);
    store.set("firstRunRan", 1);
    // Called last, so that listeners find the new game's values already in place.
    if (shell.afterReset) shell.afterReset();
}

namespace {

std::vector<std::string> names(const std::vector<Row>& rows) {
    std::vector<std::string> result;
    result.reserve(rows.size());
    for (const Row& row : rows) result.push_back(row.name);
    return result;
}

}  // namespace

std::vector<std::string> itemsInBag(const Shell& shell) { return names(shell.platform.saves.rows(Table::pockets)); }
std::vector<std::string> cluesInNotepad(const Shell& shell) { return names(shell.platform.saves.rows(Table::clues)); }

// ---- Play time, analytics, game service

void secondsPlayedSoFar(Shell& shell) {
    Store& store = shell.myData;
    store.setIfNew("SecondsPlayedSoFar", 0);
    store.setIfNew("SecondsAlreadyRecorded", 0);
    store.set("SecondsPlayedSoFar", store.number("SecondsPlayedSoFar", 0) + 10);
    shell.playTimer = shell.engine.clock.after(
        10000, [&shell] { secondsPlayedSoFar(shell); }, Lifetime::run);
}

void SendNotificationHome(Shell& shell, int number) {
    Store& store = shell.myData;
    store.setIfNew("SecondsPlayedSoFar", 0);
    store.setIfNew("SecondsAlreadyRecorded", 0);
    // `SecondsAlreadyRecorded` holds minutes, in spite of its name. With 1500 seconds played and
    // 10 recorded, a chapter number below 100 reports 25 - 10 = 15 and records 25, so each report
    // covers the time since the last one.
    const double minutes = store.number("SecondsPlayedSoFar", 0) / 60;
    if (number < 100) {
        const double value = minutes - store.number("SecondsAlreadyRecorded", 0);
        store.set("SecondsAlreadyRecorded", minutes);
        shell.platform.analytics.designEvent(fmt::format("playTimeInMinutes:chapters:chapter_{}", number), value);
        return;
    }
    shell.platform.analytics.designEvent("playTimeInMinutes:CompleteGame", minutes);
    // Both counters go back to zero together; a leftover record would make the next chapter's
    // difference negative.
    store.set("SecondsPlayedSoFar", 0);
    store.set("SecondsAlreadyRecorded", 0);
}

void logMeIntoGameCenter(Shell& shell) {
    // On other platforms `loggedIntoGC` is left as it was, false by default.
    if (shell.platform.device.platformName != "iPhone OS") return;
    shell.globals.loggedIntoGC = shell.platform.gameService.signIn(shell.platform.device.platformName);
}

void unlockAchievement(Shell& shell, std::string_view id) {
    // Without a sign-in the achievement is dropped and not kept for later.
    if (shell.globals.loggedIntoGC) shell.platform.gameService.unlock(id);
}

void configureAnalytics(Shell& shell) {
    const Settings& settings = shell.platform.settings;
    // The store name is joined in at the moment of the call, so `androidAppStore` must be filled
    // in before it.
    shell.platform.analytics.configure(settings.analyticsGameKey, settings.analyticsSecretKey,
                                       shell.globals.GameName + " " + shell.globals.androidAppStore);
}

}  // namespace peakhaven
