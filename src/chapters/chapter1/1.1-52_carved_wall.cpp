// The carved wall behind the bath-house's wall: too dirty to read until it is scrubbed with the soap and rinsed
// with the pot of water, when its symbols go into the notepad.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area wall{0, 0, 480, 320};

// Three pictures over the same area, one for each state of the wall. At rest one of them shows;
// during a change the next fades in while the old one fades out.
struct Wall {
    Node dirty, soaped, rinsed;
};

// The stages are tested as rinsed, then still dirty, then soaped. The first two return, so the
// water is accepted only once the soap has been used, and a single tap moves the wall on by one
// stage at most.
void tapWall(Room& room, const Wall& w) {
    if (room.is(usedWater)) {
        room.say("These symbols are interesting.  You've copied them onto your scroll.", Text::cyan);
        return;
    }
    if (!room.is(usedSoap)) {
        if (room.holding("soap")) {
            room.done({1, 52, "use soap"});
            room.take("soap");
            room.sound("audio/sounds/scrubbing.wav");
            room.fadeIn(w.soaped, 2000);
            room.fadeOut(w.dirty, 2000);
            // The flag changes while the 2000 fade still runs, so a tap during the scrubbing
            // already counts as one on the soaped wall.
            room.set(usedSoap, 1);
            room.say("You scrub the wall with the soap.", Text::cyan);
        } else if (room.holding("pot of water")) {
            room.say("I don't think you can clean this with water alone.");
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.say("There is something carved on this wall, but it's too dirty to see clearly.", Text::cyan);
        }
        return;
    }
    if (room.holding("pot of water")) {
        room.done({1, 52, "use water"});
        room.take("pot of water");
        room.sound("audio/sounds/waterPouring.wav");
        room.fadeIn(w.rinsed, 2000);
        room.fadeOut(w.soaped, 2000);
        room.set(usedWater, 1);
        room.say("You pour the water on the wall and rinse away the soap, revealing some symbols.", Text::cyan);
        room.clue("clue 1-52");
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("The soap bubbles are too much to see through.", Text::cyan);
    }
}

void build(Room& room) {
    // The bath-house reads these same flags to pick the small view of the wall seen through its
    // opening.
    room.owns({usedSoap, usedWater});
    room.marksMap();
    room.resumesHere();
    // The tap handler keeps a reference to this Wall after build has returned, so the room must
    // hold it; a local would dangle.
    const Wall& w = room.keep<Wall>(Wall{room.picture("images/chapter1/1-52a.jpg", wall),
                                         room.picture("images/chapter1/1-52b.jpg", wall),
                                         room.picture("images/chapter1/1-52c.jpg", wall)});
    const bool soap = room.is(usedSoap);
    const bool water = room.is(usedWater);
    w.dirty.setVisible(!soap);
    w.soaped.setVisible(soap && !water);
    w.rinsed.setVisible(water);
    room.onTap(room.area(wall), [&room, &w](Point) { tapWall(room, w); });
    const Area back = room.back({.to = "1.1-50", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(52), back},
        {step(52, "use soap"), Point{240, 150}, withBackpack},
        {step(52, "use water"), Point{240, 150}, withBackpack},
    });
}

const RoomScene scene{"1.1-52", build};

}  // namespace
}  // namespace peakhaven
