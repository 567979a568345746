/*
 * Builds an outlined text by drawing the same string several times at small offsets. copiesOf
 * turns a style into an ordered list of offsets and colours, and outlinedLabel makes one text node
 * from each entry. The nodes stay together in the Label, so later changes reach them all.
 */
#include "overlay/labels.h"

#include <vector>

#include "shell/shell.h"

namespace peakhaven {

namespace {

struct Copy {
    Point offset;
    Color color;
};

constexpr Color glow{80, 150, 150};

// Listed from bottom to top. The face must stay last, because Label::face returns the last copy.
std::vector<Copy> copiesOf(const LabelStyle& style) {
    switch (style.kind) {
        case LabelKind::outlined:
            return {{{1, 1}, black},   {{-1, 1}, black}, {{1, -1}, black},
                    {{-1, -1}, black}, {{1, 2}, black},  {{0, 0}, style.face}};
        case LabelKind::glowing:
            return {{{1, 1}, glow},   {{1, 1}, glow},  {{-1, -1}, glow},
                    {{-1, -1}, glow}, {{1, 2}, black}, {{0, 0}, style.face}};
        case LabelKind::name:
            return {{{1, 2}, black}, {{0, 0}, style.face}};
        case LabelKind::prompt:
            return {{{1, 1}, black}, {{-1, -1}, black}, {{1, -1}, black}, {{-1, 1}, black}, {{0, 0}, style.face}};
        case LabelKind::shadowed:
            // The face is white here whatever the style's own face colour is.
            return {{{2, 2}, black}, {{0, 0}, white}};
        case LabelKind::plain:
            return {{{1, 1}, style.face}};
    }
    return {{{0, 0}, style.face}};
}

}  // namespace

// Sets the text as given; unlike outlinedLabel it does not translate.
void Label::setText(const std::string& text) {
    for (Node copy : copies) copy.setText(text);
}

// Moves each copy from where it stands, which keeps the offsets: a drop at (101, 102) and a face
// at (100, 100) moved by 5 across end at (106, 102) and (105, 100).
void Label::moveBy(double dx, double dy) {
    for (Node copy : copies) {
        const Point at = copy.position();
        copy.moveTo(at.x + dx, at.y + dy);
    }
}

void Label::setVisible(bool visible) {
    for (Node copy : copies) copy.setVisible(visible);
}

Label outlinedLabel(const Shell& shell, Group group, std::string_view text, Point topLeft, const LabelStyle& style) {
    const std::string shown = style.translate ? getTranslation(shell, text) : std::string{text};
    Label label;
    for (const Copy& copy : copiesOf(style)) {
        const TextStyle textStyle{.font = std::string{style.font},
                                  .size = style.size,
                                  .width = style.width,
                                  .align = style.align,
                                  .color = copy.color};
        label.copies.push_back(group.text(shown, {topLeft.x + copy.offset.x, topLeft.y + copy.offset.y}, textStyle));
    }
    return label;
}

}  // namespace peakhaven
