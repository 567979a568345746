// The table of the courtyard's house, with a green gem lying on it.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag gemOnTable{"1-43_gemOnTable", 1};
constexpr Area gem{210, 130, 60, 60};

void build(Room& room) {
    room.owns({gemOnTable});
    room.resumesHere();
    room.background("images/chapter1/1-43a.jpg");
    room.pickup({.present = gemOnTable,
                 .item = "green gem",
                 .step = {1, 43, "get gem 2"},
                 .picture = "images/chapter1/1-43b.jpg",
                 .area = gem});
    const Area back = room.back({.to = "1.1-42", .walk = Walk::indoors});
    room.hints({
        {scenesBut(43), back},
        {step(43, "get gem 2"), gem},
    });
}

const RoomScene scene{"1.1-43", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
