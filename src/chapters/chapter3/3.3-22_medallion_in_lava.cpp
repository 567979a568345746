// The medallion of Hephaestus in the lava of the forge: too hot to take by hand, it is lifted out with the tongs.
// The game continues in the forge.
#include "chapters/chapter3/keys.h"

namespace peakhaven {
namespace {

constexpr Point medallionPlace{240, 143};
constexpr Size medallionSize{210, 186};

// The picture stays, faded, for the rest of the visit in which it was taken, and answers for the lava.
void tapMedallion(Room& room, Node medallion) {
    if (!room.is(medallionInLava)) {
        room.say("The lava is very hot.", Text::green);
    } else if (room.holding("tongs")) {
        room.take("tongs");
        room.give("medallion of Hephaestus");
        room.set(medallionInLava, 0);
        room.done({3, 22, "get medallion"});
        room.fadeOut(medallion, 500);
        room.say("You carefully use the tongs to retrieve the medallion.", Text::cyan);
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("You try to grab the medallion from the lava, but it's just too hot.", Text::green);
    }
}

void build(Room& room) {
    room.owns({medallionInLava});
    room.resumesAt("3.3-21");
    room.background("images/chapter3/3-22a.jpg");
    if (room.is(medallionInLava)) {
        Node medallion = room.picture("images/chapter3/3-22b.jpg", medallionPlace, medallionSize);
        room.onTap(medallion, [&room, medallion](Point) { tapMedallion(room, medallion); });
    }
    const Area back = room.back({.to = "3.3-21"});
    room.hints({
        {scenesBut(22), back},
        {step(22, "get medallion"), Point{250, 150}, withBackpack},
        {scene(22), std::nullopt},
    });
}

const RoomScene scene{"3.3-22", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
