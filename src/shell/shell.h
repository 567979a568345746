#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "platform/platform.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/store.h"

namespace peakhaven {

struct Music {
    std::string MusicNowPlaying = "menu";
    TimerId musictimer;
    std::array<std::shared_ptr<Sound>, 9> movementSounds;  // by `transitionsound` number, 1 to 8
};

// The game shell for one launch: settings, saves, music, language. Everything above it reaches the engine and
// the platform through it.
struct Shell {
    Shell(Engine& engine, Platform& platform);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    Engine& engine;
    Platform& platform;
    Globals globals;
    Store myData;
    Music music;
    Language language;
    TimerId playTimer;
    // Heard after every complete reset, so that the tools above can forget what the reset wiped.
    std::function<void()> afterReset;
};

// Stashes: what the current screen started. A scene change cancels them by itself; these are for screens that
// want to stop their own timers and animations at once.
bool cancelAllTimers(Shell& shell);
bool cancelAllTransitions(Shell& shell);

// Music and sound effects.
void musicTransition(Shell& shell, std::string_view name);
void musicStart(Shell& shell);
void setMyVolume(Shell& shell, bool mute = false);
void loadMovementSounds(Shell& shell);
void transitionsound(Shell& shell, int number);
[[nodiscard]] std::string_view musicFile(std::string_view track);

// Localisation: the text in the language of the options, or unchanged.
[[nodiscard]] std::string getTranslation(const Shell& shell, std::string_view text);
void setInitialLanguage(Shell& shell);

// Saves.
void openSaveData(Shell& shell);
void ResetGameCompletely(Shell& shell);
[[nodiscard]] std::vector<std::string> itemsInBag(const Shell& shell);
[[nodiscard]] std::vector<std::string> cluesInNotepad(const Shell& shell);

// Play time, analytics and the game service.
void secondsPlayedSoFar(Shell& shell);
void SendNotificationHome(Shell& shell, int number);
void logMeIntoGameCenter(Shell& shell);
void unlockAchievement(Shell& shell, std::string_view id);
void configureAnalytics(Shell& shell);

}  // namespace peakhaven
