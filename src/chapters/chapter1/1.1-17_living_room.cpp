// The living room of the west house. Its two paintings slide apart to uncover the nine-tile puzzle; the doorway
// on the left leads on to the stairs.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Flag paintingMoved{"1-17_paintingMoved"};
constexpr Area paintings{180, 50, 160, 100};
constexpr Area doorway{44, 60, 92, 160};

bool ends(Phase phase) { return phase == Phase::ended || phase == Phase::cancelled; }

// The first touch parts the paintings; only a later one, which marks where it began, goes into the puzzle.
void touchPaintings(Room& room, Node parted, Phase phase, Point at) {
    if (!room.is(paintingMoved)) {
        if (!ends(phase)) return;
        room.set(paintingMoved, 1);
        room.say("The paintings separate to reveal something.", Text::cyan);
        parted.show();
        room.sound("audio/sounds/woodSlide.wav");
        return;
    }
    if (phase == Phase::began) room.finger(at);
    if (ends(phase)) room.go("1.1-18", Walk::indoors, at);
}

void build(Room& room) {
    room.owns({paintingMoved, tilePuzzleSolved, woodBoxEmpty});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-17a.jpg");
    Node parted = room.picture("images/chapter1/1-17b.jpg", paintings);
    parted.setVisible(room.is(paintingMoved));
    room.picture("images/chapter1/1-17c.jpg", paintings).setVisible(room.is(tilePuzzleSolved));
    room.picture("images/chapter1/1-17d.jpg", paintings).setVisible(room.is(woodBoxEmpty));
    room.onTouch(room.area(paintings),
                 [&room, parted](Phase phase, Point at) { touchPaintings(room, parted, phase, at); });
    const Area back = room.back({.to = "1.1-11", .walk = Walk::outdoors});
    // The doorway marks only where the touch began.
    room.onTouch(room.area(doorway), [&room](Phase phase, Point at) {
        if (phase == Phase::began) room.finger(at);
        if (ends(phase)) room.go("1.1-19", Walk::indoors);
    });
    room.details({
        {{0, 150, 44, 110}, "A table full of small dishes and things."},
        {{345, 180, 110, 75}, "A table with various items on it. Nothing of interest."},
        {{150, 180, 65, 80}, "A wicker chair."},
        {{225, 160, 110, 100}, "That looks like a comfortable sofa."},
    });
    room.hints({
        {scenes(19, 21), doorway},
        {scene(18), paintings},
        {scenesUpTo(16), back},
        {scenesFrom(22), back},
        {step(17, "solve puzzle"), paintings},
    });
}

const RoomScene scene{"1.1-17", build};

}  // namespace
}  // namespace peakhaven
