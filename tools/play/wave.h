#pragma once

// A WAV file read as the game's sounds are written: RIFF, a PCM format chunk and a data chunk. Enough to tell a sound
// that plays from one that does not, and to measure it.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace peakhaven::play {

struct Wave {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;  // interleaved, for 16-bit files
};

inline std::optional<Wave> readWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto number = [&bytes](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Wave wave;
    bool pcm = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = number(at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            pcm = number(body, 2) == 1;
            wave.channels = static_cast<int>(number(body + 2, 2));
            wave.rate = static_cast<int>(number(body + 4, 4));
            wave.bits = static_cast<int>(number(body + 14, 2));
        } else if (id == "data") {
            if (!pcm || wave.channels < 1 || wave.bits != 16 || size == 0) return std::nullopt;
            wave.samples.resize(size / 2);
            std::memcpy(wave.samples.data(), bytes.data() + body, wave.samples.size() * 2);
            return wave;
        }
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

}  // namespace peakhaven::play
