// The cave mouth, blocked by boulders. The Greek-fire bomb thrown at it flies in an arc, bursts, and the boulders
// blow apart in ten pictures; from then on the cave leads down to the lava river.
#include <string>
#include <vector>

#include "chapters/chapter3/keys.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Area cave{140, 0, 180, 240};
constexpr Point bombStart{560, 290};  // waiting off the right edge of the screen
constexpr Size bombSize{100, 100};
constexpr Millis flight = 1400;
constexpr Millis burstFrame = 150;
constexpr int explosionPictures = 10;
constexpr Point backHint{260, 300};

struct Mouth {
    std::vector<Node> pictures;  // the explosion, from the blocked mouth to the open one
    Node bomb;
};

void burst(Room& room, Mouth& mouth) {
    room.sound("audio/sounds/explosion.wav");
    mouth.bomb.hide();
    room.after(burstFrame, [blocked = mouth.pictures.front()] { blocked.hide(); });
    room.frames({mouth.pictures.begin() + 1, mouth.pictures.end()}, burstFrame, {});
}

// The key is saved before the bomb flies, so that leaving during the throw finds the cave open.
void throwBomb(Room& room, Mouth& mouth) {
    room.set(caveOpen, 1);
    room.done({3, 13, "use greek fire"});
    room.take("greek fire bomb");
    Animator& animator = room.world().shell.engine.animator;
    animator.animate(
        mouth.bomb, {.time = flight, .width = 12, .height = 12, .onComplete = [&room, &mouth] { burst(room, mouth); }});
    animator.animate(mouth.bomb, {.time = flight, .x = 255});
    animator.animate(mouth.bomb, {.time = flight / 2, .easing = Easing::outQuad, .y = 60});
    animator.animate(mouth.bomb, {.time = flight / 2, .delay = flight / 2, .easing = Easing::inQuad, .y = 205});
}

void tapCave(Room& room, Mouth& mouth, Point at) {
    if (room.is(caveOpen)) {
        if (mouth.pictures.back().visible()) room.go("3.3-15", Walk::outdoors, at);
    } else if (room.holding("greek fire bomb")) {
        throwBomb(room, mouth);
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("The cave entrance has a strange glow, but it is blocked by boulders.", Text::green);
    }
}

void build(Room& room) {
    room.owns({caveOpen});
    room.marksMap();
    room.resumesHere();
    Mouth& mouth = room.keep<Mouth>();
    for (int n = 1; n <= explosionPictures; ++n) {
        mouth.pictures.push_back(room.background("images/chapter3/3-13_" + std::to_string(n) + ".jpg").hide());
    }
    (room.is(caveOpen) ? mouth.pictures.back() : mouth.pictures.front()).show();
    mouth.bomb = room.picture("images/items/greek fire bomb.png", bombStart, bombSize);
    room.onTap(room.area(cave), [&room, &mouth](Point at) { tapCave(room, mouth, at); });
    room.back({.to = "3.3-12", .walk = Walk::outdoors});
    room.hints({
        {scenes(15, 22), Point{260, 200}},
        {scenesUpTo(12), backHint},
        {scenesFrom(23), backHint},
        {step(13, "use greek fire"), Point{260, 180}, withBackpack},
        {scene(13), std::nullopt},
    });
}

const RoomScene scene{"3.3-13", build};

}  // namespace
}  // namespace peakhaven
