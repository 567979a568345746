// The lock of the chest: two recessed holes, and either magnet fits either hole. With both in, the chest opens
// and the open chest is shown a second later. Each hole takes its own taps, so the lock is written out here rather
// than in the socket lock form, which has one area for all its sockets.
#include <algorithm>
#include <array>

#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

struct Hole {
    Flag filled;
    Step step;
    Area area;
    std::string_view picture;
    Point centre;
    Size size;
};

constexpr std::array<Hole, 2> holes{{
    {{"2-59_gemInPlace1"},
     {2, 59, "use magnet 1"},
     {5, 130, 60, 60},
     "images/chapter2/2-59b.jpg",
     {95, 160},
     {180, 70}},
    {{"2-59_gemInPlace2"},
     {2, 59, "use magnet 2"},
     {330, 130, 60, 60},
     "images/chapter2/2-59c.jpg",
     {300, 160},
     {180, 60}},
}};
constexpr std::array<std::string_view, 2> magnets{"black magnet", "magnetic rock"};

void tapHole(Room& room, const Hole& hole, Node picture) {
    if (room.is(hole.filled)) return;
    const auto magnet = std::ranges::find_if(magnets, [&room](std::string_view item) { return room.holding(item); });
    if (magnet == magnets.end()) {
        if (!room.emptyHanded()) {
            room.refuse();
            return;
        }
        room.say("This looks like a recessed hole, maybe something goes there.", Text::green);
        room.sound("audio/sounds/lockedDoor.wav");
        return;
    }
    room.take(*magnet);
    room.sound("audio/sounds/doorboardedshut.wav");
    room.set(hole.filled, 1);
    room.done(hole.step);
    picture.show();
    if (!std::ranges::all_of(holes, [&room](const Hole& h) { return room.is(h.filled); })) return;
    room.set(chestUnlocked, 1);
    room.sound("audio/sounds/OPENDOOR.WAV");
    room.after(1000, [&room] { room.go("2.2-60"); });
}

void build(Room& room) {
    room.owns({holes[0].filled, holes[1].filled, chestUnlocked});
    room.resumesHere();
    room.background("images/chapter2/2-59a.jpg");
    for (const Hole& hole : holes) {
        Node picture = room.picture(hole.picture, hole.centre, hole.size);
        picture.setVisible(room.is(hole.filled));
        room.onTap(room.area(hole.area), [&room, &hole, picture](Point) { tapHole(room, hole, picture); });
    }
    const Area back = room.back({.to = "2.2-58"});
    room.hints({
        {scenesBut(59), back},
        {step(59, "use magnet 1"), Point{35, 160}, withBackpack},
        {step(59, "use magnet 2"), Point{365, 160}, withBackpack},
    });
}

const RoomScene scene{"2.2-59", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
