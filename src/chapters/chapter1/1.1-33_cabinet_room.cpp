// The cabinet room behind the locked door of the market street. Its cabinet is shut by a lock of three gems;
// open, it holds the key puzzle. The bowl holds the first gem, and the doorway leads to the fire room.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area cabinet{35, 36, 160, 240};
constexpr Area doorway{200, 20, 100, 100};
constexpr Area bowl{215, 160, 70, 60};

// The open cabinet as the key puzzle left it; none while it is shut.
std::string_view cabinetPatch(const Room& room) {
    if (!room.is(cabinetOpen)) return {};
    if (!room.is(keyPuzzleSolved)) return "images/chapter1/1-33b.jpg";
    return room.is(keyInCabinet) ? "images/chapter1/1-33d.jpg" : "images/chapter1/1-33c.jpg";
}

void tapCabinet(Room& room, Point at) {
    if (!room.is(cabinetOpen)) {
        room.go("1.1-35", Walk::silent, at);
    } else if (!room.is(keyInCabinet)) {
        room.say("There's nothing else in the cabinet.");
    } else {
        room.go("1.1-36", Walk::silent, at);
    }
}

void build(Room& room) {
    room.owns({cabinetOpen, keyPuzzleSolved, keyInCabinet});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-33a.jpg");
    if (const std::string_view patch = cabinetPatch(room); !patch.empty()) room.picture(patch, cabinet);
    room.onTap(room.area(cabinet), [&room](Point at) { tapCabinet(room, at); });
    room.exit({.area = doorway, .to = "1.1-37", .walk = Walk::indoors});
    room.exit({.area = bowl, .to = "1.1-34"});
    const Area back = room.back({.to = "1.1-32", .walk = Walk::outdoors});
    room.details({
        {{340, 20, 120, 100}, "Nice painting. But nothing special."},
        {{330, 130, 150, 120}, "Nothing of interest."},
    });
    room.hints({
        {scene(34), bowl},
        {scenes(35, 36), cabinet},
        {scenes(37, 39), doorway},
        {scenesUpTo(32), back},
        {scenesFrom(40), back},
        {step(33, "solve puzzle"), cabinet},
    });
}

const RoomScene scene{"1.1-33", build};

}  // namespace
}  // namespace peakhaven
