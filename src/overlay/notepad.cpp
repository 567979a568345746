/*
 * Runs the clue book in two forms: the open notepad whose pages the player turns, and a small pad
 * and pencil that play a short writing scene when a clue is added. Clues are rows of a save table
 * and the page shown is a number in the store, so neither depends on the nodes that draw them.
 * buildNotepad must run first, since it makes the groups, sounds and arrows the rest works on;
 * makeClues then builds the pages from the rows at each opening. drawClueInNotepad stores a clue
 * at once, while the drawing runs on through a timer and animation callbacks.
 */
#include "overlay/notepad.h"

#include "overlay/world.h"

namespace peakhaven {

namespace {

constexpr std::string_view textPrefix = "clue text";
constexpr Point pageCentre{200, 160};
constexpr Size pageSize{340, 300};
constexpr Point padRest{560, 370};
constexpr Point padShown{390, 270};

// The pencil's stops, three zigzags of eight points each. At 20 ms a stop the whole path takes
// about 480 ms.
constexpr std::array<Point, 24> pencilPath{{
    {365, 231}, {370, 234}, {375, 230}, {380, 234}, {385, 231}, {390, 233}, {395, 230}, {400, 233},
    {365, 233}, {372, 237}, {380, 233}, {386, 237}, {392, 233}, {398, 237}, {404, 233}, {410, 237},
    {370, 236}, {380, 242}, {390, 236}, {400, 242}, {410, 236}, {420, 242}, {430, 236}, {440, 242},
}};

Saves& saves(World& world) { return world.shell.platform.saves; }
Animator& animator(World& world) { return world.shell.engine.animator; }

bool isTextPage(std::string_view clue) { return clue.substr(0, textPrefix.size()) == textPrefix; }

// Brings the stored page number into the range of pages there are: a stored 7 with 3 pages gives
// 3. std::clamp needs an upper bound no lower than the lower one, so the inner std::max covers an
// empty table, which gives page 1.
int shownPage(World& world) {
    return std::clamp(world.shell.myData.whole("notepad_notepadPage", 1), 1, std::max(1, world.notepad.numberOfPages));
}

// Shows just the arrows that lead somewhere: on page 1 of 3 only clueDown, on page 2 both, on page
// 3 only clueUp.
void notepadArrowsAlpha(World& world) {
    Notepad& pad = world.notepad;
    pad.clueUpPressed.hide();
    pad.clueDownPressed.hide();
    const int page = shownPage(world);
    pad.clueUp.setVisible(page > 1);
    pad.clueDown.setVisible(page < pad.numberOfPages);
}

// Gives the words for a page counted from 1, or an empty string for a picture page. Page 0 would
// wrap round to a huge index, which the bounds check turns away like a page past the end.
std::string textOf(World& world, int page) {
    const auto index = static_cast<std::size_t>(page - 1);
    if (index >= world.notepad.pageTexts.size() || world.notepad.pageTexts[index] == "blank") return {};
    return getTranslation(world.shell, world.notepad.pageTexts[index]);
}

// Turns one page on (+1) or back (-1), with the flip frames played in the turning direction.
void turnPage(World& world, int by) {
    Notepad& pad = world.notepad;
    const int from = shownPage(world), to = from + by;
    // numberOfPages follows the table while the page nodes date from the last makeClues, so the
    // two can differ. Checking both keeps the indexing below inside the vector.
    if (to < 1 || to > pad.numberOfPages || static_cast<std::size_t>(to) > pad.pages.size()) return;
    world.shell.engine.audio.play(pad.soundTurn);
    (by > 0 ? pad.clueDownPressed : pad.clueUpPressed).show();
    pad.clueUp.hide();
    pad.clueDown.hide();
    animator(world).animate(pad.pages[static_cast<std::size_t>(from - 1)], {.time = 300, .alpha = 0.0}, Lifetime::run);
    animator(world).animate(pad.pages[static_cast<std::size_t>(to - 1)], {.time = 300, .alpha = 1.0}, Lifetime::run);
    // The new words are copied into the callback, which swaps them in at 150 ms, when the old ones
    // have faded out. The next animation fades the text back in over the following 150 ms.
    const std::string next = textOf(world, to);
    animator(world).animate(
        pad.pageText,
        {.time = 150, .alpha = 0.0, .onComplete = [&world, next] { world.notepad.pageText.setText(next); }},
        Lifetime::run);
    animator(world).animate(pad.pageText, {.time = 150, .delay = 150, .alpha = 1.0}, Lifetime::run);
    // Each frame fades in for 100 ms and out for 100 ms, starting 100 ms after the one before.
    // With three frames the starts are 0, 100 and 200 ms, and the arrows come back at 400 ms.
    // Turning back plays the frames in the order 2, 1, 0.
    for (std::size_t i = 0; i < pad.flipFrames.size(); ++i) {
        Node frame = pad.flipFrames[by > 0 ? i : pad.flipFrames.size() - 1 - i];
        frame.setAlpha(0).show();
        const Millis start = static_cast<Millis>(i) * 100;
        animator(world).animate(frame, {.time = 100, .delay = start, .alpha = 1.0}, Lifetime::run);
        const bool last = i + 1 == pad.flipFrames.size();
        animator(world).animate(
            frame,
            {.time = 100,
             .delay = start + 100,
             .alpha = 0.0,
             .onComplete = last ? std::function<void()>{[&world] { notepadArrowsAlpha(world); }} : nullptr},
            Lifetime::run);
    }
    world.shell.myData.set("notepad_notepadPage", to);
}

void makeDrawGroupInvisible(World& world) {
    world.notepad.drawGroup.hide();
    world.notepad.drawing = false;
}

// The pencil takes 750 ms against 500 for the pads, so the group is hidden only once the pads have
// reached their resting place.
void moveNotepadOffScreen(World& world) {
    Notepad& pad = world.notepad;
    animator(world).animate(pad.smallPad, {.time = 500, .x = padRest.x, .y = padRest.y}, Lifetime::run);
    animator(world).animate(pad.writtenPad, {.time = 500, .x = padRest.x, .y = padRest.y}, Lifetime::run);
    animator(world).animate(
        pad.pencil,
        {.time = 750, .x = padRest.x, .y = padRest.y, .onComplete = [&world] { makeDrawGroupInvisible(world); }},
        Lifetime::run);
}

// Moves the pencil one stop and calls itself again on arrival. pencilStep counts from 1: steps 1
// to 24 read entries 0 to 23, and step 25 resets the counter and sends the pad away. The sound
// starts on step 1, so it plays once for each drawing.
void movePencilAround(World& world) {
    Notepad& pad = world.notepad;
    if (pad.pencilStep == 1) world.shell.engine.audio.play(pad.soundPencil);
    if (pad.pencilStep > static_cast<int>(pencilPath.size())) {
        pad.pencilStep = 1;
        moveNotepadOffScreen(world);
        return;
    }
    const Point to = pencilPath[static_cast<std::size_t>(pad.pencilStep - 1)];
    ++pad.pencilStep;
    animator(world).animate(pad.pencil,
                            {.time = 20, .x = to.x, .y = to.y, .onComplete = [&world] { movePencilAround(world); }},
                            Lifetime::run);
}

// The written pad travels invisibly with the plain one, and the two cross-fade while the pencil
// scribbles, so the writing seems to appear. The alphas are set first because an earlier drawing
// leaves them the other way round.
void moveNotepadOnScreen(World& world) {
    Notepad& pad = world.notepad;
    pad.smallPad.setAlpha(1);
    pad.writtenPad.setAlpha(0);
    pad.drawGroup.show();
    animator(world).animate(pad.smallPad, {.time = 300, .x = padShown.x, .y = padShown.y}, Lifetime::run);
    animator(world).animate(pad.writtenPad, {.time = 300, .x = padShown.x, .y = padShown.y}, Lifetime::run);
    animator(world).animate(
        pad.pencil,
        {.time = 500,
         .x = 360.0,
         .y = 230.0,
         .onComplete =
             [&world] {
                 Notepad& p = world.notepad;
                 animator(world).animate(p.smallPad, {.time = 500, .delay = 200, .alpha = 0.0}, Lifetime::run);
                 animator(world).animate(p.writtenPad, {.time = 500, .delay = 200, .alpha = 1.0}, Lifetime::run);
                 p.pencilStep = 1;
                 movePencilAround(world);
             }},
        Lifetime::run);
}

void closeNotepad(World& world) { world.notepad.group.hide(); }

}  // namespace

void buildNotepad(World& world) {
    Notepad& pad = world.notepad;
    Audio& audio = world.shell.engine.audio;
    pad.soundTurn = audio.loadSound("audio/sounds/turnPage.wav");
    pad.soundPencil = audio.loadSound("audio/sounds/pencilScribble2.wav");
    world.shell.myData.setIfNew("notepad_notepadPage", 1);
    world.shell.myData.setIfNew("currentChapter", 0);

    pad.group = world.groups.notepad;
    pad.group.hide();
    Node backdrop = pad.group.rect({0, 0, designWidth, designHeight}, {65, 47, 22});
    backdrop.setAlpha(0.9);
    // The backdrop takes touches and taps, so the scene beneath does not get them while the book
    // is open.
    backdrop.onTouch([](Node, const TouchEvent&) { return true; });
    backdrop.onTap([](Node, const TapEvent&) { return true; });
    Node close = pad.group.image("images/buttons/Xbutton1.png", {440, 40}, {100, 100});
    close.onTap([&world](Node, const TapEvent&) {
        closeNotepad(world);
        return true;
    });
    pad.pageText = pad.group.text(
        "", {0, 0}, {.font = "Noto Sans", .size = 12, .width = 170, .align = Align::centre, .color = black});
    pad.pageText.moveTo(150, 160).setRotation(8);
    const auto arrow = [&](const char* picture, Point at) { return pad.group.image(picture, at, {150, 150}); };
    pad.clueUp = arrow("images/buttons/glassArrows_sharp/ArrowLeft.png", {70, 188});
    pad.clueUpPressed = arrow("images/buttons/glassArrows_sharp/ArrowLeftHighlight.png", {70, 188});
    pad.clueDown = arrow("images/buttons/glassArrows_sharp/ArrowRight.png", {410, 180});
    pad.clueDownPressed = arrow("images/buttons/glassArrows_sharp/ArrowRightHighlight.png", {410, 180});
    pad.clueUpPressed.hide();
    pad.clueDownPressed.hide();
    pad.clueUp.onTap([&world](Node, const TapEvent&) {
        turnPage(world, -1);
        return true;
    });
    pad.clueDown.onTap([&world](Node, const TapEvent&) {
        turnPage(world, 1);
        return true;
    });

    pad.drawGroup = world.groups.draw;
    pad.drawGroup.hide();
    pad.smallPad = pad.drawGroup.image("images/notepad/draw/notepad.png", padRest, {160, 160});
    pad.writtenPad = pad.drawGroup.image("images/notepad/draw/notepad_b.png", padRest, {160, 160});
    pad.writtenPad.setAlpha(0);
    pad.pencil = pad.drawGroup.image("images/notepad/draw/pencil.png", padRest, {90, 90});
    countClues(world);
    notepadArrowsAlpha(world);
}

void countClues(World& world) {
    world.notepad.numberOfPages = static_cast<int>(saves(world).rows(Table::clues).size());
}

// Rebuilds the pages from the table, so clues added or erased since the last opening are taken in.
// pages and pageTexts are filled together and must stay in step, as page n is entry n - 1 of both.
void makeClues(World& world) {
    Notepad& pad = world.notepad;
    countClues(world);
    for (Node page : pad.pages) page.remove();
    for (Node frame : pad.flipFrames) frame.remove();
    pad.pages.clear();
    pad.pageTexts.clear();
    for (const Row& row : saves(world).rows(Table::clues)) {
        const bool text = isTextPage(row.name);
        const std::string picture = text ? "images/notepad/clue blank.png" : "images/notepad/" + row.name + ".png";
        Node page = pad.group.image(picture, pageCentre, pageSize);
        page.setAlpha(0);
        pad.pages.push_back(page);
        // Skips the prefix and one separating character: "clue text abc" gives "abc". The std::min
        // is for a name that ends with the prefix, since substr throws when its start lies past
        // the end.
        pad.pageTexts.push_back(text ? row.name.substr(std::min(row.name.size(), textPrefix.size() + 1)) : "blank");
    }
    for (std::size_t i = 0; i < pad.flipFrames.size(); ++i) {
        pad.flipFrames[i] =
            pad.group.image("images/notepad/scroll animation " + std::to_string(i + 1) + ".png", pageCentre, pageSize);
        pad.flipFrames[i].setAlpha(0).hide();
    }
    world.shell.myData.setIfNew("notepad_notepadPage", 1);
    const int page = shownPage(world);
    // With no clues shownPage still gives 1, and this check keeps the empty vector from being
    // indexed.
    if (static_cast<std::size_t>(page) <= pad.pages.size()) pad.pages[static_cast<std::size_t>(page - 1)].setAlpha(1);
    pad.pageText.setText(textOf(world, page));
    pad.pageText.setAlpha(1);
    notepadArrowsAlpha(world);
    pad.group.show();
    // The arrows and the page text stay above the pages made now.
    for (Node top : {pad.pageText, pad.clueUp, pad.clueUpPressed, pad.clueDown, pad.clueDownPressed}) top.toFront();
}

void drawClueInNotepad(World& world, std::string_view clue) {
    Notepad& pad = world.notepad;
    // One drawing at a time: a clue given while one runs is stored all the same.
    if (!pad.drawing) {
        pad.drawing = true;
        pad.drawtimer = world.shell.engine.clock.after(
            500, [&world] { moveNotepadOnScreen(world); }, Lifetime::run);
    }
    // The insert comes first because eraseClueFromNotepad also recounts the table, so the count
    // used below already takes in the new row.
    saves(world).insert(Table::clues, clue);
    eraseClueFromNotepad(world, "clue blank");
    world.shell.myData.set("notepad_notepadPage", pad.numberOfPages);
}

// Erasing also moves the stored page to the last one, whichever was shown before, or to 1 when no
// clue is left.
void eraseClueFromNotepad(World& world, std::string_view clue) {
    saves(world).eraseNamed(Table::clues, clue);
    countClues(world);
    world.shell.myData.set("notepad_notepadPage", std::max(1, world.notepad.numberOfPages));
}

bool notepadOpen(const World& world) { return world.notepad.group.visible(); }

std::string getStringOfClues(const World& world) {
    std::string text;
    for (const Row& row : world.shell.platform.saves.rows(Table::clues)) text += row.name + "\n";
    return text;
}

}  // namespace peakhaven
