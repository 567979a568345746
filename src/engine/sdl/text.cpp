#include "engine/sdl/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace peakhaven {

namespace {

// Lines are broken and boxes measured at this many pixels a design unit, whatever the screen, so that a text's
// box does not change with the window; the glyphs are then drawn at the screen's own size.
constexpr double layoutScale = 4;
// Fonts kept open before the cache starts afresh: a window dragged through many sizes opens many.
constexpr std::size_t openFontLimit = 48;

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 1;
};

// The code point at byte `at` of UTF-8 text; a broken sequence is one replacement character a byte.
CodePoint decodeAt(std::string_view text, std::size_t at) {
    constexpr CodePoint broken{0xFFFD, 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1FU;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0FU;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07U;
    } else {
        return broken;
    }
    if (at + length > text.size()) return broken;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return broken;
        value = value << 6 | (next & 0x3FU);
    }
    return {value, length};
}

std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = decodeAt(text, at);
        out.push_back(c.value);
        at += c.length;
    }
    return out;
}

// Chinese, Japanese and Korean are written without spaces: a line may break between any two characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation and small kana that may not begin a line, and brackets that may not end one.
bool closing(char32_t c) {
    static constexpr std::u32string_view marks =
        U"、。，．！？：；）」』】〉》〕”’ー々・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョ),.!?:;]}%";
    return marks.find(c) != std::u32string_view::npos;
}
bool opening(char32_t c) {
    static constexpr std::u32string_view marks = U"「『（【〈《〔“‘([{";
    return marks.find(c) != std::u32string_view::npos;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// What a line may be broken between: words, runs of spaces, and single CJK characters with the punctuation
// that clings to them.
struct Piece {
    std::string text;
    bool space = false;
    bool closed = false;  // nothing but clinging punctuation may join it
};

std::vector<Piece> piecesOf(std::string_view paragraph) {
    std::vector<Piece> pieces;
    bool glue = false;  // the last character opens a bracket: the next one stays with it
    for (std::size_t at = 0; at < paragraph.size();) {
        const CodePoint c = decodeAt(paragraph, at);
        const std::string_view bytes = paragraph.substr(at, c.length);
        at += c.length;
        const bool space = isSpace(c.value);
        Piece* last = pieces.empty() ? nullptr : &pieces.back();
        const bool joins =
            last != nullptr && !space &&
            (glue || (!last->space && (closing(c.value) || (!last->closed && !breaksAnywhere(c.value)))));
        if (last != nullptr && space && last->space) {
            last->text += bytes;
        } else if (joins) {
            last->text += bytes;
            if (glue) last->closed = breaksAnywhere(c.value);
        } else {
            pieces.push_back({std::string{bytes}, space, breaksAnywhere(c.value)});
        }
        glue = opening(c.value);
    }
    return pieces;
}

int widthOf(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

std::string trimmedEnd(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

struct Layout {
    std::vector<std::string> lines;
    int width = 0;  // of the widest line, in pixels
    int lineSkip = 0;
};

// Greedy wrapping: a piece goes on the line while it fits; a word longer than a whole line is cut between its
// characters.
Layout layOut(TTF_Font* font, std::string_view text, int wrap) {
    Layout layout;
    layout.lineSkip = TTF_FontLineSkip(font);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        if (wrap <= 0) {
            layout.lines.emplace_back(paragraph);
        } else {
            std::string line;
            bool wrapped = false;
            const auto breakLine = [&] {
                layout.lines.push_back(trimmedEnd(std::move(line)));
                line.clear();
                wrapped = true;
            };
            for (const Piece& piece : piecesOf(paragraph)) {
                if (piece.space) {
                    if (!(wrapped && line.empty())) line += piece.text;  // spaces at a break are dropped
                    continue;
                }
                if (widthOf(font, line + piece.text) <= wrap) {
                    line += piece.text;
                    continue;
                }
                if (!trimmedEnd(line).empty()) breakLine();
                line.clear();
                if (widthOf(font, piece.text) <= wrap) {
                    line = piece.text;
                    continue;
                }
                for (std::size_t at = 0; at < piece.text.size();) {
                    const std::size_t length = decodeAt(piece.text, at).length;
                    const std::string next = piece.text.substr(at, length);
                    at += length;
                    if (!line.empty() && widthOf(font, line + next) > wrap) breakLine();
                    line += next;
                }
            }
            layout.lines.push_back(trimmedEnd(std::move(line)));
        }
        if (end >= text.size()) break;
        start = end + 1;
    }
    for (const std::string& line : layout.lines) layout.width = std::max(layout.width, widthOf(font, line));
    return layout;
}

std::uint32_t premultipliedPixel(Color color, std::uint32_t alpha) {
    const auto times = [alpha](std::uint32_t c) { return (c * alpha + 127) / 255; };
    return times(color.r) | times(color.g) << 8 | times(color.b) << 16 | alpha << 24;
}

// Draws one line of white glyphs into the bitmap as the colour, through their coverage.
void drawLine(TTF_Font* font, const std::string& line, Color color, int left, int top, Bitmap& into) {
    if (trimmedEnd(line).empty()) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (rgba == nullptr) return;
    if (SDL_LockSurface(rgba) == 0) {
        const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = std::max(0, -top); y < rgba->h && top + y < into.height; ++y) {
            const std::uint8_t* in = bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            std::uint32_t* out = &into.pixels[static_cast<std::size_t>(top + y) * into.width];
            for (int x = std::max(0, -left); x < rgba->w && left + x < into.width; ++x) {
                const std::uint8_t alpha = in[4 * x + 3];
                if (alpha != 0) out[left + x] = premultipliedPixel(color, alpha);
            }
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
}

Size estimate(std::string_view text, const TextStyle& style) {
    std::size_t lines = 1, longest = 0, current = 0;
    for (const char32_t c : codePoints(text)) {
        if (c == U'\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    return {0.55 * style.size * static_cast<double>(longest), 1.2 * style.size * static_cast<double>(lines)};
}

int pixelsFor(double size, double scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

struct Face {
    std::filesystem::path file;
    long index = 0;
};

}  // namespace

class SdlText::Fonts {
public:
    Fonts(std::filesystem::path assets, SystemFonts system)
        : assets_(std::move(assets)), system_(std::move(system)), ready_(TTF_Init() == 0) {}
    ~Fonts() {
        closeAll();
        if (ready_) TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Called at the start of each request, never between two opens that are used together.
    void keepSmall() {
        if (fonts_.size() > openFontLimit) closeAll();
    }

    TTF_Font* open(const Face& face, int pixels) {
        if (!ready_) return nullptr;
        const auto key = std::make_tuple(face.file.string(), face.index, pixels);
        if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
        TTF_Font* font = TTF_OpenFontIndex(face.file.string().c_str(), pixels, face.index);
        fonts_.emplace(key, font);  // a file that did not open is not tried again
        return font;
    }

    // The first of the style's font, Noto Sans and Noto Sans CJK that has every glyph of the text; failing all,
    // the one that lacks the fewest.
    std::optional<Face> faceFor(std::string_view text, const TextStyle& style) {
        std::vector<Face> candidates;
        if (auto own = styleFont(style.font)) candidates.push_back({*own, 0});
        candidates.push_back({system_.sans, 0});
        candidates.push_back({system_.cjk, cjkIndex});
        const std::vector<char32_t> shown = codePoints(text);
        const int pixels = pixelsFor(style.size, layoutScale);
        std::optional<Face> best;
        std::size_t bestMissing = 0;
        for (const Face& face : candidates) {
            TTF_Font* font = open(face, pixels);
            if (font == nullptr) continue;
            const auto missing = static_cast<std::size_t>(std::ranges::count_if(shown, [font](char32_t c) {
                return c > U' ' && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) == 0;
            }));
            if (missing == 0) return face;
            if (!best || missing < bestMissing) {
                best = face;
                bestMissing = missing;
            }
        }
        return best;
    }

    long cjkIndex = 0;

private:
    std::optional<std::filesystem::path> styleFont(const std::string& name) const {
        std::string file;
        for (const char c : name) {
            if (c == '/' || c == '\\' || c == '.') return std::nullopt;  // a name, not a path
            if (c != ' ') file += c;
        }
        if (file.empty()) return std::nullopt;
        std::error_code error;
        std::filesystem::path path = assets_ / "fonts" / (file + ".ttf");
        if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
        return path;
    }

    void closeAll() {
        for (auto& [key, font] : fonts_) {
            if (font != nullptr) TTF_CloseFont(font);
        }
        fonts_.clear();
    }

    std::filesystem::path assets_;
    SystemFonts system_;
    bool ready_;
    std::map<std::tuple<std::string, long, int>, TTF_Font*> fonts_;
};

SdlText::SdlText(std::filesystem::path assets, SystemFonts system)
    : fonts_(std::make_unique<Fonts>(std::move(assets), std::move(system))) {}

SdlText::~SdlText() = default;

void SdlText::setLanguage(std::string_view code) {
    std::string lower;
    for (const char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The faces of Noto Sans CJK, in the file's order: Japanese, Korean, Simplified and Traditional Chinese, and
    // Hong Kong.
    long index = 0;
    if (lower.starts_with("ko")) {
        index = 1;
    } else if (lower.starts_with("zh")) {
        index = 2;
        if (lower.find("hant") != std::string::npos || lower.find("tw") != std::string::npos) index = 3;
        if (lower.find("hk") != std::string::npos || lower.find("mo") != std::string::npos) index = 4;
    }
    fonts_->cjkIndex = index;
}

bool SdlText::hasFonts() const { return fonts_->faceFor("", TextStyle{}).has_value(); }

Size SdlText::measure(std::string_view text, const TextStyle& style) const {
    fonts_->keepSmall();
    const auto face = fonts_->faceFor(text, style);
    TTF_Font* font = face ? fonts_->open(*face, pixelsFor(style.size, layoutScale)) : nullptr;
    if (font == nullptr) return estimate(text, style);
    const Layout layout = layOut(font, text, static_cast<int>(std::floor(style.width * layoutScale)));
    return {layout.width / layoutScale, static_cast<double>(layout.lines.size()) * layout.lineSkip / layoutScale};
}

Bitmap SdlText::rasterize(std::string_view text, const TextStyle& style, double scale) {
    fonts_->keepSmall();
    const auto face = fonts_->faceFor(text, style);
    if (!face || scale <= 0) return {};
    TTF_Font* reference = fonts_->open(*face, pixelsFor(style.size, layoutScale));
    TTF_Font* font = fonts_->open(*face, pixelsFor(style.size, scale));
    if (reference == nullptr || font == nullptr) return {};

    // The lines as measured, so that the text fills the box its node was given.
    const Layout layout = layOut(reference, text, static_cast<int>(std::floor(style.width * layoutScale)));
    const double boxWidth = style.width > 0 ? style.width : layout.width / layoutScale;
    const double boxHeight = static_cast<double>(layout.lines.size()) * layout.lineSkip / layoutScale;
    const int lineSkip = TTF_FontLineSkip(font);
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : layout.lines) {
        widths.push_back(widthOf(font, line));
        widest = std::max(widest, widths.back());
    }
    Bitmap bitmap;
    bitmap.width = std::max(widest, static_cast<int>(std::ceil(boxWidth * scale - 1e-6)));
    bitmap.height = std::max(static_cast<int>(layout.lines.size()) * lineSkip,
                             static_cast<int>(std::ceil(boxHeight * scale - 1e-6)));
    if (bitmap.empty()) return {};
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        int left = 0;
        if (style.align == Align::centre) left = (bitmap.width - widths[i]) / 2;
        if (style.align == Align::right) left = bitmap.width - widths[i];
        drawLine(font, layout.lines[i], style.color, left, static_cast<int>(i) * lineSkip, bitmap);
    }
    return bitmap;
}

}  // namespace peakhaven
