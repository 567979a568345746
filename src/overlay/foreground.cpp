/*
 * Keeps one picture for each arrow style and direction, plain and highlighted, and shows, moves or
 * hides them on request. Everything is made once by buildForeground, which has to run before the
 * other calls. A scene places an arrow with foregroundarrow, swaps it for the highlighted one on a
 * press and hides both kinds with clearArrows. The home button is the one picture here that acts
 * by itself, by leaving for the main menu.
 */
#include "overlay/foreground.h"

#include <string>

#include "overlay/world.h"

namespace peakhaven {

namespace {

// In the order of ArrowDirection, whose values index this array. The words are also part of the
// file names.
constexpr std::array<const char*, 4> directionWords{"Up", "Down", "Left", "Right"};

// Sharp, left and highlighted gives images/buttons/glassArrows_sharp/ArrowLeftHighlight.png.
std::string arrowPicture(ArrowStyle style, std::size_t direction, bool highlighted) {
    const std::string folder = style == ArrowStyle::smooth ? "images/buttons/glassArrows_fat/Arrow2"
                                                           : "images/buttons/glassArrows_sharp/Arrow";
    return folder + directionWords[direction] + (highlighted ? "Highlight.png" : ".png");
}

// Returns the table's own node, so buildForeground can assign through it. The enum values are the
// indices: smooth is row 0, sharp row 1.
Node& arrowOf(std::array<std::array<Node, 4>, 2>& table, ArrowStyle style, ArrowDirection direction) {
    return table[static_cast<std::size_t>(style)][static_cast<std::size_t>(direction)];
}

bool touchHome(World& world, const TouchEvent& event) {
    Foreground& fg = world.foreground;
    if (event.phase == Phase::began) {
        fg.homeButtonPressed.show();
        return true;
    }
    // Other phases, such as a move, leave the pressed picture as it is. Ended and cancelled both
    // go on to the menu.
    if (event.phase != Phase::ended && event.phase != Phase::cancelled) return true;
    Shell& shell = world.shell;
    shell.globals.parallaxOn = 0;
    shell.engine.audio.play(world.soundItemSelect);
    musicTransition(shell, "menu");
    // The overlay outlives the scene, so a pressed picture left showing would still be there over
    // the menu.
    fg.homeButtonPressed.hide();
    shell.engine.scenes.gotoScene("sceneMainMenuParallax", {TransitionKind::crossFade, shell.globals.transitionSpeed});
    return true;
}

}  // namespace

void buildForeground(World& world) {
    Foreground& fg = world.foreground;
    fg.group = world.groups.foreground;
    // Made at the origin and hidden; foregroundarrow gives each its place and final size. The
    // highlighted set is made in a second pass and so lies above all the plain arrows.
    for (ArrowStyle style : {ArrowStyle::smooth, ArrowStyle::sharp}) {
        const double side = style == ArrowStyle::smooth ? 75 : 120;
        for (std::size_t d = 0; d < directionWords.size(); ++d) {
            const auto direction = static_cast<ArrowDirection>(d);
            arrowOf(fg.arrows, style, direction) = fg.group.image(arrowPicture(style, d, false), {0, 0}, {side, side});
            arrowOf(fg.arrows, style, direction).hide();
        }
    }
    for (ArrowStyle style : {ArrowStyle::smooth, ArrowStyle::sharp}) {
        const double side = style == ArrowStyle::smooth ? 75 : 120;
        for (std::size_t d = 0; d < directionWords.size(); ++d) {
            const auto direction = static_cast<ArrowDirection>(d);
            arrowOf(fg.pressed, style, direction) = fg.group.image(arrowPicture(style, d, true), {0, 0}, {side, side});
            arrowOf(fg.pressed, style, direction).hide();
        }
    }
    fg.finger = fg.group.image("images/items/fingerPush.png", {0, 0}, {96, 96});
    fg.finger.setAlpha(0.15).hide();
    fg.homeButton = fg.group.image("images/menu/menuHomeButton.png", {22, 298}, {40, 40});
    fg.homeButton.setHitTestable(true).onTouch([&world](Node, const TouchEvent& e) { return touchHome(world, e); });
    fg.homeButtonPressed = fg.group.image("images/menu/menuHomeButtonPressed.png", {22, 298}, {40, 40});
    fg.homeButtonPressed.hide();
}

// There is one node per style and direction, so a second call with the same pair moves the arrow
// instead of adding another.
void foregroundarrow(World& world, ArrowStyle style, ArrowDirection direction, Point centre, Size size) {
    arrowOf(world.foreground.arrows, style, direction).moveTo(centre).resize(size.width, size.height).show();
}

void clearArrows(World& world) {
    setInfoText(world, "");
    // Both tables are needed, since a pressed arrow shows in the second while its plain one is
    // hidden.
    for (auto* table : {&world.foreground.arrows, &world.foreground.pressed}) {
        for (auto& row : *table) {
            for (Node& arrow : row) arrow.hide();
        }
    }
}

// Place and size come from the plain arrow, so foregroundarrow must have set it before. The
// highlight then stays until clearArrows.
void foregroundarrowpressed(World& world, ArrowStyle style, ArrowDirection direction) {
    Node& normal = arrowOf(world.foreground.arrows, style, direction);
    Node& lit = arrowOf(world.foreground.pressed, style, direction);
    lit.moveTo(normal.position()).resize(normal.size().width, normal.size().height).show();
    normal.hide();
}

void fingerPush(World& world, Point at) { world.foreground.finger.moveTo(at).show(); }

void clearFinger(World& world) { world.foreground.finger.hide(); }

// Touch and visibility change together, so a hidden button cannot be pressed.
void makeHomeButton(World& world, bool show) { world.foreground.homeButton.setVisible(show).setHitTestable(show); }

}  // namespace peakhaven
