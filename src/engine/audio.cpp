/*
 * Plays effects and one stream over numbered channels, picking a channel when none is given. The
 * device receives each channel's set volume times its fade factor. Time enters only through
 * `step`; starts and fades are stamped with the moment it last stored, so it has to run regularly
 * for fades to progress and end.
 */
#include "engine/audio.h"

#include <algorithm>

namespace peakhaven {

namespace {

bool validChannel(int channel) { return channel >= 1 && channel <= Audio::channelCount; }

}  // namespace

std::shared_ptr<Sound> Audio::loadSound(std::string_view path) {
    auto sound = std::make_shared<Sound>();
    sound->path = std::string{path};
    if (auto file = resolve_(path)) sound->effect = device_.loadEffect(*file);
    return sound;
}

int Audio::play(const std::shared_ptr<Sound>& sound, std::optional<int> channel, int loops) {
    if (!sound) return 0;
    int chosen = channel.value_or(0);
    // No channel and an out-of-range one are treated alike: both lead to the automatic choice.
    if (!validChannel(chosen)) {
        // A free unreserved channel, else the one that started longest ago.
        chosen = 0;
        for (int c = reserved_ + 1; c <= channelCount && chosen == 0; ++c) {
            if (!device_.playing(c)) chosen = c;
        }
        if (chosen == 0) {
            chosen = reserved_ + 1;
            for (int c = reserved_ + 1; c <= channelCount; ++c) {
                // The strict comparison gives ties to the lowest channel.
                if (startedAt_[c] < startedAt_[chosen]) chosen = c;
            }
        }
        // With 15 or more channels reserved, both loops are skipped and the choice lands past the
        // last channel, so nothing plays.
        if (!validChannel(chosen)) return 0;
    }
    // Logged before the check for a missing effect, so `playedSince` also finds sounds whose file
    // did not load.
    played_.emplace_back(now_, sound->path);
    if (!sound->effect) return chosen;  // missing: reported when it was loaded
    // A fade left from the previous sound would otherwise go on and stop the new one.
    fades_.erase(chosen);
    fadeFactor_[chosen] = 1;
    startedAt_[chosen] = now_;
    pushVolume(chosen);
    device_.playEffect(chosen, *sound->effect, loops);
    return chosen;
}

void Audio::loadStream(std::string_view path) {
    streamPath_.clear();
    if (auto file = resolve_(path); file && device_.openStream(*file)) streamPath_ = std::string{path};
}

void Audio::playStream(int loops) {
    fades_.erase(1);
    fadeFactor_[1] = 1;
    pushVolume(1);
    if (streamPath_.empty()) return;
    streamPlaying_ = streamPath_;
    startedAt_[1] = now_;
    device_.playStream(loops);
}

void Audio::stop(int channel) {
    if (!validChannel(channel)) return;
    fades_.erase(channel);
    if (channel == 1) streamPlaying_.clear();
    device_.stop(channel);
}

void Audio::fadeOut(int channel, Millis time) {
    if (!validChannel(channel)) return;
    if (time <= 0) {
        stop(channel);
        return;
    }
    fades_[channel] = Fade{now_, time};
}

void Audio::setVolume(int channel, double volume) {
    if (!validChannel(channel)) return;
    volumes_[channel] = std::clamp(volume, 0.0, 1.0);
    pushVolume(channel);
}

double Audio::volume(int channel) const { return validChannel(channel) ? volumes_[channel] : 0; }

void Audio::pushVolume(int channel) { device_.setVolume(channel, volumes_[channel] * fadeFactor_[channel]); }

void Audio::step(Millis now) {
    now_ = now;
    for (auto it = fades_.begin(); it != fades_.end();) {
        // Copied, not referenced, because the channel is still needed after the entry is erased.
        const auto [channel, fade] = *it;
        // The time is above 0, as `fadeOut` stops at once otherwise. A fade of 500 begun at 1000
        // gives 0.4 at 1200, so the factor is 0.6 and a volume of 0.5 goes out as 0.3.
        const double t = static_cast<double>(now - fade.start) / static_cast<double>(fade.time);
        if (t >= 1) {
            it = fades_.erase(it);
            fadeFactor_[channel] = 1;
            if (channel == 1) streamPlaying_.clear();
            device_.stop(channel);
            continue;
        }
        fadeFactor_[channel] = 1 - std::max(t, 0.0);
        pushVolume(channel);
        ++it;
    }
}

bool Audio::playedSince(std::string_view path, Millis since) const {
    return std::ranges::any_of(played_, [&](const auto& p) { return p.first >= since && p.second == path; });
}

}  // namespace peakhaven
