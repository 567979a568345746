#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/bitmap.h"
#include "engine/display.h"

namespace peakhaven {

// What the engine asks of the machine to turn files into pixels. engine/sdl/ provides them.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // Nothing when the file cannot be read or is not a picture.
    [[nodiscard]] virtual std::optional<Bitmap> decode(const std::filesystem::path& file) = 0;
};

class TextRasterizer : public TextMeasure {
public:
    // The text as the node's box would hold it, at `scale` pixels a design unit, in the style's colour.
    [[nodiscard]] virtual Bitmap rasterize(std::string_view text, const TextStyle& style, double scale) = 0;
};

}  // namespace peakhaven
