/*
 * Shows one line of narration as a coloured text over four black copies, which rise together for
 * five seconds and then fade. Each animation's id goes into a stash, and a new text cancels that
 * stash first, so two texts never animate the same nodes at once. Detail boxes are touch areas
 * that send their stored text down the same path. buildInfoText must run before a text is set.
 */
#include "overlay/infotext.h"

#include "overlay/world.h"

namespace peakhaven {

// The English text is what getTranslation is given, so a changed wording needs its translations
// changed too. The draw in setInfoText runs from 1 to 10 and has to match the length.
const std::array<std::string_view, 10> refusals{
    "That item has no effect here.",
    "That doesn't seem to work here.",
    "I don't think that item will do that.",
    "Nothing happens. You might want to try something else.",
    "That action had no effect.",
    "I think that's supposed to be used elsewhere.",
    "Try something else. That's not working.",
    "Put that away and try something else.",
    "Nope... that didn't seem to do anything.",
    "I'm not sure what you're trying to do, but it isn't working.",
};

namespace {

constexpr Point lineTop{240, 40};
constexpr std::array<Point, 4> shadowTops{{{241, 39}, {241, 41}, {239, 41}, {239, 39}}};
constexpr double lineWidth = 360;
constexpr Millis riseTime = 5000;

Color colorOf(InfoColor color) {
    switch (color) {
        case InfoColor::yellow:
            return {250, 250, 80};
        case InfoColor::green:
            return {100, 250, 0};
        case InfoColor::cyan:
            return {80, 250, 250};
        case InfoColor::violet:
            return {195, 124, 199};
    }
    // Reached only by a value outside the enum, which then shows as yellow.
    return {250, 250, 80};
}

Node lineText(Group layer, Point top, Color color) {
    Node text = layer.text(
        "", {0, 0}, {.font = "Passero One", .size = 20, .width = lineWidth, .align = Align::centre, .color = color});
    // Anchored at the middle of its top edge, so a text that wraps grows downwards and stays
    // centred.
    text.setAnchor(0.5, 0).moveTo(top).setAlpha(0);
    return text;
}

void cancelTextStash(World& world) {
    for (const AnimationId id : world.infoText.stash) world.shell.engine.animator.cancel(id);
    world.infoText.stash.clear();
}

// The last shadow takes 250 ms against 200 for the others. Its end cancels the whole stash, so the
// other fades must be finished by then or they would stop half way.
void fadeOut(World& world) {
    InfoText& info = world.infoText;
    Animator& animator = world.shell.engine.animator;
    for (Node text : {info.line, info.shadow[0], info.shadow[1], info.shadow[2]}) {
        info.stash.push_back(animator.animate(text, {.time = 200, .alpha = 0.0}, Lifetime::run));
    }
    info.stash.push_back(animator.animate(
        info.shadow[3], {.time = 250, .alpha = 0.0, .onComplete = [&world] { cancelTextStash(world); }},
        Lifetime::run));
}

}  // namespace

InfoColor infoColorNumber(int number) {
    switch (number) {
        case 0:
            return InfoColor::yellow;
        case 1:
            return InfoColor::green;
        case 2:
            return InfoColor::cyan;
        default:
            return InfoColor::violet;
    }
}

void buildInfoText(World& world) {
    InfoText& info = world.infoText;
    Group layer = world.shell.engine.layers.free;
    // The shadows are made first so that the coloured line lies above them.
    for (std::size_t i = 0; i < info.shadow.size(); ++i) info.shadow[i] = lineText(layer, shadowTops[i], black);
    info.line = lineText(layer, lineTop, colorOf(InfoColor::yellow));
}

void setInfoText(World& world, std::string_view text, InfoColor color) {
    InfoText& info = world.infoText;
    // Without this, an earlier text would cut the new one short: set one second after it, the new
    // text would start to fade after four seconds instead of five.
    cancelTextStash(world);
    info.line.setTextColor(colorOf(color));
    std::string shown{text};
    if (text == "wrong") {
        emptyHand(world);
        // Seeded from the clock's seconds, so two refusals within the same second read the same. A
        // draw of 4 shows refusals[3], "Nothing happens. You might want to try something else."
        std::minstd_rand seeded{static_cast<std::uint32_t>(world.wallSeconds())};
        info.myRandText = std::uniform_int_distribution<int>{1, 10}(seeded);
        shown = refusals[static_cast<std::size_t>(info.myRandText - 1)];
    }
    shown = getTranslation(world.shell, shown);

    Animator& animator = world.shell.engine.animator;
    for (std::size_t i = 0; i < info.shadow.size(); ++i) {
        Node shadow = info.shadow[i];
        shadow.setText(shown);
        // The earlier rise may have left the copy up to 10 units higher and faded, so place and
        // alpha are set anew.
        shadow.setTextColor(black).moveTo(shadowTops[i]).setAlpha(1);
        info.stash.push_back(animator.animate(
            shadow,
            {.time = riseTime,
             .y = shadowTops[i].y - 10,
             .onComplete = i + 1 == info.shadow.size() ? std::function<void()>{[&world] { fadeOut(world); }} : nullptr},
            Lifetime::run));
    }
    info.line.setText(shown);
    info.line.moveTo(lineTop).setAlpha(1);
    info.stash.push_back(animator.animate(info.line, {.time = riseTime, .y = lineTop.y - 10}, Lifetime::run));
}

std::string infoLine(const World& world) {
    const Node line = world.infoText.line;
    // The node keeps its text after the fade, so alpha decides whether the line still counts as
    // shown.
    return line.alpha() > 0 ? std::string{line.text()} : std::string{};
}

void addDetailBox(World& world, Area area, std::string text, bool show) {
    InfoText& info = world.infoText;
    Node box = world.shell.engine.layers.free.rect(area, white);
    // Set even for a box that is not shown, which still has to take touches.
    box.setAlpha(show ? 0.5 : 0).setHitTestable(true);
    if (!show) box.setVisible(false);
    // The index the text gets below, as both vectors grow and empty together. The handler looks
    // the text up on each touch and checks the index first, since removeDetailBox may have emptied
    // the list.
    const std::size_t number = info.detailBoxes.size();
    box.onTouch([&world, number](Node, const TouchEvent& event) {
        if (event.phase == Phase::began && number < world.infoText.detailTexts.size()) {
            setInfoText(world, world.infoText.detailTexts[number]);
        }
        return true;
    });
    box.onTap([](Node, const TapEvent&) { return true; });
    info.detailBoxes.push_back(box);
    info.detailTexts.push_back(std::move(text));
}

void removeDetailBox(World& world) {
    for (Node box : world.infoText.detailBoxes) box.remove();
    world.infoText.detailBoxes.clear();
    world.infoText.detailTexts.clear();
}

}  // namespace peakhaven
