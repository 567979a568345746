// The altar of Athena. The restored painting laid on it opens it on the medallion of Athena, which the lock of the
// chapter's gate takes.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag paintingUsed{"1-49_paintingUsed"};
constexpr Flag gotMedallion{"1-49_gotMedallion"};
constexpr Area altar{30, 0, 380,
                     262};  // the altar and the statue, above the back arrow and beside the owl and backpack
constexpr Area painting{170, 95, 140, 115};
constexpr Area medallion{212, 130, 56, 56};

void build(Room& room) {
    room.owns({paintingUsed, gotMedallion});
    room.resumesHere();
    room.background("images/chapter1/1-49a.jpg");
    room.altar({.area = altar,
                .offering = "painting of Athena",
                .used = paintingUsed,
                .medallionTaken = gotMedallion,
                .useStep = {1, 49, "use painting"},
                .getStep = {1, 49, "get medallion"},
                .medallion = "medallion of Athena",
                .offeringPicture = "images/chapter1/1-49b.jpg",
                .glowPicture = "images/chapter1/1-49c.jpg",
                .openPicture = "images/chapter1/1-49d.jpg",
                .medallionPicture = "images/chapter1/1-49e.jpg",
                .offeringAt = painting,
                .glowAt = painting,
                .medallionAt = medallion,
                .placingText = "You place the painting on the altar.",
                .altarText = "This is the altar of Athena."});
    const Area back = room.back({.to = "1.1-48", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(49), back},
        {step(49, "use painting"), Point{240, 150}, withBackpack},
        {step(49, "get medallion"), medallion},
    });
}

const RoomScene scene{"1.1-49", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
