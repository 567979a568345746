#include "play/hearing.h"

#include <array>
#include <fstream>

#include "play/wave.h"

namespace peakhaven::play {

void HearingAudio::refuse(const std::filesystem::path& file, std::string_view what) {
    report_("missing: " + file.lexically_relative(assets_).generic_string() + " (" + std::string{what} + ")");
}

std::optional<int> HearingAudio::loadEffect(const std::filesystem::path& file) {
    // Every effect of the game is 16-bit PCM; only whether it reads is kept.
    if (!readWave(file)) {
        refuse(file, "not a sound");
        return std::nullopt;
    }
    return 0;
}

bool HearingAudio::openStream(const std::filesystem::path& file) {
    // A tune is streamed, so only its start is read here: an ID3 tag or the sync of an MPEG audio frame.
    std::array<unsigned char, 3> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const bool tagged = in && head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    const bool framed = in && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    if (!tagged && !framed) refuse(file, "not a tune");
    return tagged || framed;
}

}  // namespace peakhaven::play
