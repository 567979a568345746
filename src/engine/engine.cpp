/*
 * Builds the engine's parts around one display and drives them from one clock. A caller moves time
 * on with advanceTo, then asks moving whether to keep drawing and nextWake when to wake next.
 */
#include "engine/engine.h"

#include <algorithm>

namespace peakhaven {

namespace {

Layers makeLayers(Display& display) {
    Group stage = display.stage();
    return {stage.group(), stage.group(), stage.group(), stage.group()};
}

}  // namespace

// The header's order of declaration sets the order of construction, so layers must stay declared
// after display and before scenes.
Engine::Engine(std::filesystem::path assetsFolder, AudioDevice& audioDevice, Assets::Report report)
    : assets(std::move(assetsFolder), std::move(report)),
      audio(audioDevice, [this](std::string_view name) { return assets.resolve(name); }),
      layers(makeLayers(display)),
      scenes(display, clock, animator, input, layers.scenes) {}

void Engine::advanceTo(Millis now) {
    // Timers first, in the order they fall due; then every animation and fade at the new time.
    clock.advanceTo(now);
    animator.step(clock.now());
    audio.step(clock.now());
}

bool Engine::moving() const { return animator.moving(clock.now()) || audio.fading(); }

std::optional<Millis> Engine::nextWake() const {
    const auto timer = clock.nextDue();
    const auto animation = animator.nextStart(clock.now());
    // With a timer due at 500 and an animation starting at 300, the answer is 300.
    if (timer && animation) return std::min(*timer, *animation);
    return timer ? timer : animation;
}

}  // namespace peakhaven
