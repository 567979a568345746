// The last medallion locks and the temple shakes: the solved ring draws closer, shakes for a few seconds while the
// chamber changes around it, and comes to rest before the guard speaks again. No place to continue at is recorded,
// so leaving here leads back to the throne room.
#include <random>

#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Point centre{240, 160};
constexpr Millis growTime = 1000;
constexpr Millis changeAt = 5000;
constexpr Millis changeTime = 1000;
constexpr Millis stillAt = 6500;
constexpr Millis talkAt = 10000;
constexpr Millis shakeStep = 20;

// Both pictures shake by the same whole-unit offset, never more than one unit off their places.
struct Quake {
    explicit Quake(Room& r) : room(r) {}
    Room& room;
    Node ring, chamber;
    Point offset{0, 0};
    bool stopping = false;

    void shake() {
        std::uniform_int_distribution<int> unit{-1, 1};
        const Point next{static_cast<double>(unit(room.world().random)),
                         static_cast<double>(unit(room.world().random))};
        offset = next;
        for (Node picture : {ring, chamber}) picture.moveTo({centre.x + offset.x, centre.y + offset.y});
        if (!stopping) room.after(shakeStep, [this] { shake(); });
    }
};

void build(Room& room) {
    // Nothing may lead away while the temple shakes, not even the way home.
    makeHomeButton(room.world(), false);
    Quake& quake = room.keep<Quake>(room);
    quake.ring = room.background("images/chapter5/5-9solved.jpg");
    quake.chamber = room.picture("images/chapter5/5-win1.jpg", centre, {482, 322});
    quake.chamber.setAlpha(0.01);
    room.world().shell.engine.animator.animate(
        quake.ring, {.time = growTime, .width = 504.0, .height = 336.0, .onComplete = [&room, &quake] {
                         room.say(
                             "Click! The last medallion locks into place, and all at once the temple begins to "
                             "shake!",
                             Text::cyan);
                         room.sound("audio/sounds/earthquake.wav");
                         quake.shake();
                     }});
    room.after(changeAt, [&room, &quake] {
        room.fadeOut(quake.ring, changeTime);
        room.fadeIn(quake.chamber, changeTime);
    });
    room.after(stillAt, [&room, &quake] {
        quake.stopping = true;
        room.say("The shaking soon stops, and you get back to your feet.", Text::green);
    });
    room.after(talkAt, [&room] { room.go("5.5-10winTalk"); });
}

const RoomScene scene{"5.5-9solved", build, SceneKind::cutScene};

}  // namespace
}  // namespace peakhaven
