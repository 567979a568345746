// The ashes of the put-out fire, with the fireplace key in them.
#include "chapters/chapter1/keys.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Area key{190, 125, 100, 90};

// The key comes up out of the ashes to the middle of the screen and fades there.
void takeKey(Room& room, Node lying, Node prize) {
    if (!room.is(keyInFire)) return;
    room.set(keyInFire, 0);
    lying.hide();
    room.give("fireplace key");
    room.done({1, 39, "get key"});
    room.say("You found a key in the ashes.");
    prize.show();
    room.world().shell.engine.animator.animate(prize,
                                               {.time = 500, .x = 240.0, .y = 160.0, .width = 250.0, .height = 250.0});
    room.fadeOut(prize, 500, 500);
}

void build(Room& room) {
    room.owns({keyInFire});
    room.resumesHere();
    room.background("images/chapter1/1-39.jpg");
    Node lying = room.picture("images/chapter1/1-39b.jpg", key);
    lying.setVisible(room.is(keyInFire));
    Node prize = room.picture("images/chapter1/1-39_key.png", key.centre(), {100, 100});
    prize.hide();
    room.onTap(lying, [&room, lying, prize](Point) { takeKey(room, lying, prize); });
    const Area back = room.back({.to = "1.1-37", .walk = Walk::indoors});
    room.hints({
        {scenesBut(39), back},
        {step(39, "get key"), key},
    });
}

const RoomScene scene{"1.1-39", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
