#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/backend.h"
#include "engine/bitmap.h"

namespace peakhaven {

// The fonts of the system that stand in for a missing font file and for glyphs a font lacks.
struct SystemFonts {
    std::filesystem::path sans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    std::filesystem::path cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
};

// Texts through SDL_ttf. A style's font name is a file under the assets' fonts/ folder, named without its spaces:
// "Passero One" is fonts/PasseroOne.ttf. A text that its font cannot show whole is shown in Noto Sans, or else in
// Noto Sans CJK. Lines wrap at the style's width, between words and anywhere between Chinese, Japanese or Korean
// characters; "\n" breaks a line. With no font file at all, texts are measured by an estimate and not drawn.
class SdlText final : public TextRasterizer {
public:
    explicit SdlText(std::filesystem::path assets, SystemFonts system = {});
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    [[nodiscard]] Size measure(std::string_view text, const TextStyle& style) const override;
    [[nodiscard]] Bitmap rasterize(std::string_view text, const TextStyle& style, double scale) override;

    // The language of the texts ("ja", "ko", "zh-Hans", "zh-Hant"...) picks the face of the CJK font whose Han
    // characters are drawn as that language writes them.
    void setLanguage(std::string_view code);
    // Whether any font file can be opened.
    [[nodiscard]] bool hasFonts() const;

private:
    class Fonts;
    std::unique_ptr<Fonts> fonts_;  // opened lazily by measure too, hence behind a pointer a const call may use
};

}  // namespace peakhaven
