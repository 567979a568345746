// The workshop: sulphur on a shelf, and on the table the bowl where the Greek fire is mixed.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area sulphur{310, 85, 80, 80};
constexpr Area bowl{130, 160, 100, 100};

void build(Room& room) {
    room.owns({sulphurOnShelf, bombMade, bombPickedUp});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-9a.jpg");
    // The tap handler keeps a view of the scene name, not a copy, so the text behind it must
    // outlive the handler; the calls below pass string literals.
    const auto intoCloseUp = [&room](Node picture, std::string_view to) {
        room.onTap(picture, [&room, to](Point at) { room.go(to, Walk::silent, at); });
    };
    Node shelf = room.picture("images/chapter3/3-9sulphur.jpg", sulphur);
    // The flag is read once, while the scene is built.
    shelf.setVisible(room.is(sulphurOnShelf));
    intoCloseUp(shelf, "3.3-10");
    Node finished = room.picture("images/chapter3/3-9bombMade.jpg", bowl);
    // The two flags give the bowl three looks: not made shows the empty bowl, made but not picked
    // up shows the bomb, and made and picked up hides both pictures, so the background shows.
    finished.setVisible(room.is(bombMade) && !room.is(bombPickedUp));
    intoCloseUp(finished, "3.3-11");
    Node empty = room.picture("images/chapter3/3-9bombEmpty.jpg", bowl);
    empty.setVisible(!room.is(bombMade));
    intoCloseUp(empty, "3.3-11");
    const Area back = room.back({.to = "3.3-7", .walk = Walk::outdoors});
    room.hints({
        {scene(10), sulphur},
        {scene(11), Point{180, 200}},
        {scenesUpTo(8), back},
        {scenesFrom(12), back},
    });
}

const RoomScene scene{"3.3-9", build};

}  // namespace
}  // namespace peakhaven
