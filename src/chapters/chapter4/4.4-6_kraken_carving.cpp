// The Kraken carving, close up. The Medusa necklace fits the hollow in it; the stone cracks open, and the player is
// taken back to the hall, where the locked door has opened.
#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr std::string_view necklaceItem = "Medusa necklace";
constexpr Area hollow{80, 30, 320, 240};
constexpr std::string_view description =
    "It's a carving of a sea monster, possibly the legendary Kraken. There's something missing here too.";

void build(Room& room) {
    room.owns({carvingNecklacePlaced, carvingJustSolved});
    room.background("images/chapter4/4-6a.jpg");
    Node necklace = room.picture("images/chapter4/4-6b.jpg", Point{240, 95}, Size{130, 150});
    Node opened = room.picture("images/chapter4/4-6c.jpg", Point{235, 170}, Size{330, 300});
    necklace.setVisible(room.is(carvingNecklacePlaced));
    opened.setVisible(room.is(carvingNecklacePlaced));
    // The carving keeps answering while it cracks open: with the necklace gone from the hand, it describes itself.
    room.onTap(room.area(hollow), [&room, necklace, opened](Point) {
        if (!room.is(carvingNecklacePlaced) && room.holding(necklaceItem)) {
            room.take(necklaceItem);
            room.set(carvingNecklacePlaced, 1);
            room.set(carvingJustSolved, 1);
            room.done({4, 6, "use necklace"});
            room.sound("audio/sounds/stoneCracking.wav");
            necklace.show();
            room.fadeIn(opened, 1500, 500);
            room.after(3000, [&room] { room.go("4.4-5", Walk::indoors); });
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.say(description, Text::green);
        }
    });
    const Area back = room.back({.to = "4.4-5", .walk = Walk::indoors});
    room.hints({
        {step(6, "use necklace"), Point{240, 100}, withBackpack},
        {scenesBut(6), back},
    });
}

const RoomScene scene{"4.4-6", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
