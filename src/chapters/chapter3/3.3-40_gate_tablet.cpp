// The tablet that locks the chapter's gate: a slot for the medallion of Hephaestus, and three god figures whose
// tops, middles and bottoms each turn through four variants. The medallion wakes the figures; set right, they slide
// the lock bar aside and the gate opens.
#include <fmt/format.h>

#include <array>

#include "chapters/chapter3/gate_tablet.h"
#include "chapters/chapter3/keys.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// The tablet does not open the gate itself: it tells the gate, which opens as the player comes back to it.
constexpr PuzzleForm tabletForm{
    .instruction = "Change the top, middle, and bottom of each figure to the correct combination.",
    .solved = tabletSolved,
    .step = {3, 40, "solve puzzle"},
    .back = {.to = "3.3-39", .arrow = BackArrow::sharp},
    .justSolved = tabletJustSolved,
    .returnAfter = 1500,
};

constexpr std::string_view medallionItem = "medallion of Hephaestus";
constexpr std::string_view needsMedallion{"It looks like you need another medallion before this puzzle will work."};
constexpr Point slotAt{252, 230};
constexpr Size medallionSize{60, 60};
constexpr Point slotHint{250, 230};
constexpr Point backHint{40, 280};

constexpr std::array<std::string_view, GateTablet::figures> figureWords{"zues", "poseidon", "hades"};
constexpr std::array<double, GateTablet::figures> figureX{168, 252, 336};
constexpr std::array<double, GateTablet::rows> rowY{82, 126, 170};
constexpr Size partSize{80, 50};

constexpr double unseen = 0.01;
constexpr Millis fadeTime = 300;
constexpr Millis fadeInDelay = 100;
constexpr Millis owlFadeDelay = 300;

struct TabletView {
    explicit TabletView(Puzzle& p) : puzzle(p) {}
    Puzzle& puzzle;
    GateTablet board;
    // [figure][row][variant - 1]
    std::array<std::array<std::array<Node, GateTablet::variants>, GateTablet::rows>, GateTablet::figures> parts;
    Node lockBar, medallion;
    bool on = false;    // the medallion has woken the figures
    bool idle = false;  // no part is turning

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    bool placed() const { return puzzle.is(tabletMedallionInPlace); }
    Node& shown(std::size_t figure, std::size_t row) {
        return parts[figure][row][static_cast<std::size_t>(board.variant[figure][row] - 1)];
    }

    void place() {
        puzzle.background("images/chapter3/3-40_background.jpg");
        lockBar = puzzle.picture("images/chapter3/3-40_lock.png", {75, 138}, {124, 56});
        puzzle.picture("images/chapter3/3-40_lock-1.png", {55, 138}, {56, 68});
        puzzle.picture("images/chapter3/3-40_tablet.png", {240, 160}, {480, 320});
        // The empty slot takes the medallion: its picture, not drawn until then, takes the touches.
        medallion = puzzle.picture("images/chapter3/3-40_medallion.png", slotAt, medallionSize);
        medallion.setAlpha(placed() ? 1.0 : unseen);
        puzzle.onTouch(medallion, [this](Phase phase, Point) {
            if (phase == Phase::began) useSlot();
        });
        for (std::size_t f = 0; f < GateTablet::figures; ++f) {
            for (std::size_t r = 0; r < GateTablet::rows; ++r) {
                for (int v = 1; v <= GateTablet::variants; ++v) {
                    const std::string path = fmt::format("images/chapter3/3-40_{}{}-{}.png", figureWords[f], v, r + 1);
                    Node part = puzzle.picture(path, {figureX[f], rowY[r]}, partSize);
                    part.setAlpha(v == board.variant[f][r] ? 1.0 : unseen).setHitTestable(false);
                    parts[f][r][static_cast<std::size_t>(v - 1)] = part;
                }
            }
        }
        // One touch picture over each part, in the same order, so that a lower row lies over the one above it.
        for (std::size_t f = 0; f < GateTablet::figures; ++f) {
            for (std::size_t r = 0; r < GateTablet::rows; ++r) {
                Node touch = puzzle.picture("images/chapter3/3-40_hades1-1.png", {figureX[f], rowY[r]}, partSize);
                touch.setAlpha(unseen);
                puzzle.onTouch(touch, [this, f, r](Phase, Point) { turn(f, r); });
            }
        }
        puzzle.setPlayable(placed());
        if (placed()) switchOn();
    }

