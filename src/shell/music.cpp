/*
 * Plays one music track on channel 1 and the effects on the channels above it. musicTransition
 * records the wanted track, fades the old one and sets a timer; when that fires, startPending
 * looks at the recorded name again and lets musicStart load and play it. The name in
 * `MusicNowPlaying` is therefore the wanted track, which may not sound yet.
 */
#include <array>
#include <utility>

#include "shell/shell.h"

namespace peakhaven {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> tracks{{
    {"chapter1", "audio/music/chapter1_Athena.mp3"},
    {"chapter2", "audio/music/chapter2_Ares.mp3"},
    {"chapter3", "audio/music/chapter3_Hephaestus.mp3"},
    {"chapter4", "audio/music/chapter4_Neptune.mp3"},
    {"chapter5", "audio/music/chapter5_Zeus.mp3"},
    {"menu", "audio/music/menuSong.mp3"},
    {"ending", "audio/music/endingSong.mp3"},
}};

// Slot 0 is a filler so that the numbers 1 to 8 index directly. `Music::movementSounds` has the
// same nine slots, and both must grow together.
constexpr std::array<std::string_view, 9> movementSoundFiles{
    "",
    "audio/sounds/walk_snow_clip.wav",
    "audio/sounds/insideWalk.wav",
    "audio/sounds/upStairs.wav",
    "audio/sounds/downStairs.wav",
    "audio/sounds/climbRope.wav",
    "audio/sounds/lockedDoor.wav",
    "audio/sounds/OPENDOOR.WAV",
    "audio/sounds/ladder.wav",
};

constexpr Millis fadeTime = 1000;
// Longer than the fade, so the old track has 500 ms to spare before the new one begins.
constexpr Millis startDelay = 1500;

// The start timer of a change of track. It starts what is current when it fires; a track that already plays
// alone on the music channel is left alone, so that two quick changes do not restart it, and "stop" stays silent.
void startPending(Shell& shell) {
    const std::string_view file = musicFile(shell.music.MusicNowPlaying);
    if (file.empty()) return;
    if (shell.engine.audio.streamPlaying() == file) return;
    musicStart(shell);
}

}  // namespace

std::string_view musicFile(std::string_view track) {
    for (const auto& [name, file] : tracks) {
        if (name == track) return file;
    }
    return {};
}

void musicTransition(Shell& shell, std::string_view name) {
    // `MusicNowPlaying` begins as "menu", so asking for "menu" at launch does nothing here; that
    // first start needs musicStart.
    if (name == shell.music.MusicNowPlaying) return;
    shell.music.MusicNowPlaying = std::string{name};
    shell.engine.audio.fadeOut(1, fadeTime);
    if (name == "stop") return;
    // An earlier timer is not cancelled. With chapter1 asked for at 0 ms and chapter2 at 500 ms,
    // the first timer fires at 1500 and already starts chapter2; the second, at 2000, finds it
    // playing.
    shell.music.musictimer = shell.engine.clock.after(
        startDelay, [&shell] { startPending(shell); }, Lifetime::run);
}

void musicStart(Shell& shell) {
    const std::string_view file = musicFile(shell.music.MusicNowPlaying);
    if (!file.empty()) shell.engine.audio.loadStream(file);
    setMyVolume(shell);
    shell.engine.audio.playStream(-1);
}

void setMyVolume(Shell& shell, bool mute) {
    Audio& audio = shell.engine.audio;
    // The options count in tenths: the defaults 2 and 8 give 0.2 and 0.8. Muting leaves the stored
    // options alone, so a later call without `mute` brings the old levels back.
    const double music = mute ? 0 : shell.myData.number("options_volumeMusic", 2) / 10;
    const double effects = mute ? 0 : shell.myData.number("options_volumeFX", 8) / 10;
    audio.setVolume(1, music);
    for (int channel = 2; channel <= Audio::channelCount; ++channel) audio.setVolume(channel, effects);
}

void loadMovementSounds(Shell& shell) {
    for (std::size_t number = 1; number < movementSoundFiles.size(); ++number) {
        shell.music.movementSounds[number] = shell.engine.audio.loadSound(movementSoundFiles[number]);
    }
}

void transitionsound(Shell& shell, int number) {
    // Numbers outside 1 to 8 are ignored. The slots hold null until loadMovementSounds has run, so
    // that call has to come first.
    if (number < 1 || number >= static_cast<int>(movementSoundFiles.size())) return;
    shell.engine.audio.play(shell.music.movementSounds[static_cast<std::size_t>(number)]);
}

}  // namespace peakhaven
