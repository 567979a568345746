/*
 * Carries pictures between files and Bitmaps by way of SDL surfaces in one fixed byte order.
 * Decoding multiplies each colour by its alpha and writePng divides it out again, so a picture
 * read and written back can differ slightly where it is translucent. Both ways lock the surface
 * while its pixels are touched.
 */
#include "engine/sdl/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/canvas.h"

namespace peakhaven {

namespace {

// Lets a Surface free itself, so the early returns below need no clean-up of their own.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// SDL's RGBA32 keeps bytes in the order red, green, blue, alpha on every machine, as a Bitmap's pixels do.
constexpr Uint32 bitmapFormat = SDL_PIXELFORMAT_RGBA32;

}  // namespace

SdlImageDecoder::SdlImageDecoder() {
    // Process-wide and harmless to repeat; the loaders stay until the process ends.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Bitmap> SdlImageDecoder::decode(const std::filesystem::path& file) {
    const Surface loaded{IMG_Load(file.string().c_str())};
    if (!loaded) return std::nullopt;
    // Whatever layout the file has, palette or grey included, each pixel becomes four bytes, so
    // the loop below has one case to handle.
    const Surface rgba{SDL_ConvertSurfaceFormat(loaded.get(), bitmapFormat, 0)};
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    if (SDL_LockSurface(rgba.get()) != 0) return std::nullopt;

    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows start `pitch` bytes apart, which may be more than width * 4; the Bitmap's own rows
        // have no such padding.
        const std::uint8_t* in = bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::uint32_t* out = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        for (int x = 0; x < bitmap.width; ++x, in += 4) {
            const unsigned a = in[3];
            // Rounds c * a / 255 to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            const auto times = [a](unsigned c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
            out[x] = packPixel({times(in[0]), times(in[1]), times(in[2]), in[3]});
        }
    }
    SDL_UnlockSurface(rgba.get());
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (bitmap.empty()) return false;
    const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, bitmapFormat)};
    if (!surface || SDL_LockSurface(surface.get()) != 0) return false;
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* out = bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < bitmap.width; ++x, out += 4) {
            const Rgba p = unpackPixel(bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x]);
            // Files keep straight colours: undo the premultiplication, rounding to the nearest.
            const auto straight = [&p](std::uint8_t c) {
                // 100 at alpha 128 gives (25500 + 64) / 128 = 199, one off the 200 that decodes to
                // it. Alpha 0 has no colour to recover and would divide by zero; the cap holds a
                // colour larger than its alpha within a byte.
                return p.a == 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(std::min(255, (c * 255 + p.a / 2) / p.a));
            };
            out[0] = straight(p.r);
            out[1] = straight(p.g);
            out[2] = straight(p.b);
            out[3] = p.a;
        }
    }
    SDL_UnlockSurface(surface.get());
    return IMG_SavePNG(surface.get(), file.string().c_str()) == 0;
}

}  // namespace peakhaven
