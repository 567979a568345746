// The approach to the cave below the hub. The cave mouth ahead is blocked by boulders until the Greek fire has
// blown it open; either way the mouth leads up to it.
#include "chapters/chapter3/keys.h"

namespace peakhaven {
namespace {

constexpr Area caveMouth{140, 20, 240, 240};
constexpr Point caveHint{270, 180};
constexpr Point backHint{260, 300};

void build(Room& room) {
    room.owns({caveOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-12a.jpg");
    room.picture("images/chapter3/3-12b.jpg", {280, 195}, {80, 60}).setVisible(room.is(caveOpen));
    room.exit({.area = caveMouth, .to = "3.3-13", .walk = Walk::outdoors, .touch = true});
    room.back({.to = "3.3-6", .walk = Walk::outdoors});
    room.hints({
        {scenes(13, 22), caveHint},
        {scenesUpTo(11), backHint},
        {scenesFrom(23), backHint},
        {scene(12), std::nullopt},
    });
}

const RoomScene scene{"3.3-12", build};

}  // namespace
}  // namespace peakhaven
