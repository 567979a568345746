// The sounds in assets/ as the game plays them: every effect clean (no clipped peak, no offset, no click at either
// end, not silent) and no two alike; every tune a stream that decodes and lasts two to three minutes; all of them
// within the size the game may carry.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/wave.h"

namespace peakhaven {
namespace {

namespace fs = std::filesystem;

const fs::path audio = fs::path(PEAKHAVEN_SOURCE_DIR) / "assets" / "audio";

// The order in which directory_iterator yields entries is unspecified, so sorting keeps runs
// repeatable: when two effects match, the same one of the pair is reported each time. Subfolders
// are not entered.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

TEST(BakedSounds, EveryEffectIsCleanAndNoTwoAreAlike) {
    // Maps the hash to the file name that first had it. Equality is judged by the hash alone, so
    // the sample data need not be kept after its file has been checked.
    std::map<std::size_t, std::string> seen;  // by a hash of the samples
    const std::vector<fs::path> files = filesIn(audio / "sounds");
    ASSERT_GE(files.size(), 70U);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::optional<play::Wave> wave = play::readWave(file);
        // An assertion rather than an expectation because the wave is dereferenced straight after.
        // It ends the whole test, so the files later in the order go unchecked.
        ASSERT_TRUE(wave) << "not 16-bit PCM";
        const std::vector<std::int16_t>& samples = wave->samples;
        EXPECT_EQ(wave->rate, 44100);
        const int channels = wave->channels;
        // The channel count divides the length below and indexes the first and last samples, so it
        // has to be settled before either.
        ASSERT_TRUE(channels == 1 || channels == 2);
        // Samples of the channels are interleaved: 88200 samples in two channels at 44100 a second
        // last one second, not two.
        const double seconds = static_cast<double>(samples.size()) / channels / wave->rate;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 8.0);

        double sum = 0;
        double squares = 0;
        int top = 0;
        for (const std::int16_t sample : samples) {
            sum += sample;
            squares += static_cast<double>(sample) * sample;
            // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
            top = std::max(top, std::abs(static_cast<int>(sample)));
        }
        const double count = static_cast<double>(samples.size());
        EXPECT_LT(top, 32600) << "clipped";                                // below -0.05 dB
        EXPECT_LT(std::abs(sum / count), 32768 * 0.002) << "offset";       // no DC
        EXPECT_GT(std::sqrt(squares / count), 32768 * 0.003) << "silent";  // above -50 dB
        // Both ends are checked for each channel. In stereo the first two samples open left and
        // right, and size - 2 and size - 1 close them. The limit of 330 is about 1% of full scale.
        for (int c = 0; c < channels; ++c) {
            EXPECT_LT(std::abs(samples[static_cast<std::size_t>(c)]), 330) << "clicks as it starts";
            EXPECT_LT(std::abs(samples[samples.size() - static_cast<std::size_t>(channels - c)]), 330)
                << "clicks as it ends";
        }
        const std::string_view bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
        // When the hash is already there, emplace leaves the old entry alone and returns it, so
        // known names the earlier file in the message.
        const auto [known, fresh] = seen.emplace(std::hash<std::string_view>{}(bytes), file.filename().string());
        EXPECT_TRUE(fresh) << "the same as " << known->second;
    }
}

TEST(BakedSounds, EveryTuneIsAStreamOfTwoToThreeMinutes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    const std::vector<fs::path> files = filesIn(audio / "music");
    EXPECT_EQ(files.size(), 7U);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Mix_Music* music = Mix_LoadMUS(file.string().c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
        // Mix_MusicDuration gives -1 when it can't tell the length, which fails the lower bound
        // rather than slipping through.
        const double seconds = Mix_MusicDuration(music);
        EXPECT_GE(seconds, 120.0);
        EXPECT_LE(seconds, 180.0);
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    std::uintmax_t bytes = 0;
    // Counts everything below the audio folder, effects and tunes together, against 31,457,280
    // bytes.
    for (const auto& entry : fs::recursive_directory_iterator(audio)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    EXPECT_LT(bytes, 30U * 1024 * 1024);
}

}  // namespace
}  // namespace peakhaven
