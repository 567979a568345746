// The lock of the cabinet: three sockets, one above the other, each for its own gem. With all three in, the
// cabinet opens.
#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

// Each socket has its own flag, so the gems can go in one at a time.
constexpr Flag purpleIn{"1-35_gemInPlace1"};
constexpr Flag orangeIn{"1-35_gemInPlace2"};
constexpr Flag greenIn{"1-35_gemInPlace3"};
// The column spans x 200 to 280 and y 15 to 265, which takes in all three sockets and the gaps
// between them. The sockets follow each other every 85 pixels.
constexpr Area column{200, 15, 80, 250};
constexpr Area socket1{215, 30, 50, 50};
constexpr Area socket2{215, 115, 50, 50};
constexpr Area socket3{215, 200, 50, 50};

void build(Room& room) {
    // Only the socket flags belong to this scene; cabinetOpen is owned by the cabinet room, which
    // reads it to choose between this lock and the key puzzle.
    room.owns({purpleIn, orangeIn, greenIn});
    room.resumesHere();
    room.background("images/chapter1/1-35.jpg");
    // Each row binds a flag to its gem, step, picture and socket, so a gem's entries must be moved
    // together.
    room.socketLock({.area = column,
                     .sockets = {{purpleIn, {"purple gem"}, {1, 35, "use gem 1"}, "images/chapter1/1-35a.jpg", socket1},
                                 {orangeIn, {"orange gem"}, {1, 35, "use gem 2"}, "images/chapter1/1-35b.jpg", socket2},
                                 {greenIn, {"green gem"}, {1, 35, "use gem 3"}, "images/chapter1/1-35c.jpg", socket3}},
                     .emptyHand = "The cabinet is locked.",
                     .open = cabinetOpen,
                     .to = "1.1-33"});
    const Area back = room.back({.to = "1.1-33"});
    room.hints({
        {scenesBut(35), back},
        {step(35, "use gem 1"), socket1, withBackpack},
        {step(35, "use gem 2"), socket2, withBackpack},
        {step(35, "use gem 3"), socket3, withBackpack},
    });
}

const RoomScene scene{"1.1-35", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
