// The well in the yard, close up. The rope pulls the bucket up with an octopus sitting in it; the octopus snaps
// at a bare hand, and lets go of the key beneath it only for a crab to eat.
#include <string>
#include <vector>

#include "chapters/common/room.h"

namespace peakhaven {
namespace {

// In play these flags fall from 1 to 0 in the order listed, since each step opens the next;
// nothing here raises them again.
constexpr Flag bucketInWell{"4-32_bucketInWell", 1};
constexpr Flag octopusInBucket{"4-32_octopusInBucket", 1};
constexpr Flag keyInBucket{"4-32_keyInBucket", 1};

constexpr Area bucketSpot{123, 183, 120, 110};
constexpr Area crabSpot{240, 183, 120, 110};
// This area overlaps the bucket's, so at most one of the two takes taps at a time.
constexpr Area rope{60, 10, 340, 250};
constexpr Area bucket{100, 170, 260, 100};
constexpr Point bucketHint{185, 225};
constexpr Millis snapFrame = 100;

// The tap handlers and delayed calls use these nodes after build has returned, so the room keeps
// the struct.
struct Well {
    Node empty, withKey, withOctopus, crab, eatingCrab;
    std::vector<Node> snap;
    Node rope, bucket;
};

void pullRope(Room& room, Well& well) {
    room.set(bucketInWell, 0);
    room.done({4, 32, "pull rope"});
    room.sound("audio/sounds/climbRope.wav");
    room.after(900, [&room] { room.sound("audio/sounds/dropBooks.wav"); });
    // The taps pass from rope to bucket at once, while the octopus picture is still fading in.
    well.rope.setHitTestable(false);
    well.bucket.setHitTestable(true);
    room.fadeIn(well.withOctopus);
}

// The octopus lets go of the bucket for the crab, and the key in it comes into view as it leaves.
void feedCrab(Room& room, Well& well) {
    room.take("crab");
    // With the flag cleared before the fades, a tap during them already goes to takeKey.
    room.set(octopusInBucket, 0);
    room.done({4, 32, "use crab"});
    room.sound("audio/sounds/crabCrunch.wav");
    // The key picture goes up at once but stays covered until the octopus above it fades, a second
    // later.
    well.withKey.show();
    well.crab.show();
    room.fadeIn(well.eatingCrab, 1000, 1000);
    room.fadeOut(well.withOctopus, 1000, 1000);
}

// Each snap runs its own frames, so quick taps overlap.
void snap(Room& room, Well& well) {
    room.sound("audio/sounds/snap.wav");
    room.frames(well.snap, snapFrame, {});
    const Node last = well.snap.back();
    // The seven frames run 100 ms apart; the last is hidden at 800 ms and the warning follows at
    // 900 ms.
    room.after(8 * snapFrame, [last] { last.hide(); });
    room.after(9 * snapFrame,
               [&room] { room.say("SNAP! - The octopus snaps a tentacle at you. Be careful.", Text::green); });
}

void takeKey(Room& room, Well& well) {
    room.set(keyInBucket, 0);
    room.give("key from the well");
    room.done({4, 32, "get key"});
    well.withKey.hide();
    well.empty.show();
    // takeKey doesn't check keyInBucket itself, so a bucket still open to taps would give the key
    // twice.
    well.bucket.setHitTestable(false);
    room.say("You found a key in the bucket.");
}

void build(Room& room) {
    room.owns({bucketInWell, octopusInBucket, keyInBucket});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-32.jpg");
    Well& well = room.keep<Well>();
    well.empty = room.picture("images/chapter4/4-32_bucket.jpg", bucketSpot);
    well.withKey = room.picture("images/chapter4/4-32_bucketKey.jpg", bucketSpot);
    well.withOctopus = room.picture("images/chapter4/4-32_bucketOctopus.jpg", bucketSpot);
    for (int frame = 1; frame <= 7; ++frame) {
        const std::string path = "images/chapter4/4-32_octoAnim" + std::to_string(frame) + ".jpg";
        well.snap.push_back(room.picture(path, bucketSpot).hide());
    }
    well.crab = room.picture("images/chapter4/4-32_crab.jpg", crabSpot);
    well.eatingCrab = room.picture("images/chapter4/4-32_eatingCrab.jpg", crabSpot);
    well.bucket = room.area(bucket);
    well.rope = room.area(rope);

    // The flags alone rebuild the view on entry. With the bucket up, the octopus gone and the key
    // left, withKey covers empty; once the key is taken, only empty shows. The crab pictures last
    // just for the visit in which it is fed.
    const bool up = !room.is(bucketInWell);
    well.empty.setVisible(up);
    well.withOctopus.setVisible(up && room.is(octopusInBucket));
    well.withKey.setVisible(up && !room.is(octopusInBucket) && room.is(keyInBucket));
    well.crab.hide();
    well.eatingCrab.hide();
    well.rope.setHitTestable(!up);
    // The key can't go before the octopus does, so its flag alone tells whether the bucket still
    // has a use.
    well.bucket.setHitTestable(up && room.is(keyInBucket));

    room.onTap(well.rope, [&room, &well](Point) { pullRope(room, well); });
    room.onTap(well.bucket, [&room, &well](Point) {
        // Tested before the hand, so once the octopus is gone the key comes whatever is held.
        if (!room.is(octopusInBucket)) {
            takeKey(room, well);
        } else if (room.holding("crab")) {
            feedCrab(room, well);
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            snap(room, well);
        }
    });
    const Area back = room.back({.to = "4.4-31", .walk = Walk::outdoors});
    room.hints({
        {scenesBut(32), back},
        {step(32, "pull rope"), Point{210, 190}},
        {step(32, "use crab"), bucketHint, withBackpack},
        {step(32, "get key"), bucketHint},
    });
}

const RoomScene scene{"4.4-32", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
