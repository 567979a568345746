// The hatch in the temple floor. Its handle is too tight for the hand; the pole turns it, and the hatch swings open
// in three frames before the open picture fades over them. From the first turn on it is the way down.
#include <array>

#include "chapters/chapter4/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area hatch{140, 50, 170, 190};
constexpr Point hatchHint{220, 150};
constexpr Point frameAt{218, 159};
constexpr Size frameSize{120, 100};
constexpr Millis frameStep = 500;
constexpr Millis openFadeFrom = 1500;

void build(Room& room) {
    room.owns({hatchOpened});
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-24.jpg");
    const std::array<Node, 3> frames{
        room.picture("images/chapter4/4-24a.jpg", frameAt, frameSize),
        room.picture("images/chapter4/4-24b.jpg", frameAt, frameSize),
        room.picture("images/chapter4/4-24c.jpg", frameAt, frameSize),
    };
    for (Node frame : frames) frame.hide();
    Node open = room.picture("images/chapter4/4-24d.jpg", Point{225, 120}, Size{210, 240});
    open.setVisible(room.is(hatchOpened));
    Node handle = room.area(hatch);
    room.onTap(handle, [&room, frames, open](Point at) {
        if (room.is(hatchOpened)) {
            room.go("4.4-25", Walk::outdoors, at);
        } else if (room.holding("pole")) {
            room.take("pole");
            room.sound("audio/sounds/hatchOpening.wav");
            room.set(hatchOpened, 1);
            room.done({4, 24, "use pole"});
            // Each frame stays under the next, so the hatch never shows a gap while it swings.
            frames[0].show();
            for (std::size_t i = 1; i < frames.size(); ++i) {
                room.after(static_cast<Millis>(i) * frameStep, [frame = frames[i]] { frame.show(); });
            }
            room.fadeIn(open, 1000, openFadeFrom);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.say("The hatch handle is too tight to turn.", Text::green);
        }
    });
    const Area back = room.back({.to = "4.4-22", .walk = Walk::outdoors});
    room.hints({
        {scenes(25, 30), hatchHint},
        {step(24, "use pole"), hatchHint, withBackpack},
        {scenesUpTo(23), back},
        {scenesFrom(31), back},
    });
}

const RoomScene scene{"4.4-24", build};

}  // namespace
}  // namespace peakhaven
