/*
 * Drives the backpack through the runner's taps, reading the world's Bag only to decide where to
 * tap and whether it worked. holdItem finds the item's row, which fixes its page, then goes from
 * open to page to pocket; each tap settles the frame and waits out the slide before the next look.
 * A step that does not work comes back as a Failure that says what was wanted and what was found.
 */
#include "play/hold.h"

#include <fmt/format.h>

#include <algorithm>

#include "play/look.h"

namespace peakhaven::play {

namespace {

constexpr std::size_t pocketsAPage = 6;
// A slide of the backpack that has not ended after this long never will.
constexpr Millis longestSlide = 10'000;

// The two pseudo-items open the notepad and the map instead of going into the hand.
bool opensATool(std::string_view item) { return item == "notes" || item == "map"; }

Outcome restBag(Runner& runner) {
    const Bag& bag = runner.game().world().bag;
    const Millis start = runner.now();
    while (bag.moving) {
        // Game time, not real time: each step moves the clock one frame, so a stuck slide ends the
        // loop after some 600 steps.
        if (runner.now() - start > longestSlide) {
            return Failure{fmt::format("the backpack at rest, found it sliding after {} s", longestSlide / 1000)};
        }
        runner.step();
    }
    return std::nullopt;
}

// A player's tap at the centre of a node, and the frames after it.
Outcome tapOn(Runner& runner, const Node& node) {
    const NodeData* data = node.data();
    if (data == nullptr) return Failure{"a node of the backpack to tap, found it gone"};
    runner.tap(screenBox(runner.game().engine().display, *data).centre);
    if (auto failed = runner.settle()) return failed;
    return restBag(runner);
}

}  // namespace

Outcome holdItem(Runner& runner, std::string_view item) {
    World& world = runner.game().world();
    const Bag& bag = world.bag;
    const auto& rows = runner.game().saves().rows(Table::pockets);
    const auto row = std::ranges::find(rows, item, &Row::name);
    if (row == rows.end()) return Failure{fmt::format("{} in the backpack to hold, found it not there", quote(item))};
    if (auto failed = restBag(runner)) return failed;

    if (!bag.open) {
        const NodeData* button = bag.backpack.data();
        if (button == nullptr || !runner.game().engine().input.takesTouches(*button)) {
            return Failure{fmt::format("the backpack to hold {}, found it hidden", quote(item))};
        }
        if (auto failed = tapOn(runner, bag.backpack)) return failed;
        if (!bag.open) return Failure{fmt::format("the backpack open to hold {}, found it closed", quote(item))};
    }
    // Six rows fill a page and pages count from 1: row index 7 gives 7 / 6 + 1 = page 2.
    const int page = static_cast<int>(static_cast<std::size_t>(row - rows.begin()) / pocketsAPage) + 1;
    while (bag.page != page) {
        // A tap that turns no page would repeat for ever, so an unchanged page number ends the
        // search.
        const int before = bag.page;
        if (auto failed = tapOn(runner, bag.page < page ? bag.downArrow : bag.upArrow)) return failed;
        if (bag.page == before) {
            return Failure{fmt::format("page {} of the backpack for {}, found page {}", page, quote(item), bag.page)};
        }
    }
    const auto pocket = std::ranges::find(bag.spot, item);
    if (pocket == bag.spot.end()) {
        return Failure{fmt::format("{} in a pocket of page {}, found it in none", quote(item), page)};
    }
    if (auto failed = tapOn(runner, bag.pockets[static_cast<std::size_t>(pocket - bag.spot.begin())])) return failed;
    // For the notepad and the map, a tap that settled is enough; what it opened is not checked.
    if (holding(world, item) || opensATool(item)) return std::nullopt;
    return Failure{fmt::format("{} in hand, found {}", quote(item), quote(inHand(world)))};
}

}  // namespace peakhaven::play