    void switchOn() {
        if (on) return;
        on = true;
        idle = true;
    }

    void useSlot() {
        if (placed()) return;
        if (!puzzle.insert(medallionItem, tabletMedallionInPlace, {3, 40, "use medallion"}, needsMedallion)) return;
        puzzle.fadeIn(medallion, 500, 0, [this] { switchOn(); });
    }

    // Every phase of a touch turns its part while the tablet is idle, so a touch that outlasts a turn turns again.
    void turn(std::size_t figure, std::size_t row) {
        if (!on || !idle || puzzle.solved()) return;
        idle = false;
        Node old = shown(figure, row);
        board.turn(figure, row);
        animator().animate(old, {.time = fadeTime, .alpha = unseen});
        animator().animate(shown(figure, row),
                           {.time = fadeTime, .delay = fadeInDelay, .alpha = 1.0, .onComplete = [this] {
                                if (board.solved()) {
                                    puzzle.win();
                                    return;
                                }
                                idle = true;
                            }});
    }

    // Every part fades to the variant the board holds; `then` runs when the last fade ends.
    void showBoard(Millis delay, std::function<void()> then) {
        for (std::size_t f = 0; f < GateTablet::figures; ++f) {
            for (std::size_t r = 0; r < GateTablet::rows; ++r) {
                for (int v = 1; v <= GateTablet::variants; ++v) {
                    const bool last =
                        f + 1 == GateTablet::figures && r + 1 == GateTablet::rows && v == GateTablet::variants;
                    animator().animate(parts[f][r][static_cast<std::size_t>(v - 1)],
                                       {.time = fadeTime,
                                        .delay = delay,
                                        .alpha = v == board.variant[f][r] ? 1.0 : unseen,
                                        .onComplete = last ? then : std::function<void()>{}});
                }
            }
        }
    }

    void stop() {
        for (std::size_t f = 0; f < GateTablet::figures; ++f) {
            for (std::size_t r = 0; r < GateTablet::rows; ++r) {
                for (int v = 1; v <= GateTablet::variants; ++v) {
                    Node part = parts[f][r][static_cast<std::size_t>(v - 1)];
                    animator().cancelFor(part);
                    part.setAlpha(v == board.variant[f][r] ? 1.0 : unseen);
                }
            }
        }
    }

    void openLock() {
        puzzle.sound("audio/sounds/OPENDOOR.WAV");
        animator().animate(lockBar, {.time = 1000, .x = 240.0, .onComplete = [this] {
                                         foregroundarrowpressed(puzzle.world(), ArrowStyle::sharp,
                                                                ArrowDirection::down);
                                     }});
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({tabletMedallionInPlace});
    TabletView& view = puzzle.keep<TabletView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.openLock(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        view.idle = false;
        view.board.variant = GateTablet::solution;
        view.showBoard(owlFadeDelay, std::move(done));
    });
    // The reset only sets the figures back: the medallion stays in its slot and the figures stay awake.
    puzzle.onReset([&view](std::function<void()> done) {
        const bool wasIdle = view.idle;
        view.idle = false;
        view.board.variant = GateTablet::start;
        view.showBoard(0, [&view, wasIdle, done] {
            view.idle = wasIdle || view.on;
            done();
        });
    });
    puzzle.hints({
        {scenesBut(40), backHint},
        {step(40, "use medallion"), slotHint, withBackpack},
        {step(40, "solve puzzle"), std::nullopt},
    });
}

const PuzzleScene scene{"3.3-40", tabletForm, build};

}  // namespace
}  // namespace peakhaven
