// The forge beyond the hall. The medallion of Hephaestus lies in its lava until it is lifted out; the carving of
// the god's symbol is above, and half-made swords lie about.
#include "chapters/chapter3/keys.h"

namespace peakhaven {
namespace {

constexpr Area toCarving{220, 0, 90, 70};
constexpr Area toLava{210, 80, 100, 60};
constexpr Point backHint{260, 300};

void build(Room& room) {
    room.owns({medallionInLava});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-21a.jpg");
    room.picture("images/chapter3/3-21b.jpg", {265, 115}, {50, 50}).setVisible(room.is(medallionInLava));
    room.exit({.area = toCarving, .to = "3.3-0", .touch = true});
    room.exit({.area = toLava, .to = "3.3-22", .touch = true});
    room.back({.to = "3.3-17", .walk = Walk::outdoors});
    room.details({
        {{90, 120, 110, 80}, "It looks like someone was making some swords here."},
        {{300, 190, 110, 70}, "It looks like someone was making some swords here."},
    });
    room.hints({
        {scene(22), Point{260, 110}},
        {scenesBut(22), backHint},
    });
}

const RoomScene scene{"3.3-21", build};

}  // namespace
}  // namespace peakhaven
