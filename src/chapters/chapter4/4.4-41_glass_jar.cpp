// The glass jar of wine in the barrel room, close up. Once its top cork is out, the bottom cork lets the wine run
// off, and a key shows at the bottom of the jar. While corked the jar stands full.
#include <array>

#include "chapters/chapter4/cross_fade.h"
#include "chapters/chapter4/keys.h"
#include "overlay/foreground.h"

namespace peakhaven {
namespace {

// Three flags carry the progress: topCorkIn, which the corkscrew clears in scene 4.4-42, then
// drained, then keyInGlass. The pictures are set from them on building, and a tap on the drain
// area acts on the first one still outstanding, so the wine cannot run before the top cork is out.
constexpr Flag drained{"4-41_drainWine"};
constexpr Flag keyInGlass{"4-41_keyInGlass", 1};
// Covers the bottom cork, x 133 to 163 and y 234 to 264, and also the key next to it, so one area
// serves first the draining and then the key.
constexpr Area drain{110, 160, 110, 120};
constexpr Area toTopCork{60, 20, 120, 140};
constexpr Point pourAt{135, 275};
constexpr Size pourSize{70, 90};
constexpr Point levelAt{170, 225};
constexpr Size levelSize{80, 90};

struct Jar {
    Node topCork;
    std::array<Node, 3> pour;
    Node key, bottomCork, full, lower;
};

// The flag changes at the tap and the pictures follow. The full level fades out from 0 to 2000 ms,
// the lower one comes in from 1000 to 2000 and goes from 2000 to 4000, and the key shows from 3500
// to 4000, with the message after it.
void drainWine(Room& room, Jar& jar) {
    room.set(drained, 1);
    room.done({4, 41, "drain wine"});
    room.sound("audio/sounds/whiskeyPour.wav");
    jar.bottomCork.hide();
    crossFadeThree(room, jar.pour);
    room.fadeOut(jar.full, 2000);
    room.fadeIn(jar.lower, 1000, 1000);
    room.fadeOut(jar.lower, 2000, 2000);
    room.fadeIn(jar.key, 500, 3500, [&room] {
        room.say("You drain the wine from the glass Jar, and see something shiny in the bottom.", Text::green);
    });
}

void takeKey(Room& room, Jar& jar) {
    room.set(keyInGlass, 0);
    room.done({4, 41, "get key"});
    room.give("silver red key");
    jar.key.hide();
}

void build(Room& room) {
    room.owns({topCorkIn, drained, keyInGlass});
    room.marksMap();
    room.resumesHere();
    makeHomeButton(room.world(), false);
    room.background("images/chapter4/4-41.jpg");
    // Kept by the room, because the tap handler holds a reference to it after build has returned.
    Jar& jar = room.keep<Jar>();
    jar.topCork = room.picture("images/chapter4/4-41topCork.jpg", Point{147, 120}, Size{20, 20});
    jar.pour = {
        room.picture("images/chapter4/4-41wine1.jpg", pourAt, pourSize).hide(),
        room.picture("images/chapter4/4-41wine2.jpg", pourAt, pourSize).hide(),
        room.picture("images/chapter4/4-41wine3.jpg", pourAt, pourSize).hide(),
    };
    jar.key = room.picture("images/chapter4/4-41key.jpg", Point{175, 248}, Size{44, 30});
    jar.bottomCork = room.picture("images/chapter4/4-41bottomCork.jpg", Point{148, 249}, Size{30, 30});
    jar.full = room.picture("images/chapter4/4-41wineLevel1.png", levelAt, levelSize);
    jar.lower = room.picture("images/chapter4/4-41wineLevel2.png", levelAt, levelSize).hide();

    const bool corked = room.is(topCorkIn);
    const bool wine = !room.is(drained);
    jar.topCork.setVisible(corked);
    jar.bottomCork.setVisible(wine);
    jar.full.setVisible(wine);
    // With topCorkIn 0 and drained 1, the key shows while keyInGlass is 1; once it is taken the
    // jar is drawn empty.
    jar.key.setVisible(!corked && !wine && room.is(keyInGlass));

    room.onTap(room.area(drain), [&room, &jar](Point) {
        if (room.is(topCorkIn)) return;
        if (!room.is(drained)) {
            drainWine(room, jar);
        } else if (room.is(keyInGlass)) {
            takeKey(room, jar);
        }
    });
    // The way up to the cork leaves at once, without steps or a finger mark.
    room.onTap(room.area(toTopCork), [&room](Point) { room.go("4.4-42"); });
    room.back({.to = "4.4-38", .walk = Walk::outdoors, .arrow = BackArrow::sharp, .finger = false});
    room.hints({
        {scene(42), Point{120, 80}},
        {scenesUpTo(40), Point{40, 280}},
        {scenesFrom(43), Point{40, 280}},
        {step(41, "drain wine"), Point{160, 220}},
        {step(41, "get key"), Point{160, 220}},
    });
}

const RoomScene scene{"4.4-41", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
