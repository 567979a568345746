/*
 * Turns asset names into files under one root folder and caches the pictures decoded from them. A
 * name must pass a check on its text before the disk is touched, and then must be a regular file.
 * Pointers from `picture` point into the cache, so they last until `forget` or a scale change
 * across 2 empties it.
 */
#include "engine/assets.h"

#include <system_error>

namespace peakhaven {

bool Assets::safeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // With `<=`, a trailing slash gets one more pass: "a/" ends on an empty part and is refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void Assets::reportOnce(const std::string& line) {
    if (reported_.insert(line).second && report_) report_(line);
}

std::optional<std::filesystem::path> Assets::resolve(std::string_view name) {
    if (!safeName(name)) {
        reportOnce("refused: " + std::string{name});
        return std::nullopt;
    }
    // The error code overload makes a failed lookup count as missing instead of throwing.
    std::error_code error;
    const std::filesystem::path file = root_ / std::filesystem::path{std::string{name}};
    if (!std::filesystem::is_regular_file(file, error)) {
        reportOnce("missing: " + std::string{name});
        return std::nullopt;
    }
    return file;
}

bool Assets::exists(std::string_view name) { return resolve(name).has_value(); }

void Assets::setScale(double pixelsPerUnit) {
    const bool doubled = pixelsPerUnit >= 2, wasDoubled = scale_ >= 2;
    scale_ = pixelsPerUnit;
    if (doubled != wasDoubled) pictures_.clear();
}

const Bitmap* Assets::picture(std::string_view name, ImageDecoder& decoder) {
    if (auto found = pictures_.find(name); found != pictures_.end()) {
        return found->second ? &*found->second : nullptr;
    }
    std::optional<Bitmap> bitmap;
    if (auto file = resolve(name)) {
        if (scale_ >= 2) {
            std::filesystem::path doubled = *file;
            doubled.replace_filename(file->stem().string() + "@2x" + file->extension().string());
            std::error_code error;
            if (std::filesystem::is_regular_file(doubled, error)) bitmap = decoder.decode(doubled);
        }
        // Also reached when the doubled file exists but does not decode.
        if (!bitmap) bitmap = decoder.decode(*file);
        if (!bitmap) reportOnce("missing: " + std::string{name} + " (not a picture)");
    }
    // Failures are stored too, as an empty optional, so a missing name is not looked up again
    // until the cache is emptied.
    auto [it, inserted] = pictures_.emplace(std::string{name}, std::move(bitmap));
    return it->second ? &*it->second : nullptr;
}

void Assets::forget() { pictures_.clear(); }

}  // namespace peakhaven
