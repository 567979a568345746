// The padlocked door of the servants' room. The round headed striped key opens it: the door swings open frame by
// frame, and the courtyard is shown again, its door now leading inside.
#include <array>

#include "chapters/chapter1/keys.h"

namespace peakhaven {
namespace {

constexpr Area door{160, 40, 160, 220};
constexpr std::string_view key = "round headed striped key";
// The opening door, frame by frame; a sixth, the open door, lies below them.
constexpr std::array<std::string_view, 5> framePictures{"images/chapter1/1-12a.jpg", "images/chapter1/1-12b.jpg",
                                                        "images/chapter1/1-12c.jpg", "images/chapter1/1-12d.jpg",
                                                        "images/chapter1/1-12e.jpg"};
constexpr Millis frameFade = 500;

void openDoor(Room& room, const std::array<Node, 5>& frames) {
    room.done({1, 12, "use key"});
    room.set(servantsDoorLocked, 0);
    room.take(key);
    // Each frame fades in turn to show the next; the courtyard follows the last.
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        room.fadeOut(frames[i], frameFade, static_cast<Millis>(i) * frameFade);
    }
    room.fadeOut(frames.back(), frameFade, static_cast<Millis>(frames.size() - 1) * frameFade,
                 [&room] { room.go("1.1-11"); });
    room.sound("audio/sounds/OPENDOOR.WAV");
}

void build(Room& room) {
    room.owns({servantsDoorLocked});
    room.background("images/chapter1/1-12f.jpg");
    std::array<Node, 5> frames;
    for (std::size_t i = frames.size(); i-- > 0;) frames[i] = room.picture(framePictures[i], {0, 0, 480, 320});
    const Area back = room.back({.to = "1.1-11", .walk = Walk::outdoors});
    room.onTap(room.area(door), [&room, frames](Point) {
        if (!room.is(servantsDoorLocked)) return;
        if (room.holding(key)) {
            openDoor(room, frames);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.say("The door has a big padlock on it.", Text::green);
        }
    });
    room.hints({
        {scenesBut(12), back},
        {step(12, "use key"), door, withBackpack},
    });
}

const RoomScene scene{"1.1-12", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
