// The storeroom off the side street, where the little pot stands. Its doorway leads to the water basin.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag potInPlace{"1-6_potInPlace", 1};
constexpr Area doorway{350, 70, 100, 180};
constexpr Area largestPot{200, 120, 80, 80};
constexpr Area upperPot{290, 110, 50, 50};
constexpr Area lowerPot{215, 210, 50, 45};
constexpr Step getPot{1, 6, "get pot"};

void build(Room& room) {
    room.owns({potInPlace});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-6a.jpg");
    // Three pictures of one pot: any of them takes it; the other two stay until the room is next built.
    for (const auto& [picture, area] :
         {std::pair{"images/chapter1/1-6b.jpg", largestPot}, std::pair{"images/chapter1/1-6c.jpg", upperPot},
          std::pair{"images/chapter1/1-6d.jpg", lowerPot}}) {
        Node pot = room.picture(picture, area);
        pot.setVisible(room.is(potInPlace));
        room.onTap(pot, [&room, pot](Point) {
            if (!room.is(potInPlace)) return;
            room.give("little pot");
            room.done(getPot);
            room.set(potInPlace, 0);
            pot.hide();
        });
    }
    const Area back = room.back({.to = "1.1-1", .walk = Walk::outdoors});
    room.exit({.area = doorway, .to = "1.1-7", .walk = Walk::indoors});
    room.details({
        {{0, 110, 90, 80}, "Some oils."},
        {{0, 200, 110, 70}, "Those are full sacks of grain."},
        {{120, 255, 90, 50}, "Some stored fire wood."},
        {{330, 0, 150, 60}, "Some more oils."},
    });
    room.hints({
        {scene(7), doorway},
        {scenesFrom(8), back},
        {scenesUpTo(5), back},
        {step(6, "get pot"), largestPot},
    });
}

const RoomScene scene{"1.1-6", build};

}  // namespace
}  // namespace peakhaven
