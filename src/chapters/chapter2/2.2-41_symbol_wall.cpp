// The wall at the end of the passage from the statue court, carved all over with symbols worth copying.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag sawHint{"2-41_sawHint"};
constexpr Area wall{0, 0, 480, 320};
constexpr Point backHint{260, 300};  // the back arrow

void build(Room& room) {
    room.owns({sawHint});
    room.resumesHere();
    room.background("images/chapter2/2-41.jpg");
    room.onTap(room.area(wall), [&room](Point) {
        if (room.is(sawHint)) {
            room.say("You already drew those in your notebook.", Text::green);
            return;
        }
        room.done({2, 41, "get clue"});
        room.set(sawHint, 1);
        room.say("These symbols look interesting. They may be a clue.", Text::cyan);
        room.clue("clue 2-41");
    });
    room.back({.to = "2.2-40", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(41), backHint},
        {step(41, "get clue"), Point{160, 120}},
    });
}

const RoomScene scene{"2.2-41", build};

}  // namespace
}  // namespace peakhaven
