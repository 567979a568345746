#pragma once

#include <memory>
#include <string>

#include "engine/audio.h"

namespace peakhaven {

// The sound card through SDL_mixer: channel 1 carries the music, streamed from its file as it plays (MP3 or
// OGG); channels 2 to 15 play effects loaded whole. Nothing, with the reason in `why`, when there is no sound
// card: the game then plays silently with SilentAudio. The mixer is one for the process, so one is open at a time.
[[nodiscard]] std::unique_ptr<AudioDevice> openSdlAudio(std::string* why);

}  // namespace peakhaven
