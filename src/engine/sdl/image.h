#pragma once

#include <filesystem>
#include <optional>

#include "engine/backend.h"
#include "engine/bitmap.h"

namespace peakhaven {

// PNG and JPEG files through SDL_image, premultiplied on the way in.
class SdlImageDecoder final : public ImageDecoder {
public:
    SdlImageDecoder();
    [[nodiscard]] std::optional<Bitmap> decode(const std::filesystem::path& file) override;
};

// Writes a bitmap as a PNG file, as screenshots are kept; false when it cannot.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace peakhaven
