// The loose floor tile of the courtyard, close up: the first tap moves it aside, the next takes the puzzle tile
// beneath. The home button stays away while the player looks. It records no resume scene: the game resumes in the
// courtyard.
#include "chapters/common/room.h"
#include "overlay/foreground.h"

namespace peakhaven {
namespace {

constexpr Flag puzzleOnGround{"3-33_puzzleOnGround", 1};
constexpr Flag tileMoved{"3-33_tileMoved"};
constexpr Point tileAt{274, 235};
constexpr Size tileSize{180, 140};
constexpr Point tileHint{270, 230};
// The empty place, not drawn until the puzzle tile is taken, is the spot that takes every tap.
constexpr double unseen = 0.01;

void build(Room& room) {
    room.owns({puzzleOnGround, tileMoved});
    // The map's tile for this corner of the courtyard goes by the number before it.
    room.marksMap("map3-32");
    makeHomeButton(room.world(), false);
    room.background("images/chapter3/3-33a.jpg");
    Node withTile = room.picture("images/chapter3/3-33b.jpg", tileAt, tileSize);
    Node empty = room.picture("images/chapter3/3-33c.jpg", tileAt, tileSize);
    const bool moved = room.is(tileMoved);
    const bool tileThere = room.is(puzzleOnGround);
    withTile.setVisible(moved && tileThere).setHitTestable(false);
    empty.setAlpha(moved && !tileThere ? 1.0 : unseen).setHitTestable(true);
    room.onTap(empty, [&room, withTile, empty](Point) {
        if (!room.is(tileMoved)) {
            room.sound("audio/sounds/clayTiles.wav");
            withTile.show();
            room.set(tileMoved, 1);
            room.done({3, 33, "move tile"});
            return;
        }
        if (!room.is(puzzleOnGround)) return;
        empty.setAlpha(1.0);
        withTile.hide();
        room.give("puzzle tile");
        room.set(puzzleOnGround, 0);
        room.done({3, 33, "get tile"});
        room.say("You've found some sort of puzzle piece.");
    });
    const Area back = room.back({.to = "3.3-30", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(33), back},
        {step(33, "move tile"), tileHint},
        {step(33, "get tile"), tileHint},
    });
}

const RoomScene scene{"3.3-33", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
