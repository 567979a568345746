// The barrel room: a glass jar of wine on the left, a barrel with something red in it, and under the barrel
// beside it a crab, whose claw shows until it is caught. The sharp arrow stands where the home button would.
#include "chapters/chapter4/keys.h"
#include "overlay/foreground.h"

namespace peakhaven {
namespace {

constexpr Area jar{50, 140, 80, 110};
constexpr Area crystalBarrel{190, 220, 100, 80};
constexpr Area crabBarrel{290, 220, 100, 80};

void build(Room& room) {
    room.owns({crabUnderBarrel});
    room.marksMap();
    room.resumesHere();
    makeHomeButton(room.world(), false);
    room.background("images/chapter4/4-38a.jpg");
    room.picture("images/chapter4/4-38b.jpg", Point{337, 270}, Size{34, 30}).setVisible(room.is(crabUnderBarrel));
    room.exit({.area = jar, .to = "4.4-41", .walk = Walk::indoors, .touch = true});
    room.exit({.area = crystalBarrel, .to = "4.4-39", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = crabBarrel, .to = "4.4-40", .walk = Walk::outdoors, .touch = true});
    room.back({.to = "4.4-37", .walk = Walk::outdoors, .arrow = BackArrow::sharp, .finger = false});
    room.hints({
        {scene(39), Point{240, 250}},
        {scene(40), Point{330, 260}},
        {scenes(41, 42), Point{100, 200}},
        {scenesUpTo(1'000'000), Point{40, 280}},
    });
}

const RoomScene scene{"4.4-38", build};

}  // namespace
}  // namespace peakhaven
