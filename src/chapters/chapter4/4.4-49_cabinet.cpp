// The cabinet behind the bull door, seen close. Opened, it shows symbols to copy into the notepad and a key.
#include "chapters/chapter4/keys.h"

namespace peakhaven {
namespace {

constexpr Flag keyInCabinet{"4-49_keyInCabinet", 1};
constexpr Area cabinet{150, 0, 200, 250};
constexpr Area keyArea{200, 180, 110, 80};
constexpr Millis openingTime = 500;

struct Cabinet {
    Node doorArea, open, key, keyTouch;
};

// The cabinet is open and its page in the notepad from the tap; the key can be taken once the cabinet has faded in.
void openCabinet(Room& room, Cabinet& view) {
    room.set(cabinetOpen, 1);
    room.done({4, 49, "open cabinet"});
    room.clue("clue 4-49");
    view.doorArea.setHitTestable(false);
    room.fadeIn(view.open, openingTime);
    room.fadeIn(view.key, openingTime, 0, [&room, &view] {
        view.keyTouch.setHitTestable(true);
        room.say("These symbols look interesting. They may be a clue.", Text::cyan);
    });
}

void takeKey(Room& room, Cabinet& view) {
    if (!room.is(keyInCabinet)) return;
    room.set(keyInCabinet, 0);
    room.done({4, 49, "get key"});
    room.give("key from the cabinet");
    view.key.hide();
    view.keyTouch.setHitTestable(false);
}

void build(Room& room) {
    room.owns({cabinetOpen, keyInCabinet});
    room.resumesHere();
    room.marksMap("map4-48");
    room.background("images/chapter4/4-49a.jpg");
    const bool open = room.is(cabinetOpen);
    const bool keyThere = open && room.is(keyInCabinet);
    Cabinet& view = room.keep<Cabinet>();
    view.open = room.picture("images/chapter4/4-49b.jpg", {240, 160}, {480, 320});
    view.open.setVisible(open);
    view.key = room.picture("images/chapter4/4-49c.jpg", {257, 224}, {90, 60});
    view.key.setVisible(keyThere);
    view.doorArea = room.area(cabinet);
    view.doorArea.setHitTestable(!open);
    room.onTap(view.doorArea, [&room, &view](Point) { openCabinet(room, view); });
    view.keyTouch = room.area(keyArea);
    view.keyTouch.setHitTestable(keyThere);
    room.onTap(view.keyTouch, [&room, &view](Point) { takeKey(room, view); });
    const Area back = room.back({.to = "4.4-48", .walk = Walk::indoors});
    room.hints({
        {scenesBut(49), back},
        {step(49, "open cabinet"), Point{260, 150}},
        {step(49, "get key"), Point{260, 220}},
    });
}

const RoomScene scene{"4.4-49", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
