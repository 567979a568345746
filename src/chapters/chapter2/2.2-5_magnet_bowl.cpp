// The bowl on the hall's shelves, with the magnetic rock in it. The upper city has a use for the rock.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.owns({magnetInBowl});
    room.resumesAt("2.2-3");
    room.background("images/chapter2/2-5a.jpg");
    room.pickup({.present = magnetInBowl,
                 .item = "magnetic rock",
                 .step = {2, 5, "get magnet"},
                 .picture = "images/chapter2/2-5b.jpg",
                 .area = {240, 200, 56, 50},
                 .found = "You've found a magnetic rock."});
    const Area back = room.back({.to = "2.2-3", .walk = Walk::indoors});
    room.hints({
        {scenesBut(5), back},
        {step(5, "get magnet"), Point{270, 215}},
    });
}

const RoomScene scene{"2.2-5", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
