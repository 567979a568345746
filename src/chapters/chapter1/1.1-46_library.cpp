// The library behind the carving door. The books at the lower right hide the symbol vault.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Flag booksMoved{"1-46_booksMoved"};
constexpr Area bookcase{300, 150, 140, 100};
constexpr Area vault{340, 170, 60, 60};

// The first tap moves the books aside and shows the vault; every later one enters it. No item is tested: what is
// in hand stays selected.
void tapBookcase(Room& room, Node shutVault, Point at) {
    if (room.is(booksMoved)) {
        room.go("1.1-47", Walk::indoors, at);
        return;
    }
    room.done({1, 46, "move books"});
    room.sound("audio/sounds/dropBooks.wav");
    room.set(booksMoved, 1);
    shutVault.show();
    room.say("You found something hidden behind these books.", Text::cyan);
}

void build(Room& room) {
    room.owns({booksMoved, vaultPuzzleSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-46a.jpg");
    const bool moved = room.is(booksMoved);
    const bool opened = room.is(vaultPuzzleSolved);
    Node shutVault = room.picture("images/chapter1/1-46b.jpg", vault);
    shutVault.setVisible(moved && !opened);
    room.picture("images/chapter1/1-46c.jpg", vault).setVisible(moved && opened);
    room.onTap(room.area(bookcase), [&room, shutVault](Point at) { tapBookcase(room, shutVault, at); });
    const Area back = room.back({.to = "1.1-45", .walk = Walk::outdoors});
    room.details({
        {{30, 40, 90, 220}, "Some books, but nothing you can use."},
        {{170, 110, 100, 110}, "This is interesting, but nothing you could use right now."},
    });
    room.hints({
        {scene(47), bookcase},
        {scenesUpTo(45), back},
        {scenesFrom(48), back},
        {step(46, "move books"), bookcase},
        {step(46, "solve puzzle"), bookcase},
    });
}

const RoomScene scene{"1.1-46", build};

}  // namespace
}  // namespace peakhaven
