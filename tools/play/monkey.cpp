/*
 * Plays at random from a seeded generator: each round rolls a percentage, does one action and
 * settles the frame. Targets are gathered afresh every round, since the last action may have
 * changed what takes touches. Only a scene change that does not end in time makes it fail.
 */
#include "play/monkey.h"

#include <random>
#include <vector>

#include "play/hold.h"
#include "play/look.h"

namespace peakhaven::play {

namespace {

std::vector<Point> touchTargets(Game& game) {
    std::vector<Point> targets;
    const Engine& engine = game.engine();
    engine.display.walk([&](const NodeData& node, int) {
        if (takesTouchesNow(engine.input, node)) targets.push_back(screenBox(engine.display, node).centre);
    });
    return targets;
}

}  // namespace

Outcome monkey(Runner& runner, unsigned seed, long count) {
    std::mt19937 random{seed};
    std::uniform_real_distribution<double> x{0, designWidth}, y{0, designHeight};
    std::uniform_int_distribution<int> percent{0, 99};
    std::uniform_int_distribution<Millis> pause{50, 3000};
    const auto anywhere = [&] { return Point{x(random), y(random)}; };

    for (long i = 0; i < count; ++i) {
        const int roll = percent(random);
        const std::vector<Point> targets = touchTargets(runner.game());
        const auto target = [&] {
            // With nothing to touch, any point will do; size() - 1 would also wrap round at zero.
            if (targets.empty()) return anywhere();
            return targets[std::uniform_int_distribution<std::size_t>{0, targets.size() - 1}(random)];
        };
        if (roll < 60) {
            runner.tap(target());
        } else if (roll < 70) {
            runner.tap(anywhere());
        } else if (roll < 80) {
            // Drawn ahead of the call because C++ leaves the order of arguments open, and another
            // order would change what a seed replays.
            const Point from = target();
            runner.drag(from, anywhere());
        } else if (roll < 90) {
            // An item that cannot be held now (the backpack hidden, say) is no fault of the game.
            const auto& rows = runner.game().saves().rows(Table::pockets);
            if (!rows.empty()) {
                // A copy, since holding the item runs frames in which the game may change its
                // rows.
                const Row row = rows[std::uniform_int_distribution<std::size_t>{0, rows.size() - 1}(random)];
                (void)holdItem(runner, row.name);
            }
        } else {
            runner.runUntil(runner.now() + pause(random));
        }
        if (auto failed = runner.settle()) return failed;
    }
    return std::nullopt;
}

}  // namespace peakhaven::play
