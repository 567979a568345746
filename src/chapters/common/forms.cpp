// The standard forms of chapter scenes. Each tests its branches in a fixed order, saves at the deed and shows
// afterwards, so leaving in the middle of an animation loses and doubles nothing.
#include <algorithm>
#include <memory>

#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {

namespace {

constexpr std::string_view lockedSound = "audio/sounds/lockedDoor.wav";
constexpr std::string_view doorSound = "audio/sounds/OPENDOOR.WAV";
constexpr std::string_view socketSound = "audio/sounds/doorboardedshut.wav";

// A Node is a handle, so changing the copy changes the picture on screen; the copy is needed
// because the list is const.
void setShown(const std::vector<Node>& nodes, bool shown) {
    for (Node node : nodes) {
        Node copy = node;
        copy.setVisible(shown);
    }
}

}  // namespace

// The pictures in `show` follow the used key and those in `hide` its reverse, here at building and
// again at the deed. The form is moved into shared storage only after its area and lists have been
// read; from then on the tap handler keeps it alive.
void Room::itemUse(ItemUse use) {
    Node target = area(use.area);
    const bool used = is(use.used);
    setShown(use.show, used);
    setShown(use.hide, !used);
    auto form = std::make_shared<ItemUse>(std::move(use));
    onTap(target, [this, form](Point at) {
        const ItemUse& u = *form;
        // Asked before the hand is looked at, so a later tap cannot take the item twice, even if
        // the player holds another one.
        if (is(u.used)) {
            if (u.whenUsed) u.whenUsed(*this, at);
            return;
        }
        if (holding(u.item)) {
            take(u.item);
            set(u.used, 1);
            done(u.step);
            sound(u.sound);
            setShown(u.show, true);
            setShown(u.hide, false);
            if (!u.result.empty()) say(u.result, Text::cyan);
        } else if (!emptyHanded()) {
            refuse();
        } else {
            say(u.emptyHand, u.emptyColor);
        }
    });
}

// Picture and patch are opposites of one key. When the item has a picture and no tap area of its
// own, the picture takes the taps; otherwise a touch area does.
void Room::pickup(const Pickup& pickup) {
    const bool present = is(pickup.present);
    Node item = pickup.picture.empty() ? Node{} : picture(pickup.picture, pickup.area);
    Node patch = pickup.emptyPatch.empty() ? Node{} : picture(pickup.emptyPatch, pickup.area);
    item.setVisible(present);
    patch.setVisible(!present);
    // The item's own picture is the hotspot; where the item is drawn in the background, or where the place to
    // touch is not the picture's box, an area over it.
    Node target = item && !pickup.tapArea ? item : area(pickup.tapArea.value_or(pickup.area));
    onTap(target, [this, pickup, item, patch](Point) {
        // A separate touch area stays touchable after the deed, so this test keeps a second tap
        // from giving the item again.
        if (!is(pickup.present)) return;
        set(pickup.present, 0);
        give(pickup.item);
        done(pickup.step);
        if (!pickup.found.empty()) say(pickup.found);
        Node shown = patch;
        shown.show();
        // Without a zoom, or without a picture to zoom, there is nothing to animate and the item
        // is hidden at once.
        if (pickup.zoom == Pickup::Zoom::none || !item) {
            Node gone = item;
            gone.hide();
        } else {
            prizeZoom(item, pickup.zoom);
        }
    });
}

// Purely for show: the item has already been given by the caller. The picture stops taking touches
// first, because it stays on screen while it moves and ends at alpha 0.01, not hidden.
void Room::prizeZoom(Node picture, Pickup::Zoom zoom) {
    Animator& animator = world_.shell.engine.animator;
    picture.setHitTestable(false);
    // Growing keeps the proportions: a 50 by 40 picture ends at 80 by 64 after 700 ms.
    if (zoom == Pickup::Zoom::grow) {
        const Size size = picture.size();
        animator.animate(picture, {.time = 700, .width = size.width * 1.6, .height = size.height * 1.6, .alpha = 0.01});
        return;
    }
    animator.animate(picture, {.time = 500, .x = 240.0, .y = 160.0, .width = 250.0, .height = 250.0});
    // The fade waits 250 ms and lasts 250, so it ends together with the 500 ms move to the middle
    // of the screen.
    animator.animate(picture, {.time = 250, .delay = 250, .alpha = 0.01});
}

void Room::lockedDoor(const LockedDoor& door) {
    const bool hasPicture = !door.openPicture.empty();
    Node open = hasPicture ? picture(door.openPicture, door.area) : area(door.area);
    // The open door's picture is also the hotspot of the shut one, so it must take taps while it
    // is still invisible.
    if (hasPicture) open.setVisible(is(door.open)).setHitTestable(true);
    onTap(open, [this, door, open, hasPicture](Point at) {
        if (is(door.open)) {
            go(door.to, Walk::indoors, at);
            return;
        }
        if (holding(door.item)) {
            take(door.item);
            set(door.open, 1);
            finger(at);
            done(door.step);
            // With nothing to fade in, the door is walked through in the same tap. The finger mark
            // is already drawn, so `go` gets no position.
            if (!hasPicture) {
                go(door.to, Walk::door);
                return;
            }
            sound(doorSound);
            // The key is already set, so a tap during the fade goes through the door.
            fadeIn(open, 1000, door.fadeDelay);
        } else if (!emptyHanded()) {
            refuse();
        } else {
            sound(lockedSound);
            say("The door is locked.", door.lockedColor);
        }
    });
}

