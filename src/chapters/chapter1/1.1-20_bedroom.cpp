// The bedroom of the west house. The pillow on the bed has a bulge; once slit, it is drawn slit here.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area pillow{185, 150, 110, 60};

void build(Room& room) {
    room.owns({pillowRipped});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-20a.jpg");
    room.picture("images/chapter1/1-20b.jpg", pillow).setVisible(room.is(pillowRipped));
    const Area back = room.back({.to = "1.1-19", .walk = Walk::downstairs});
    room.exit({.area = pillow, .to = "1.1-21", .walk = Walk::indoors, .touch = true});
    room.details({
        {{30, 70, 100, 130}, "A bust of a statue. Nothing of value to you."},
        {{330, 150, 110, 100}, "An empty drawer and a decorative vase. Nothing to find."},
        {{340, 20, 100, 110}, "A pretty mirror. But not much else."},
    });
    room.hints({
        {scene(21), pillow},
        {scenesUpTo(19), back},
        {scenesFrom(22), back},
    });
}

const RoomScene scene{"1.1-20", build};

}  // namespace
}  // namespace peakhaven
