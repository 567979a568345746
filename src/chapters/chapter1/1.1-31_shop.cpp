// The shop on the market street. Something rattles in the jar on its counter: the hammer breaks the jar, and the
// long key lies among the shards.
#include <array>

#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Flag jarBroken{"1-31_jarBroken"};
constexpr Flag keyOnCounter{"1-31_keyOnCounter", 1};
constexpr Area jarAt{60, 165, 60, 100};
constexpr Area shardsAt{0, 272, 194, 48};
constexpr Area keyAt{75, 262, 50, 50};
constexpr std::string_view keyPicture = "images/chapter1/1-31 key_large.png";

// One step of the jar's shake: from its delay, over its time, to an angle and an offset from where it rests
// (right and up).
struct Shake {
    Millis delay;
    Millis time;
    double angle;
    Point offset;
};

constexpr std::array shake{
    Shake{0, 100, 10, {30, 30}},   Shake{100, 50, 30, {40, 20}}, Shake{150, 50, 0, {30, 15}},
    Shake{200, 50, -15, {20, 40}}, Shake{250, 50, 0, {40, 45}},  Shake{300, 50, 20, {30, 30}},
    Shake{350, 50, 30, {40, 20}},  Shake{400, 50, 0, {30, 15}},  Shake{450, 50, -15, {20, 40}},
    Shake{500, 50, 0, {40, 45}},   Shake{550, 50, 20, {30, 30}}, Shake{600, 100, 0, {0, 0}},
};

// A new shake takes over from one under way, so the jar always comes to rest upright in its place.
void shakeJar(Room& room, Node jar) {
    Animator& animator = room.world().shell.engine.animator;
    animator.cancelFor(jar);
    const Point rest = jarAt.centre();
    for (const Shake& s : shake) {
        animator.animate(jar, {.time = s.time,
                               .delay = s.delay,
                               .x = rest.x + s.offset.x,
                               .y = rest.y - s.offset.y,
                               .rotation = s.angle});
    }
}

void build(Room& room) {
    room.owns({jarBroken, keyOnCounter});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter1/1-31.jpg");
    Node jar = room.picture("images/chapter1/1-31_jar2.png", jarAt);
    Node withKey = room.picture("images/chapter1/1-31d.jpg", shardsAt);
    Node withoutKey = room.picture("images/chapter1/1-31c.jpg", shardsAt);
    Node prize = room.picture(keyPicture, keyAt);
    Node key = room.picture(keyPicture, keyAt);
    const bool broken = room.is(jarBroken);
    const bool keyThere = room.is(keyOnCounter);
    jar.setVisible(!broken);
    withKey.setVisible(broken && keyThere);
    withoutKey.setVisible(broken && !keyThere);
    prize.hide();
    key.hide();
    key.setHitTestable(broken && keyThere);

    room.onTap(jar, [&room, jar, withKey, key](Point) {
        if (room.holding("hammer")) {
            room.done({1, 31, "use hammer"});
            room.take("hammer");
            room.sound("audio/sounds/jarBreak.wav");
            withKey.show();
            jar.hide();
            key.setHitTestable(true);
            room.set(jarBroken, 1);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.say("You can hear something rattle in the jar as you shake it.", Text::green);
            room.sound("audio/sounds/shakeJar.wav");
            shakeJar(room, jar);
        }
    });
    room.onTap(key, [&room, withKey, withoutKey, prize, key](Point) {
        if (!room.is(jarBroken) || !room.is(keyOnCounter)) return;
        room.done({1, 31, "get key"});
        room.give("long key");
        withoutKey.show();
        withKey.hide();
        key.setHitTestable(false);
        room.set(keyOnCounter, 0);
        room.say("You found a long key.", Text::green);
        prize.show();
        room.prizeZoom(prize, Pickup::Zoom::toCentre);
    });
    const Area back = room.back({.to = "1.1-30", .walk = Walk::outdoors});
    room.details({
        {{35, 30, 100, 100}, "That's a nice painting."},
        {{230, 50, 70, 190}, "You don't see anything too special about this statue."},
        {{310, 40, 170, 210}, "There doesn't seem to be anything very useful to you there."},
    });
    room.hints({
        {scenesBut(31), back},
        {step(31, "use hammer"), jarAt, withBackpack},
        {step(31, "get key"), keyAt},
    });
}

const RoomScene scene{"1.1-31", build};

}  // namespace
}  // namespace peakhaven
