#pragma once

#include <cstdint>
#include <vector>

namespace peakhaven {

// Pixels with premultiplied alpha, rows top to bottom. A pixel is r | g << 8 | b << 16 | a << 24.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace peakhaven
