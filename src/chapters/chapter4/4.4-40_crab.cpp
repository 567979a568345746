// The crab under the barrel, close up. A bare hand scares it back into hiding for a while; laid seaweed brings
// it out to feed, and then it is caught whatever the hand holds. The scene keeps for the visit whether the crab
// is hiding and whether a fade has input waiting.
#include "chapters/chapter4/keys.h"
#include "overlay/foreground.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Flag seaweedDown{"4-40_seaweedDown"};
constexpr Area crabArea{80, 120, 330, 180};

struct Crab {
    Node out, seaweedAlone, seaweedOver, onSeaweed;
    bool hiding = false;
    bool busy = false;
};

// The crab's return, or the seaweed's settling, runs no further.
void stopFades(Room& room) { cancelAllTransitions(room.world().shell); }

void laySeaweed(Room& room, Crab& crab) {
    room.take("seaweed");
    room.set(seaweedDown, 1);
    room.done({4, 40, "use seaweed"});
    if (crab.hiding) {
        stopFades(room);
        crab.hiding = false;
        crab.out.hide();
        crab.seaweedAlone.show();
    } else {
        crab.seaweedOver.show();
    }
    crab.busy = true;
    room.fadeIn(crab.onSeaweed, 1000, 500, [&crab] { crab.busy = false; });
}

void scare(Room& room, Crab& crab) {
    room.say("Oooh... You try to grab the crab, but you scared him back into hiding.", Text::green);
    crab.hiding = true;
    crab.busy = true;
    room.fadeIn(crab.out, 1000, 5000, [&crab] {
        crab.hiding = false;
        crab.busy = false;
    });
}

void catchCrab(Room& room, Crab& crab) {
    stopFades(room);
    for (Node picture : {crab.out, crab.seaweedAlone, crab.seaweedOver, crab.onSeaweed}) picture.hide();
    room.give("crab");
    room.set(crabUnderBarrel, 0);
    room.done({4, 40, "get crab"});
}

void build(Room& room) {
    room.owns({crabUnderBarrel, seaweedDown});
    room.marksMap("map4-38");
    room.resumesHere();
    makeHomeButton(room.world(), false);
    room.background("images/chapter4/4-40.jpg");
    Crab& crab = room.keep<Crab>();
    crab.out = room.picture("images/chapter4/4-40b.jpg", Point{236, 195}, Size{130, 140});
    crab.seaweedAlone = room.picture("images/chapter4/4-40c.jpg", Point{197, 261}, Size{218, 106}).hide();
    crab.seaweedOver = room.picture("images/chapter4/4-40d.jpg", Point{198, 222}, Size{204, 186}).hide();
    crab.onSeaweed = room.picture("images/chapter4/4-40e.jpg", Point{262, 222}, Size{350, 196});
    const bool there = room.is(crabUnderBarrel);
    crab.out.setVisible(there && !room.is(seaweedDown));
    crab.onSeaweed.setVisible(there && room.is(seaweedDown));

    room.onTap(room.area(crabArea), [&room, &crab](Point) {
        if (!room.is(crabUnderBarrel)) return;
        const bool seaweed = room.holding("seaweed");
        if (crab.hiding) {
            if (seaweed) {
                laySeaweed(room, crab);
            } else if (!room.emptyHanded()) {
                room.refuse();
            }
        } else if (crab.busy) {
            return;
        } else if (room.is(seaweedDown)) {
            catchCrab(room, crab);
        } else if (seaweed) {
            laySeaweed(room, crab);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            scare(room, crab);
        }
    });
    room.back({.to = "4.4-38", .walk = Walk::outdoors, .arrow = BackArrow::sharp, .finger = false});
    room.hints({
        {scenesBut(40), Point{40, 280}},
        {step(40, "use seaweed"), Point{200, 210}, withBackpack},
        {step(40, "get crab"), Point{240, 180}},
    });
}

const RoomScene scene{"4.4-40", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
