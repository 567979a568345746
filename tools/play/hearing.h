#pragma once

// The runner's sound card: it plays nothing, but opens every sound the game loads as the real one would, so that a
// script fails where the game asks for a sound that is not there or cannot be played.

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio.h"

namespace peakhaven::play {

class HearingAudio final : public AudioDevice {
public:
    // `report` is told `missing: NAME (not a sound)` for a file under `assets` that is there but does not decode.
    HearingAudio(std::filesystem::path assets, std::function<void(std::string_view)> report)
        : assets_(std::move(assets)), report_(std::move(report)) {}

    std::optional<int> loadEffect(const std::filesystem::path& file) override;
    void playEffect(int, int, int) override {}
    bool openStream(const std::filesystem::path& file) override;
    void playStream(int) override {}
    void stop(int) override {}
    void setVolume(int, double) override {}
    [[nodiscard]] bool playing(int) const override { return false; }

private:
    void refuse(const std::filesystem::path& file, std::string_view what);

    std::filesystem::path assets_;
    std::function<void(std::string_view)> report_;
};

}  // namespace peakhaven::play
