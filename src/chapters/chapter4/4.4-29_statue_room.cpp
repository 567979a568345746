// The statue of Poseidon over its altar. From afar the altar shows the pearl once it lies there, and the medallion
// in its cubby until it is taken.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area altar{180, 180, 80, 70};
constexpr Point altarAt{220, 215};
constexpr Size altarSize{50, 50};

void build(Room& room) {
    room.owns({pearlOnAltar, medallionInCubby});
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-29a.jpg");
    const bool pearl = room.is(pearlOnAltar);
    room.picture("images/chapter4/4-29b.jpg", altarAt, altarSize).setVisible(pearl);
    room.picture("images/chapter4/4-29c.jpg", altarAt, altarSize).setVisible(pearl && room.is(medallionInCubby));
    room.detail({140, 0, 180, 180}, "It's a statue of Poseidon.");
    room.exit({.area = altar, .to = "4.4-30", .walk = Walk::indoors});
    const Area back = room.back({.to = "4.4-28", .walk = Walk::indoors});
    room.hints({
        {scene(30), Point{220, 220}},
        {scenesUpTo(1'000'000), back},
    });
}

const RoomScene scene{"4.4-29", build};

}  // namespace
}  // namespace peakhaven
