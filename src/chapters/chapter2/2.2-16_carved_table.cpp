// The table, close up: a key is carved into it, and the player draws it into the notepad.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag gotClue{"2-16_gotClue"};
constexpr Area carvedKey{170, 100, 150, 100};

void build(Room& room) {
    room.owns({gotClue});
    room.background("images/chapter2/2-16.jpg");
    room.onTap(room.area(carvedKey), [&room](Point) {
        if (room.is(gotClue)) {
            room.say("You've already drawn this in your notes.", Text::green);
            return;
        }
        room.done({2, 16, "get clue"});
        room.set(gotClue, 1);
        room.say("It looks like a key is carved into the table. Could be a clue.", Text::cyan);
        room.clue("clue 2-16");
    });
    const Area back = room.back({.to = "2.2-15", .walk = Walk::indoors});
    room.hints({
        {scenesBut(16), back},
        {step(16, "get clue"), Point{243, 160}},
    });
}

const RoomScene scene{"2.2-16", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
