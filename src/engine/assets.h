#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/backend.h"
#include "engine/bitmap.h"

namespace peakhaven {

// The folder of what the game loads. Names are relative, with forward slashes, and never leave the folder.
class Assets {
public:
    using Report = std::function<void(std::string_view line)>;

    Assets(std::filesystem::path root, Report report) : root_(std::move(root)), report_(std::move(report)) {}

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    // A name that could reach outside the folder: absolute, with "..", a backslash, a NUL or an empty part.
    [[nodiscard]] static bool safeName(std::string_view name);

    // The file of a name, or nothing: a refused name is reported as such, a missing file as "missing: NAME",
    // each once.
    [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view name);
    [[nodiscard]] bool exists(std::string_view name);

    // From a scale of 2 pixels a design unit on, "name@2x.png" stands in for "name.png" where it exists.
    void setScale(double pixelsPerUnit);
    [[nodiscard]] double scale() const { return scale_; }

    // The decoded picture of a name, decoded the first time it is asked for; nothing when it is missing or
    // broken. Decoded pictures are kept until `forget`.
    [[nodiscard]] const Bitmap* picture(std::string_view name, ImageDecoder& decoder);
    void forget();
    [[nodiscard]] std::size_t decodedCount() const { return pictures_.size(); }

private:
    void reportOnce(const std::string& line);

    std::filesystem::path root_;
    Report report_;
    double scale_ = 1;
    std::set<std::string> reported_;
    std::map<std::string, std::optional<Bitmap>, std::less<>> pictures_;
};

}  // namespace peakhaven
