/*
 * Builds a chapter's closing gate from two saved keys and carries the player over into the next
 * chapter. The keys are read once while the room is built, which fixes whether the gate is drawn
 * shut, opening or open; the tap handler reads the solved key again at each use. An open gate has
 * no back arrow, and its hints differ accordingly.
 */
#include "chapters/common/gate.h"

#include <fmt/format.h>

#include "overlay/world.h"

namespace peakhaven {

namespace {

constexpr std::string_view doorSound = "audio/sounds/OPENDOOR.WAV";

}  // namespace

// With a finger position the step is recorded before the walk sound, without one after it; the
// rest is shared. For chapter 2 it starts the music "chapter3", unlocks "peakhaven_chapter2" and
// goes to "3.3-1start".
void endChapter(Room& room, int chapter, std::optional<Point> fingerAt) {
    World& world = room.world();
    Shell& shell = world.shell;
    const auto gateStep = [&] { room.done({chapter, room.number(), "enter gate"}); };
    if (fingerAt) {
        // The older order of chapter 1's gate: the steps first, then the walk and the finger.
        gateStep();
        clearChapterHints(world, chapter);
        room.walkSound(Walk::outdoors);
        room.finger(*fingerAt);
    } else {
        room.walkSound(Walk::outdoors);
        gateStep();
        clearChapterHints(world, chapter);
    }
    musicTransition(shell, fmt::format("chapter{}", chapter + 1));
    SendNotificationHome(shell, chapter);
    unlockAchievement(shell, fmt::format("peakhaven_chapter{}", chapter));
    room.go(fmt::format("{0}.{0}-1start", chapter + 1));
}

void gateRoom(Room& room, const Gate& gate) {
    room.owns({gate.solved, gate.justSolved});
    if (gate.medallionInLock) room.owns({*gate.medallionInLock});
    room.marksMap();
    room.resumesHere();

    // Both values are taken before the keys change further down, so the pictures of this visit
    // still show the gate about to open.
    const bool opening = room.is(gate.justSolved);
    const bool open = opening || room.is(gate.solved);
    Node closedGate = room.background(gate.closedPicture);
    Node lockPicture;
    if (gate.medallionInLock && !gate.medallionPicture.empty()) {
        const std::string_view picture = opening ? gate.openingLockPicture : gate.medallionPicture;
        lockPicture = room.picture(picture, gate.lockPictureArea);
        // The lock is drawn during the opening, or on a shut gate once the medallion lies in it;
        // on an open gate it is hidden.
        lockPicture.setVisible(opening || (!open && room.is(*gate.medallionInLock)));
    }
    Node openGate = room.picture(gate.openPicture, gate.openPictureArea);
    openGate.setVisible(open && !opening);
    // An open gate that fills the screen leaves nothing of the closed one to draw.
    const bool coversScreen = gate.openPictureArea == Area{0, 0, designWidth, designHeight};
    // The closed gate stays behind the opening fade, and behind an open picture that covers only
    // part of the screen.
    closedGate.setVisible(!(open && !opening && coversScreen));

    std::optional<Area> back;
    if (!open) back = room.back({.to = gate.backTo, .walk = Walk::outdoors, .finger = gate.backFinger});

    Node gateArea = room.area(gate.gateArea);
    const auto act = [&room, gate](Point at) {
        if (room.is(gate.solved)) {
            endChapter(room, gate.chapter, gate.olderForm ? std::optional<Point>{at} : std::nullopt);
            return;
        }
        room.go(gate.lock, Walk::outdoors, at);
    };
    if (gate.olderForm) {
        room.onTap(gateArea, act);
    } else {
        // This form marks the finger on the press and acts on the release, where a cancelled touch
        // counts as a release.
        room.onTouch(gateArea, [&room, act](Phase phase, Point at) {
            if (phase == Phase::began) room.finger(at);
            if (phase == Phase::ended || phase == Phase::cancelled) act(at);
        });
    }

    if (opening) {
        // Cleared at once, so leaving during the fade does not play the opening again.
        room.set(gate.justSolved, 0);
        if (!gate.olderForm) room.set(gate.solved, 1);
        room.sound(doorSound);
        // With the default times the older gate can be touched again after 2000 ms, when delay and
        // fade are over.
        if (gate.olderForm) gateArea.setHitTestable(false);
        const Millis delay = gate.olderForm ? gate.openingDelay : 0;
        room.fadeIn(openGate, gate.openingTime, delay, [gateArea] { gateArea.setHitTestable(true); });
    }

    const Point onGate = gate.gateHint.value_or(gate.gateArea.centre());
    const Point onLock = gate.lockHint.value_or(onGate);
    // The scene number after the dash: "1.1-31" gives 31, and a name without a dash gives 0.
    const int lockNumber = [&] {
        const auto dash = gate.lock.find('-');
        return dash == std::string_view::npos ? 0 : std::atoi(std::string{gate.lock.substr(dash + 1)}.c_str());
    }();
    const int here = room.number();
    if (!back) {
        // The open gate has no way back: every hint leads through it.
        room.hints({
            {scene(lockNumber), onLock},
            {scenesFrom(-1'000'000), onGate},
        });
        return;
    }
    const Point onBack = gate.backHint.value_or(back->centre());
    // The first matching rule wins, so the lock's own scene must stand before the ranges that
    // would send the player back.
    room.hints({
        {scene(lockNumber), onLock},
        {step(here, "solve puzzle"), onLock},  // chapter 1 files its lock's puzzle under the gate
        {step(here, "enter gate"), onGate},
        {scenesUpTo(here - 1), onBack},
        {scenesFrom(here + 1), onBack},
    });
}

}  // namespace peakhaven