// The first tap uncovers, later ones use what was uncovered. A cover already moved on an earlier
// visit starts at the second step.
void Room::twoStep(TwoStep cover) {
    Node revealed = cover.revealed.empty() ? Node{} : picture(cover.revealed, cover.area);
    revealed.setVisible(is(cover.moved));
    Node target = area(cover.area);
    auto form = std::make_shared<TwoStep>(std::move(cover));
    onTap(target, [this, form, revealed](Point at) {
        const TwoStep& c = *form;
        if (!is(c.moved)) {
            sound(c.sound);
            if (c.fade) {
                fadeIn(revealed);
            } else {
                Node shown = revealed;
                shown.show();
            }
            done(c.step);
            set(c.moved, 1);
            if (!c.text.empty()) say(c.text, Text::cyan);
            return;
        }
        // An action of its own wins over a destination; with neither, further taps do nothing.
        if (c.second) {
            c.second(*this);
        } else if (!c.to.empty()) {
            go(c.to, c.walk, at);
        }
    });
}

// The pictures are collected in the order of the sockets, so one index serves both lists in the
// handler.
void Room::socketLock(SocketLock lock) {
    auto form = std::make_shared<SocketLock>(std::move(lock));
    std::vector<Node> pictures;
    for (const Socket& socket : form->sockets) {
        Node shown = picture(socket.picture, socket.area);
        shown.setVisible(is(socket.filled));
        pictures.push_back(shown);
    }
    Node target = area(form->area);
    onTap(target, [this, form, pictures, target](Point) {
        const SocketLock& l = *form;
        const auto empty = [&](const Socket& s) { return !is(s.filled); };
        // A full lock ignores taps. An empty socket list also counts as full, so such a lock never
        // opens.
        if (std::ranges::none_of(l.sockets, empty)) return;
        // One tap fills at most one socket: the first empty one that accepts the held item. If the
        // first of three is filled and the other two accept the same item, it goes into the
        // second.
        for (std::size_t i = 0; i < l.sockets.size(); ++i) {
            const Socket& s = l.sockets[i];
            if (!empty(s)) continue;
            for (std::string_view item : s.items) {
                if (!holding(item)) continue;
                take(item);
                sound(socketSound);
                set(s.filled, 1);
                done(s.step);
                Node shown = pictures[i];
                shown.show();
                // `empty` reads the saved keys afresh, so the socket filled just above already
                // counts.
                if (std::ranges::none_of(l.sockets, empty)) {
                    // The area is switched off so that no tap falls into the second between the
                    // last item and the walk through.
                    Node spent = target;
                    spent.setHitTestable(false);
                    set(l.open, 1);
                    sound(doorSound);
                    after(1000, [this, to = std::string{l.to}] { go(to); });
                }
                return;
            }
        }
        // Reached only when no empty socket accepts what is in hand.
        if (!emptyHanded()) {
            refuse();
        } else {
            say(l.emptyHand, Text::green);
            sound(lockedSound);
        }
    });
}

void Room::altar(const Altar& altar) {
    Node offering = picture(altar.offeringPicture, altar.offeringAt);
    Node glow = picture(altar.glowPicture, altar.glowAt);
    Node open = picture(altar.openPicture, {0, 0, designWidth, designHeight});
    Node medallion = picture(altar.medallionPicture, altar.medallionAt);
    offering.hide();
    glow.hide();
    open.setVisible(is(altar.used));
    // The medallion lies there only between the offering and its taking, so a player who left it
    // behind finds it again.
    medallion.setVisible(is(altar.used) && !is(altar.medallionTaken));
    Node target = area(altar.area);
    onTap(target, [this, altar, offering, glow, open, medallion, target](Point) mutable {
        if (!is(altar.used)) {
            if (holding(altar.offering)) {
                sound("audio/sounds/putBookOnShelf.wav");
                sound("audio/sounds/stoneOnStone3sec.wav");
                // The used key is set below, so a tap during the animation would already count as
                // taking the medallion. The area stays off until the medallion has faded in, 4500
                // ms after the offering.
                target.setHitTestable(false);
                done(altar.useStep);
                take(altar.offering);
                set(altar.used, 1);
                offering.setAlpha(1).show();
                // The timeline in ms: the glow comes from 1000 to 2000, glow and offering go from
                // 2000 to 3000, the open altar comes from 3000 to 4000 and the medallion from 3500
                // to 4500.
                fadeIn(glow, 1000, 1000);
                fadeOut(glow, 1000, 2000);
                fadeOut(offering, 1000, 2000);
                fadeIn(open, 1000, 3000);
                fadeIn(medallion, 1000, 3500, [target]() mutable { target.setHitTestable(true); });
                say(altar.placingText, Text::cyan);
            } else if (!emptyHanded()) {
                refuse();
            } else {
                say(altar.altarText, Text::cyan);
            }
            return;
        }
        if (is(altar.medallionTaken)) return;
        set(altar.medallionTaken, 1);
        medallion.hide();
        done(altar.getStep);
        give(altar.medallion);
    });
}

// Frame i appears at (i + 1) times the interval: three frames at 100 ms come at 100, 200 and 300.
// Without `keepLast` the last tick only hides the frame before it. `done` runs on that last tick,
// so an empty list never calls it.
void Room::frames(std::vector<Node> frames, Millis interval, std::function<void()> done, bool keepLast) {
    for (Node frame : frames) frame.hide();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const bool last = i + 1 == frames.size();
        after(static_cast<Millis>(i + 1) * interval, [frames, i, last, done, keepLast]() mutable {
            if (i > 0) frames[i - 1].hide();
            frames[i].setVisible(!last || keepLast);
            if (last && done) done();
        });
    }
}

}  // namespace peakhaven
