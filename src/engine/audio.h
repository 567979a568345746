#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace peakhaven {

// The sound card, as the engine needs it. Channels are counted from 1 to `channelCount`; channel 1 may carry a
// stream. engine/sdl/ provides the real one; a silent one serves where there is no sound card.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A handle for a loaded effect, or nothing when the file cannot be decoded.
    [[nodiscard]] virtual std::optional<int> loadEffect(const std::filesystem::path& file) = 0;
    virtual void playEffect(int channel, int effect, int loops) = 0;  // loops: extra plays, -1 for ever
    [[nodiscard]] virtual bool openStream(const std::filesystem::path& file) = 0;
    virtual void playStream(int loops) = 0;  // on channel 1
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;  // 0 to 1
    [[nodiscard]] virtual bool playing(int channel) const = 0;
};

class SilentAudio final : public AudioDevice {
public:
    std::optional<int> loadEffect(const std::filesystem::path&) override { return 0; }
    void playEffect(int, int, int) override {}
    bool openStream(const std::filesystem::path&) override { return true; }
    void playStream(int) override {}
    void stop(int) override {}
    void setVolume(int, double) override {}
    [[nodiscard]] bool playing(int) const override { return false; }
};

struct Sound {
    std::string path;
    std::optional<int> effect;
};

// Fifteen channels, some reserved from automatic choice; volumes and fades on the game clock; one stream.
// It remembers what it played, so that tests can ask.
class Audio {
public:
    static constexpr int channelCount = 15;

    // `resolve` turns an asset name into a file, or nothing (and reports it) when there is none.
    Audio(AudioDevice& device, std::function<std::optional<std::filesystem::path>(std::string_view)> resolve)
        : device_(device), resolve_(std::move(resolve)) {}

    // Channels 1 to `count` take no part in the choice of a free channel.
    void reserveChannels(int count) { reserved_ = count; }
    [[nodiscard]] int reservedChannels() const { return reserved_; }

    [[nodiscard]] std::shared_ptr<Sound> loadSound(std::string_view path);
    // Plays on the given channel, or on a free unreserved one (the least recently started when none is free).
    int play(const std::shared_ptr<Sound>& sound, std::optional<int> channel = {}, int loops = 0);
    // Opens the music file as the stream of channel 1, replacing the one kept before.
    void loadStream(std::string_view path);
    void playStream(int loops = -1);
    void stop(int channel);
    void fadeOut(int channel, Millis time);
    void setVolume(int channel, double volume);
    [[nodiscard]] double volume(int channel) const;

    // Moves fades to `now`.
    void step(Millis now);
    [[nodiscard]] bool fading() const { return !fades_.empty(); }

    // What was played, for tests: every effect since `since`, and the stream on channel 1.
    [[nodiscard]] bool playedSince(std::string_view path, Millis since) const;
    [[nodiscard]] const std::string& streamPlaying() const { return streamPlaying_; }

private:
    struct Fade {
        Millis start = -1;
        Millis time = 0;
    };

    void pushVolume(int channel);
    static constexpr std::array<double, channelCount + 1> filled(double value) {
        std::array<double, channelCount + 1> a{};
        a.fill(value);
        return a;
    }

    AudioDevice& device_;
    std::function<std::optional<std::filesystem::path>(std::string_view)> resolve_;
    int reserved_ = 0;
    std::array<double, channelCount + 1> volumes_ = filled(1.0);
    std::array<double, channelCount + 1> fadeFactor_ = filled(1.0);
    std::array<Millis, channelCount + 1> startedAt_{};
    std::map<int, Fade> fades_;
    std::string streamPath_;
    std::string streamPlaying_;
    std::vector<std::pair<Millis, std::string>> played_;
    Millis now_ = 0;
};

}  // namespace peakhaven
