// The altar of Ares below his statue. The sword of Ares laid on it opens it, and the medallion of Ares lies inside.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

// Sets up the altar by handing room.altar() two flags, one for the sword laid down and one for the
// medallion taken, with the step, picture and place that go with each stage. The room itself adds
// only the way back and the hints.
constexpr Flag swordUsed{"2-30_swordUsed"};
constexpr Flag gotMedallion{"2-30_gotMedallion"};
constexpr Area altar{40, 20, 410, 240};

void build(Room& room) {
    room.owns({swordUsed, gotMedallion});
    room.resumesHere();
    room.background("images/chapter2/2-30a.jpg");
    // The step details must match the hints below word for word. The medallion spans 226 to 272 in
    // height, 12 past the altar area's lower edge at 260; its hint at 180, 250 lies inside both.
    room.altar({.area = altar,
                .offering = "sword of Ares",
                .used = swordUsed,
                .medallionTaken = gotMedallion,
                .useStep = {2, 30, "use sword"},
                .getStep = {2, 30, "get medallion"},
                .medallion = "medallion of Ares",
                .offeringPicture = "images/chapter2/2-30b.jpg",
                .glowPicture = "images/chapter2/2-30c.jpg",
                .openPicture = "images/chapter2/2-30d.jpg",
                .medallionPicture = "images/chapter2/2-30e.jpg",
                .offeringAt = {64, 110, 350, 64},
                .glowAt = {31, 80, 410, 130},
                .medallionAt = {156, 226, 46, 44},
                .placingText = "You place the sword of Ares on the altar.",
                .altarText = "This is the altar of Ares, the god of war."});
    const Area back = room.back({.to = "2.2-29", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(30), back},
        {step(30, "use sword"), Point{240, 140}, withBackpack},
        {step(30, "get medallion"), Point{180, 250}},
    });
}

const RoomScene scene{"2.2-30", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
