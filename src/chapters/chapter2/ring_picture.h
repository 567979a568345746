#pragma once

// The ring picture beside the portrait of Ares: a round picture cut into a centre disc and three rings of 4, 8
// and 12 pieces. A touch on the disc turns it a quarter clockwise; a touch on a slot of a ring picks it, and a
// touch on a second slot of that ring swaps the two pieces standing there. A piece in its own slot, and the disc
// once upright, are locked. The picture is whole when the disc is upright and every piece stands in its own slot.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace peakhaven {

enum class Ring : std::uint8_t { inner, middle, outer };

struct RingPicture {
    static constexpr std::size_t rings = 3;
    static constexpr int mostSlots = 12;
    static constexpr std::array<int, rings> slots{4, 8, 12};
    // A slot's angle: how far a piece standing in it is turned, clockwise from upright. Each slot has its own, and
    // they are not steps of one size.
    static constexpr std::array<std::array<double, mostSlots>, rings> slotAngles{{
        {0, 90, 180, 270},
        {21.5, 67.5, 112.5, 159, 203, 248, 292, 336.5},
        {14, 43.8, 74.5, 106, 136, 166, 196, 226, 255, 285, 314.3, 344.2},
    }};

    struct Pick {
        Ring ring;
        int slot;
        friend bool operator==(const Pick&, const Pick&) = default;
    };
    // What a touch did.
    struct Move {
        enum Kind : std::uint8_t { none, turn, firstPick, takeBack, swap } kind = none;
        std::optional<Pick> dropped;  // a pick in another part of the picture, given up
        Pick first{};                 // the pick, or the first of the two swapped slots
        Pick second{};                // the second of the two swapped slots
    };

    [[nodiscard]] static RingPicture start();  // the disc upside down, no piece in its own slot
    [[nodiscard]] static RingPicture whole();

    Move touchDisc();
    Move touchSlot(Ring ring, int slot);
    // The owl's moves: the pieces and the disc go, a pick stays.
    void solve();
    void reset();

    [[nodiscard]] int pieceIn(Ring ring, int slot) const { return in_[index(ring)][index(slot)]; }
    [[nodiscard]] int slotOf(Ring ring, int piece) const;
    [[nodiscard]] static double angle(Ring ring, int slot) { return slotAngles[index(ring)][index(slot)]; }
    [[nodiscard]] int discAngle() const { return discQuarters_ * 90; }  // 0 to 270
    [[nodiscard]] bool home(Ring ring, int slot) const { return pieceIn(ring, slot) == slot; }
    [[nodiscard]] bool discHome() const { return discQuarters_ == 0; }
    [[nodiscard]] bool solved() const;
    [[nodiscard]] const std::optional<Pick>& pending() const { return pending_; }
    friend bool operator==(const RingPicture&, const RingPicture&) = default;

    static constexpr std::size_t index(Ring ring) { return static_cast<std::size_t>(ring); }
    static constexpr std::size_t index(int slot) { return static_cast<std::size_t>(slot - 1); }

private:
    std::array<std::array<int, mostSlots>, rings> in_{};  // the piece standing in each slot
    int discQuarters_ = 0;
    std::optional<Pick> pending_;
};

}  // namespace peakhaven
