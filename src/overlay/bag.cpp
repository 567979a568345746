/*
 * Keeps the column of pockets in step with the saved table and slides it in and out. The table is
 * the only record of what is held; makeBackpack derives pages, pockets, arrows and the selection
 * frame from it, so it has to run after a change to the table, the page or the hand. `open` flips
 * when a slide starts and `moving` lasts until it ends, so together they tell opening from
 * closing. A request that comes during a slide is kept in a flag, which slideEnded then carries
 * out.
 */
#include "overlay/bag.h"

#include "overlay/world.h"

namespace peakhaven {

namespace {

// The 48 wide strip centred here spans 480 to 528, just off the right edge; openShift brings it to
// 432 to 480.
constexpr double pocketX = 504;
constexpr std::array<double, 6> pocketY{48, 92.8, 137.6, 182.4, 227.2, 272};
constexpr Size pocketSize{43.2, 41.6};
constexpr double openShift = -48;
constexpr Millis slideTime = 250;
constexpr std::size_t pocketsAPage = 6;
constexpr int mostPages = 5;

// An item's name is also its picture's file name, so a new item needs a picture of that name. The
// empty pocket is no exception: it shows blank.png.
std::string itemPicture(std::string_view item) { return "images/items/" + std::string{item} + ".png"; }

Saves& saves(World& world) { return world.shell.platform.saves; }

// Changes the state and the text only. The selection frame stays on the screen until makeBackpack
// runs.
void clearHand(World& world) {
    world.bag.inHand = std::string{noItem};
    world.bag.selectedSpot = 0;
    setBagText(world, "");
}

void tapPocket(World& world, std::size_t pocket) {
    Bag& bag = world.bag;
    const std::string item = bag.spot[pocket];
    if (item == noItem) return;
    world.shell.engine.audio.play(world.soundItemSelect);
    setBagText(world, item);
    // Counted from 1, as 0 means no pocket: a tap on pocket 2 stores 3, and makeBackpack puts the
    // frame at pocketY[2], 137.6. Spot and hand must be set before that call, which reads both.
    bag.selectedSpot = static_cast<int>(pocket) + 1;
    bag.inHand = item;
    makeBackpack(world);
}

void turnPage(World& world, int by) {
    Bag& bag = world.bag;
    bag.page = std::clamp(bag.page + by, 1, bag.pages);
    // The selected spot is a place in the column, not an item, so keeping it would frame another
    // item on the new page.
    clearHand(world);
    makeBackpack(world);
}

// A pick-up shows the page where the new item is.
void showLastPage(World& world) {
    // The first build counts the pages anew after the insert; before it `pages` may be one short.
    // With a 13th row it rises from 2 to 3, and the second build then shows page 3.
    makeBackpack(world);
    if (world.bag.page < world.bag.pages) {
        world.bag.page = world.bag.pages;
        makeBackpack(world);
    }
}

// Closes the backpack if it is open, or as soon as its opening ends.
void closeBag(World& world) {
    Bag& bag = world.bag;
    if (!bag.open) return;
    // Still moving while `open` is set means the backpack is opening. A slide cannot be turned
    // round, so the wish waits for slideEnded.
    if (bag.moving) {
        bag.closeAfterSlide = true;
        return;
    }
    slideOutBackpack(world);
}

void slideEnded(World& world) {
    Bag& bag = world.bag;
    // Must come first, as slideOutBackpack does nothing while `moving` is set.
    bag.moving = false;
    if (bag.closeAfterSlide) {
        bag.closeAfterSlide = false;
        bag.reopenAfterSlide = false;
        if (bag.open) slideOutBackpack(world);
        return;
    }
    if (!bag.reopenAfterSlide) return;
    bag.reopenAfterSlide = false;
    if (bag.open) return;
    slideOutBackpack(world);
    // Comes after the slide has started, because slideOutBackpack goes back to page 1.
    showLastPage(world);
}

}  // namespace

void buildBag(World& world) {
    Bag& bag = world.bag;
    Shell& shell = world.shell;
    bag.group = world.groups.backpack;
    bag.soundBag = shell.engine.audio.loadSound("audio/sounds/zipper1.wav");
    bag.soundBag2 = shell.engine.audio.loadSound("audio/sounds/zipper2.wav");
    bag.soundPickupItem = shell.engine.audio.loadSound("audio/sounds/itemPickUp.wav");

    bag.backpack = bag.group.image("images/buttons/BackPack1_144.png", {448, 292}, {72, 72});
    bag.backpack2 = bag.group.image("images/buttons/BackPack2_144.png", {448, 292}, {72, 72});
    bag.backpack2.hide();
    // The closed button takes touches even while hidden, so one handler opens and closes the backpack.
    bag.backpack.setHitTestable(true).onTap([&world](Node, const TapEvent&) {
        // The sound is chosen before the call below flips `open`: soundBag2 goes with closing,
        // soundBag with opening.
        world.shell.engine.audio.play(world.bag.open ? world.bag.soundBag2 : world.bag.soundBag);
        slideOutBackpack(world);
        return true;
    });
    bag.backpack.onTouch([](Node, const TouchEvent&) { return true; });

    const TextStyle label{.font = "Noto Sans", .size = 16, .color = black};
    bag.textShadow = bag.group.text("", {0, 0}, label);
    // Anchored at its bottom right corner, so a longer name grows to the left, away from the
    // button. The shadow is made before the coloured text and so lies under it.
    bag.textShadow.setAnchor(1, 1).moveTo(371, 312);
    bag.text = bag.group.text("", {0, 0}, {.font = "Noto Sans", .size = 16, .color = {75, 255, 255}});
    bag.text.setAnchor(1, 1).moveTo(370, 310);

    bag.strip = bag.group.image("images/items/bagBlocks.jpg", {pocketX, 160}, {48, 320});
    bag.strip.onTouch([](Node, const TouchEvent&) { return true; });
    bag.strip.onTap([](Node, const TapEvent&) { return true; });
    bag.selection = bag.group.image("images/items/selected.png", {pocketX, pocketY[0]}, pocketSize);
    bag.selection.hide();
    for (std::size_t i = 0; i < bag.pockets.size(); ++i) {
        bag.pockets[i] = bag.group.image(itemPicture(noItem), {pocketX, pocketY[i]}, pocketSize);
        bag.pockets[i].onTap([&world, i](Node, const TapEvent&) {
            tapPocket(world, i);
            return true;
        });
        bag.spot[i] = std::string{noItem};
    }
    bag.upArrow = bag.group.image("images/buttons/bagBlocks_upArrow.png", {pocketX, 13}, {48, 26});
    bag.upArrow.onTap([&world](Node, const TapEvent&) {
        turnPage(world, -1);
        return true;
    });
    bag.downArrow = bag.group.image("images/buttons/bagBlocks_downArrow.png", {pocketX, 307}, {48, 26});
    bag.downArrow.onTap([&world](Node, const TapEvent&) {
        turnPage(world, 1);
        return true;
    });
    // Has to be last: it uses the pockets, the arrows and the selection frame made above.
    makeBackpack(world);
}

void makeBackpack(World& world) {
    Bag& bag = world.bag;
    const auto& rows = saves(world).rows(Table::pockets);
    const int itemCount = static_cast<int>(rows.size());
    bag.pages = 1;
    // One page more for each threshold passed: 6 rows give one page, 7 give two, and 25 or more
    // give five.
    for (const int threshold : {6, 12, 18, 24}) {
        if (itemCount > threshold) ++bag.pages;
    }
    // Dropping an item can take away the last page, so the page shown is brought back into range
    // before it is used.
    bag.page = std::clamp(bag.page, 1, std::min(bag.pages, mostPages));
    bag.downArrow.setVisible(bag.pages > bag.page);
    bag.upArrow.setVisible(bag.page > 1);
    bag.spot.fill(std::string{noItem});

    // The two pseudo-items open a tool instead of going into the hand.
    bag.selection.hide();
    if (bag.inHand == "notes") {
        // The hand is emptied before the tool opens; otherwise the next rebuild would find the
        // same item in it and open the tool again.
        clearHand(world);
        makeClues(world);
    } else if (bag.inHand == "map") {
        clearHand(world);
        openMap(world);
    } else if (bag.selectedSpot >= 1 && bag.selectedSpot <= 6) {
        bag.selection.moveTo(pocketX, pocketY[static_cast<std::size_t>(bag.selectedSpot - 1)]).show();
    }

    // Page 2 starts at row 6. With 8 rows its first two pockets show rows 6 and 7; the other four
    // are blank and take no taps.
    const std::size_t first = static_cast<std::size_t>(bag.page - 1) * pocketsAPage;
    for (std::size_t i = 0; i < pocketsAPage; ++i) {
        const std::size_t row = first + i;
        const bool filled = row < rows.size();
        bag.spot[i] = filled ? rows[row].name : std::string{noItem};
        bag.pockets[i].setPath(itemPicture(bag.spot[i]));
        bag.pockets[i].setHitTestable(filled);
    }
}

void setBagText(World& world, std::string_view text) {
    const std::string shown =
        text.empty() || text == "notes" || text == "map" ? std::string{} : getTranslation(world.shell, text);
    world.bag.textShadow.setText(shown);
    world.bag.text.setText(shown);
}

// Toggles: the same call opens a closed backpack and closes an open one, so callers check `open`
// first when they want one of the two. The pockets are rebuilt only on opening.
void slideOutBackpack(World& world) {
    Bag& bag = world.bag;
    world.owl.hintBagCircle.hide();
    bag.page = 1;
    clearHand(world);
    if (bag.moving) return;  // a second tap neither reverses nor repeats the slide
    bag.moving = true;
    bag.open = !bag.open;
    bag.backpack.setVisible(!bag.open);
    bag.backpack2.setVisible(bag.open);
    if (bag.open) makeBackpack(world);
    // slideEnded is the only place that clears `moving`, so the slide must run to its end; if it
    // were cancelled, the backpack could not move again.
    world.shell.engine.animator.animate(
        bag.group, {.time = slideTime, .x = bag.open ? openShift : 0.0, .onComplete = [&world] { slideEnded(world); }},
        Lifetime::run);
}

// Ends with the backpack open on the last page, whatever it was doing. Open or opening, it stays
// so; closed, it slides out; closing, it finishes first and slideEnded opens it again.
void pickupItem(World& world, std::string_view item) {
    Bag& bag = world.bag;
    world.shell.engine.audio.play(bag.soundPickupItem);
    clearHand(world);
    saves(world).insert(Table::pockets, item);
    bag.closeAfterSlide = false;  // a pick-up shows its item, whatever was asked before
    if (!bag.open) {
        if (bag.moving) {
            bag.reopenAfterSlide = true;  // it is closing: it opens again when the closing ends
        } else {
            slideOutBackpack(world);
        }
    }
    showLastPage(world);
}

// The closing slide does not rebuild the pockets, so makeBackpack is called here as well, after
// the row is gone.
void dropItem(World& world, std::string_view item) {
    clearHand(world);
    saves(world).eraseNamed(Table::pockets, item);
    closeBag(world);
    // The pockets follow the table at once, so no pocket shows what is gone.
    makeBackpack(world);
}

void bagMoveScene(World& world) { closeBag(world); }

void invisibleBackpack(World& world, bool hide) { world.bag.group.setVisible(!hide).setHitTestable(!hide); }

// The rebuild takes the selection frame away; with the hand already blank it cannot open a tool.
void emptyHand(World& world) {
    clearHand(world);
    makeBackpack(world);
}

// The reference follows the hand: once the hand is cleared it reads "blank". Copy it to keep the
// name.
const std::string& inHand(const World& world) { return world.bag.inHand; }

// An empty hand counts as holding noItem.
bool holding(const World& world, std::string_view item) { return world.bag.inHand == item; }

// Each name ends with a newline, the last one too; an empty table gives an empty string.
std::string getStringOfBag(const World& world) {
    std::string text;
    for (const Row& row : world.shell.platform.saves.rows(Table::pockets)) text += row.name + "\n";
    return text;
}

}  // namespace peakhaven
