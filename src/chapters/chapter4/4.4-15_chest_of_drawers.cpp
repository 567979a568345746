// The chest of drawers close up: twenty-five drawers, the centre one stuck. Opening the right nine makes them close
// by themselves and the centre drawer slide open, and through it lie the crystal and the ring. The owl only offers
// to solve it once the jigsaw upstairs has shown the pattern.
#include <fmt/format.h>

#include <array>
#include <vector>

#include "chapters/chapter4/chest_of_drawers.h"
#include "chapters/chapter4/keys.h"
#include "chapters/common/puzzle.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm form{
    .instruction = "Open the correct drawers to solve the puzzle.",
    .solved = drawersSolved,
    .step = {4, 15, "solve puzzle"},
    .back = {.to = "4.4-14", .walk = Walk::indoors, .arrow = BackArrow::sharp},
};

constexpr std::string_view openSound = "audio/sounds/drawerOpen.wav";
constexpr std::string_view closeSound = "audio/sounds/drawerClose.wav";
constexpr std::string_view stuckSound = "audio/sounds/doorboardedshut.wav";

struct DrawerPlace {
    Size size;
    Point centre;
};

// Drawer 1 at the top left, row by row.
constexpr std::array<DrawerPlace, ChestOfDrawers::count> places{{
    {{94, 64}, {68, 54}},   {{76, 56}, {152, 55}},  {{70, 54}, {239, 54}},  {{78, 58}, {325, 52}},
    {{88, 54}, {411, 54}},  {{78, 56}, {78, 122}},  {{72, 58}, {159, 121}}, {{66, 56}, {238, 122}},
    {{70, 56}, {320, 121}}, {{78, 56}, {401, 122}}, {{76, 56}, {89, 181}},  {{68, 56}, {161, 182}},
    {{60, 58}, {240, 181}}, {{66, 56}, {315, 181}}, {{74, 58}, {388, 181}}, {{68, 58}, {97, 234}},
    {{60, 56}, {167, 234}}, {{56, 56}, {239, 234}}, {{62, 56}, {311, 234}}, {{72, 56}, {379, 234}},
    {{60, 50}, {107, 277}}, {{58, 50}, {173, 278}}, {{54, 50}, {241, 277}}, {{60, 50}, {306, 276}},
    {{64, 50}, {371, 276}},
}};

// The drawers close one after another in quick steps; the centre one opens after a pause.
constexpr Millis closingStep = 25;
constexpr Millis centrePause = 500;
// The owl works slower, one drawer at a time.
constexpr Millis owlStep = 250;

struct ChestView {
    explicit ChestView(Puzzle& p) : puzzle(p) {}
    Puzzle& puzzle;
    ChestOfDrawers board;
    std::array<Node, ChestOfDrawers::count> drawers;  // [drawer - 1]: shown while open
    std::vector<TimerId> owlTimers;

    Node& drawer(int number) { return drawers.at(static_cast<std::size_t>(number - 1)); }

    void place() {
        puzzle.background("images/chapter4/4-15.jpg");
        // Drawer 25 at the bottom, drawer 1 on top, so that where two overlap the lower number takes the tap.
        for (int number = ChestOfDrawers::count; number >= 1; --number) {
            const DrawerPlace& at = places.at(static_cast<std::size_t>(number - 1));
            Node node = puzzle.picture(fmt::format("images/chapter4/4-15_{}.png", number), at.centre, at.size);
            node.setVisible(false).setHitTestable(true);
            puzzle.onTap(node, [this, number](Point finger) { tap(number, finger); });
            drawer(number) = node;
        }
        puzzle.setPlayable(puzzle.is(jigsawSolved));
        if (puzzle.solved()) {
            board.openCentre();
            showSolved();
        }
    }

    void show(int number, bool withSound) {
        const bool open = board.isOpen(number);
        drawer(number).setVisible(open);
        if (withSound) puzzle.sound(open ? openSound : closeSound);
    }

    void tap(int number, Point finger) {
        if (puzzle.solved()) {
            if (board.isOpen(number)) puzzle.go("4.4-16", Walk::silent, finger);
            return;
        }
        if (!board.toggle(number)) {
            puzzle.sound(stuckSound);
            puzzle.say("That drawer seems to be stuck.", Text::cyan);
            return;
        }
        show(number, true);
        if (!board.solved()) return;
        puzzle.win(closeAll());
    }

    // The open drawers close from the highest number down, then the centre drawer opens; returns how long that
    // takes. The board holds the solution at once; the pictures follow it.
    Millis closeAll() {
        std::vector<int> closing = board.opened();
        board.openCentre();
        Millis at = 0;
        for (int number : closing) {
            at += closingStep;
            puzzle.after(at, [this, number] { drawer(number).hide(); });
        }
        return at + closingStep + centrePause;
    }

    void showSolved() {
        for (int number = 1; number <= ChestOfDrawers::count; ++number) {
            drawer(number).setVisible(board.isOpen(number)).setHitTestable(board.isOpen(number));
        }
    }

    // The owl's drawers, one a step; `then` runs a step after the last.
    void owlToggles(const std::vector<int>& numbers, std::function<void()> then) {
        Millis at = 0;
        for (int number : numbers) {
            at += owlStep;
            owlTimers.push_back(puzzle.after(at, [this, number] {
                board.toggle(number);
                show(number, true);
            }));
        }
        owlTimers.push_back(puzzle.after(at + owlStep, std::move(then)));
    }

    void stop() {
        for (TimerId timer : owlTimers) puzzle.cancel(timer);
        owlTimers.clear();
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({jigsawSolved});
    ChestView& view = puzzle.keep<ChestView>(puzzle);
    view.place();
    puzzle.shows([&view] {
        view.show(ChestOfDrawers::centre, true);
        view.showSolved();
    });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.owlToggles(view.board.wrong(), [&view, done] { view.puzzle.after(view.closeAll(), done); });
    });
    puzzle.onReset([&view](std::function<void()> done) {
        const std::vector<int> open = view.board.opened();
        if (open.empty()) {
            done();
            return;
        }
        // The last drawer closes with the end of the reset, not a step after it.
        std::vector<int> first(open.begin(), open.end() - 1);
        const int last = open.back();
        view.owlToggles(first, [&view, last, done] {
            view.board.toggle(last);
            view.show(last, true);
            done();
        });
    });
    const Point backHint{40, 280};
    puzzle.hints({
        {scene(16), Point{240, 170}},
        {scenesUpTo(14), backHint},
        {scenesFrom(17), backHint},
        {scene(15), std::nullopt},
    });
}

const PuzzleScene scene{"4.4-15", form, build};

}  // namespace
}  // namespace peakhaven
