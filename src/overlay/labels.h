#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/display.h"

namespace peakhaven {

struct Shell;

// The menu font, and the system font that every other text uses.
inline constexpr std::string_view menuFont = "Dalekruss";
inline constexpr std::string_view systemFont = "Noto Sans";
inline constexpr Color labelFace{180, 222, 227};

// How an outlined label is drawn: copies of the text at offsets, each above the ones before; the last is the face.
enum class LabelKind : std::uint8_t {
    outlined,  // four black diagonals, one black drop below, the face
    glowing,   // the main menu's entries: two glows each side, a black drop, the face
    name,      // the language names: a black drop and the face
    prompt,    // the reset question: four black diagonals and the face
    shadowed,  // a black copy two units down and right, a white face
    plain,     // one copy a unit down and right, in the face colour given
};

struct LabelStyle {
    LabelKind kind = LabelKind::outlined;
    std::string_view font = menuFont;
    double size = 22;
    double width = 200;
    Align align = Align::left;
    Color face = labelFace;
    bool translate = true;
};

// A text drawn several times over for an outline, as the front end's labels are. The copies are kept, so that a
// screen can re-set or move them together.
struct Label {
    std::vector<Node> copies;  // bottom to top; the last is the face

    void setText(const std::string& text);
    void moveBy(double dx, double dy);
    void setVisible(bool visible);
    [[nodiscard]] Node face() const { return copies.empty() ? Node{} : copies.back(); }
};

// Places the label with its text box's top-left corner at `topLeft`, translated unless the style says not.
Label outlinedLabel(const Shell& shell, Group group, std::string_view text, Point topLeft, const LabelStyle& style);

}  // namespace peakhaven
