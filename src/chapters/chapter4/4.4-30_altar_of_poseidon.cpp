// The altar under the statue of Poseidon. Its round indentation takes the pearl, and the cubby below opens on the
// medallion. Once the pearl lies there, a touch takes the medallion whatever is in hand, even while it fades in.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area altar{125, 40, 230, 220};
constexpr Point cubbyAt{239, 207};
constexpr Size cubbySize{150, 80};

void build(Room& room) {
    room.owns({pearlOnAltar, medallionInCubby});
    room.resumesHere();
    room.marksMap("map4-29");
    room.background("images/chapter4/4-30a.jpg");
    const bool pearl = room.is(pearlOnAltar);
    const bool medallion = room.is(medallionInCubby);
    Node pearlShown = room.picture("images/chapter4/4-30b.jpg", Point{238, 80}, Size{90, 90});
    pearlShown.setVisible(pearl);
    Node full = room.picture("images/chapter4/4-30d.jpg", cubbyAt, cubbySize);
    full.setVisible(pearl && medallion);
    Node empty = room.picture("images/chapter4/4-30c.jpg", cubbyAt, cubbySize);
    empty.setVisible(pearl && !medallion);
    room.onTap(room.area(altar), [&room, pearlShown, full, empty](Point) {
        if (room.is(pearlOnAltar)) {
            if (!room.is(medallionInCubby)) return;
            room.set(medallionInCubby, 0);
            room.give("medallion of Poseidon");
            room.done({4, 30, "get medallion"});
            full.hide();
            empty.setAlpha(1).show();
        } else if (room.holding("pearl")) {
            room.take("pearl");
            room.set(pearlOnAltar, 1);
            room.done({4, 30, "use pearl"});
            room.sound("audio/sounds/stoneOnStone.wav");
            pearlShown.show();
            room.fadeIn(full, 1000, 500);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.say("There's a big round indentation in the stone.", Text::green);
        }
    });
    const Area back = room.back({.to = "4.4-29", .walk = Walk::indoors});
    room.hints({
        {step(30, "use pearl"), Point{240, 100}, withBackpack},
        {step(30, "get medallion"), Point{240, 200}},
        {scenesBut(30), back},
    });
}

const RoomScene scene{"4.4-30", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
