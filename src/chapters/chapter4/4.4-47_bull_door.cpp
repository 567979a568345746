// The bull door, seen close: a carved bull's head without its nose ring. The ring from the chest of drawers fits
// it, and the door swings open onto the room behind.
#include "chapters/chapter4/keys.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Area door{100, 20, 300, 280};
constexpr std::string_view ring = "ring";
constexpr Point backHint{40, 280};  // on the sharp arrow

struct BullDoor {
    Node closed, ringInNose, opening, open;
};

// The door counts as open from the tap: only its show waits, and a tap meanwhile already goes through.
void useRing(Room& room, BullDoor& view) {
    room.take(ring);
    room.set(bullDoorOpen, 1);
    room.done({4, 47, "use ring"});
    room.say("The ring fits perfectly into the bulls nose.", Text::cyan);
    view.ringInNose.show();
    view.opening.setAlpha(0.01).show();
    view.open.setAlpha(0.01).show();
    room.fadeIn(view.opening, 500, 1500, [&room] { room.sound("audio/sounds/OPENDOOR.WAV"); });
    room.fadeOut(view.opening, 1000, 2000);
    room.fadeIn(view.open, 1000, 2000);
}

void tapDoor(Room& room, BullDoor& view, Point at) {
    if (room.is(bullDoorOpen)) {
        room.go("4.4-48", Walk::indoors, at);
    } else if (room.holding(ring)) {
        useRing(room, view);
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("It looks like a carved bulls head hanging on this door.", Text::green);
    }
}

void build(Room& room) {
    room.owns({bullDoorOpen});
    room.resumesHere();
    makeHomeButton(room.world(), false);
    const bool open = room.is(bullDoorOpen);
    BullDoor& view = room.keep<BullDoor>();
    view.closed = room.background("images/chapter4/4-47a.jpg");
    view.closed.setVisible(!open);
    view.ringInNose = room.picture("images/chapter4/4-47b.jpg", {246, 268}, {80, 70});
    view.ringInNose.hide();
    view.opening = room.picture("images/chapter4/4-47c.jpg", {240, 160}, {480, 320});
    view.opening.hide();
    view.open = room.picture("images/chapter4/4-47d.jpg", {240, 160}, {480, 320});
    view.open.setVisible(open);
    room.onTap(room.area(door), [&room, &view](Point at) { tapDoor(room, view, at); });
    room.back({.to = "4.4-46", .walk = Walk::downstairs, .arrow = BackArrow::sharp});
    room.hints({
        {scenes(48, 49), Point{240, 150}},
        {scenesBut(47), backHint},
        {step(47, "use ring"), Point{245, 240}, withBackpack},
    });
}

const RoomScene scene{"4.4-47", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
