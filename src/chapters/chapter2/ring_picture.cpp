/*
 * Keeps the picture as a table of the piece in each slot and a count of the disc's quarter turns.
 * Both touch methods share one pending pick: a first touch on a slot stores it, and a later touch
 * uses it up or drops it. Each touch reports its effect in a Move.
 */
#include "chapters/chapter2/ring_picture.h"

#include <utility>

namespace peakhaven {

namespace {

// The start, slot by slot: the inner ring one cycle of four, the middle ring four exchanged couples, the outer
// ring an exchanged couple and a cycle of ten.
constexpr std::array<std::array<int, RingPicture::mostSlots>, RingPicture::rings> startLayout{{
    {2, 4, 1, 3},
    {2, 1, 4, 3, 8, 7, 6, 5},
    {8, 6, 7, 3, 2, 11, 12, 1, 10, 4, 9, 5},
}};
constexpr int startQuarters = 2;

}  // namespace

RingPicture RingPicture::start() {
    RingPicture picture;
    picture.reset();
    return picture;
}

RingPicture RingPicture::whole() {
    RingPicture picture;
    picture.solve();
    return picture;
}

void RingPicture::solve() {
    for (std::size_t r = 0; r < rings; ++r) {
        // Columns past a ring's slot count stay 0, as in startLayout, so the defaulted equality
        // can compare whole tables.
        for (int slot = 1; slot <= slots[r]; ++slot) in_[r][index(slot)] = slot;
    }
    discQuarters_ = 0;
}

void RingPicture::reset() {
    in_ = startLayout;
    discQuarters_ = startQuarters;
}

int RingPicture::slotOf(Ring ring, int piece) const {
    for (int slot = 1; slot <= slots[index(ring)]; ++slot) {
        if (pieceIn(ring, slot) == piece) return slot;
    }
    return 0;
}

bool RingPicture::solved() const {
    if (!discHome()) return false;
    for (std::size_t r = 0; r < rings; ++r) {
        for (int slot = 1; slot <= slots[r]; ++slot) {
            if (in_[r][index(slot)] != slot) return false;
        }
    }
    return true;
}

RingPicture::Move RingPicture::touchDisc() {
    Move move;
    if (discHome()) return move;
    move.kind = Move::turn;
    move.dropped = std::exchange(pending_, std::nullopt);
    discQuarters_ = (discQuarters_ + 1) % 4;
    return move;
}

RingPicture::Move RingPicture::touchSlot(Ring ring, int slot) {
    Move move;
    if (slot < 1 || slot > slots[index(ring)] || home(ring, slot)) return move;
    // A pick in another ring is given up first, so this touch becomes a new first pick and a swap
    // stays within one ring.
    if (pending_ && pending_->ring != ring) move.dropped = std::exchange(pending_, std::nullopt);
    const Pick touched{ring, slot};
    if (!pending_) {
        pending_ = touched;
        move.kind = Move::firstPick;
        move.first = touched;
        return move;
    }
    move.first = *std::exchange(pending_, std::nullopt);
    if (move.first == touched) {
        move.kind = Move::takeBack;
        return move;
    }
    move.kind = Move::swap;
    move.second = touched;
    // In the starting middle ring, picking slots 1 and 2 exchanges pieces 2 and 1, which sends
    // both home and locks them.
    std::swap(in_[index(ring)][index(move.first.slot)], in_[index(ring)][index(slot)]);
    return move;
}

}  // namespace peakhaven
