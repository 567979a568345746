#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/backend.h"
#include "play/runner.h"

namespace peakhaven::play {

// The machine's text and pictures, as the game's window has them.
[[nodiscard]] std::unique_ptr<TextRasterizer> makeText(const std::filesystem::path& assets, std::string_view language);
[[nodiscard]] std::unique_ptr<ImageDecoder> makeDecoder();

// The screen as the player sees it, at the setup's size, as a PNG file. With `areas`, everything that takes
// touches now is outlined: red where it takes touches, yellow where it takes taps.
Outcome writeShot(Runner& runner, const std::filesystem::path& file, bool areas);

}  // namespace peakhaven::play
