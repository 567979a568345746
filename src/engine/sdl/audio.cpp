/*
 * Backs the engine's numbered channels with SDL_mixer. Opening brings up the audio subsystem, then
 * the decoders, then the card, and the device is built only once the card is open; its destructor
 * takes them down again. Effects are loaded once and afterwards named by index, while one tune at
 * a time is held for channel 1. A channel out of range is ignored.
 */
#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace peakhaven {

namespace {

// Our channel n is mixer channel n - 1. Mixer channel 0 lies under the music: it serves an effect asked for on
// channel 1, and shares the music's volume.
constexpr int mixerChannels = Audio::channelCount;

bool valid(int channel) { return channel >= 1 && channel <= Audio::channelCount; }

class SdlAudio final : public AudioDevice {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The chunks and the tune are freed while the mixer is still open, and the card is closed
    // before the subsystem it runs on quits.
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (Mix_Chunk* chunk : effects_) Mix_FreeChunk(chunk);
        if (music_ != nullptr) Mix_FreeMusic(music_);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The index is the effect's handle. Chunks are only appended until the destructor runs, so an
    // index once given stays good.
    std::optional<int> loadEffect(const std::filesystem::path& file) override {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (chunk == nullptr) return std::nullopt;
        effects_.push_back(chunk);
        return static_cast<int>(effects_.size()) - 1;
    }

    void playEffect(int channel, int effect, int loops) override {
        if (!valid(channel) || effect < 0 || effect >= static_cast<int>(effects_.size())) return;
        // Here the mixer does count extra plays: 0 plays once, 2 plays three times, and anything
        // negative becomes -1, which repeats without end.
        Mix_PlayChannel(channel - 1, effects_[static_cast<std::size_t>(effect)], std::max(-1, loops));
    }

    bool openStream(const std::filesystem::path& file) override {
        // The old tune goes first, so a file that fails to load leaves no music, and playStream
        // then does nothing.
        Mix_HaltMusic();
        if (music_ != nullptr) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(file.string().c_str());
        return music_ != nullptr;
    }

    void playStream(int loops) override {
        if (music_ == nullptr) return;
        // The mixer counts the plays of a tune, not the extra ones.
        Mix_PlayMusic(music_, loops < 0 ? -1 : loops + 1);
    }

    void stop(int channel) override {
        if (!valid(channel)) return;
        if (channel == 1) Mix_HaltMusic();
        Mix_HaltChannel(channel - 1);
    }

    void setVolume(int channel, double volume) override {
        if (!valid(channel)) return;
        // Scaled to the mixer's own range of 0 to 128: 0.5 gives 64, and 2.0 is clamped to give
        // 128.
        const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        if (channel == 1) Mix_VolumeMusic(level);
        Mix_Volume(channel - 1, level);
    }

    [[nodiscard]] bool playing(int channel) const override {
        if (!valid(channel)) return false;
        if (channel == 1 && Mix_PlayingMusic() != 0) return true;
        return Mix_Playing(channel - 1) != 0;
    }

private:
    std::vector<Mix_Chunk*> effects_;
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudio(std::string* why) {
    const auto fail = [why](const char* what) -> std::unique_ptr<AudioDevice> {
        if (why != nullptr) *why = std::string{what} + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no sound");
    // A decoder that is not there fails only the files that need it.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The reason is taken before the clean-up, whose own SDL calls could replace the error
        // text.
        auto none = fail("no sound card");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return none;
    }
    Mix_AllocateChannels(mixerChannels);
    return std::make_unique<SdlAudio>();
}

}  // namespace peakhaven
