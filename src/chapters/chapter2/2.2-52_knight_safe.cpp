// The wall safe behind the painting: four knights on a small board. A knight dragged a knight's move onto another
// vanishes; when one is left the board slides away and shows the military scroll lying in the safe.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "chapters/chapter2/keys.h"
#include "chapters/chapter2/knight_board.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr PuzzleForm safe{
    .instruction = "Eliminate all but one knight.",
    .solved = knightsSolved,
    .step = {2, 52, "solve puzzle"},
    .back = {.to = "2.2-51", .walk = Walk::indoors, .arrow = BackArrow::sharp},
};

// Knights are numbered by their place in KnightBoard::squares, and every array of this size uses
// that number.
constexpr std::size_t knights = KnightBoard::squares.size();
constexpr std::array<std::string_view, knights> glowPictures{
    "images/chapter2/2-52_glowdark.jpg", "images/chapter2/2-52_glowlight.jpg", "images/chapter2/2-52_glowdark.jpg",
    "images/chapter2/2-52_glowlight.jpg"};
// Limits for the knight's centre: 100 each way from the board's middle at (240, 160).
constexpr double leftmost = 140, rightmost = 340, highest = 60, lowest = 260;  // where a dragged knight may go
constexpr Millis jump = 100;
// The owl's solution from the start: each jump from its own moment.
constexpr std::array<std::pair<int, int>, 3> owlJumps{{{8, 1}, {1, 6}, {6, 7}}};
// The three jumps start at 500, 1000 and 1500, and the last one ends at 2000.
constexpr Millis owlFirstJump = 500, owlJumpEvery = 500;

struct SafeView {
    explicit SafeView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    KnightBoard rules;
    Node scroll, board;
    std::array<Node, 5> scrollFrames;
    std::array<Node, knights> glows, pieces;
    std::array<bool, knights> live{};  // a knight takes touches while its square holds it
    std::optional<std::size_t> held;
    Point heldOffset;
    bool scrollTappable = false;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    // A knight's square never changes. The one that jumps is the one that vanishes, and the one it
    // lands on stays where it was, so the starting square serves for the whole game.
    static int squareOf(std::size_t knight) { return KnightBoard::squares[knight]; }
    // The reverse of squareOf(). For a square that is not in the list it gives the number of
    // knights, which is past the end of the arrays, so call it only with a square known to have a
    // knight of its own.
    static std::size_t knightOn(int square) {
        return static_cast<std::size_t>(std::ranges::find(KnightBoard::squares, square) - KnightBoard::squares.begin());
    }

    // The order of laying down matters: the scroll and its frames come before the board that
    // covers them, and all the glows come before the first knight, so that no glow lies over a
    // knight.
    void place() {
        scroll = puzzle.picture("images/chapter2/2-52_scroll.jpg", {250, 165}, {200, 200});
        puzzle.onTap(scroll, [this](Point) { takeScroll(); });
        for (std::size_t n = 0; n < scrollFrames.size(); ++n) {
            scrollFrames[n] =
                puzzle.picture(fmt::format("images/chapter2/2-52_scroll{}.png", n + 1), {250, 160}, {210, 320});
            scrollFrames[n].hide();
        }
        Node last = scrollFrames.back();
        puzzle.onTouch(last, [this, last](Phase phase, Point) {
            if (phase != Phase::began) return;
            // Switched off before the fade starts, so a second touch cannot start another one.
            last.setHitTestable(false);
            animator().animate(last, {.time = 300, .alpha = 0.01, .onComplete = [last] { last.hide(); }});
        });
        board = puzzle.picture("images/chapter2/2-52_board.jpg", {240, 160}, {248, 248});
        for (std::size_t k = 0; k < knights; ++k) {
            glows[k] = puzzle.picture(glowPictures[k], KnightBoard::centreOf(squareOf(k)), {78, 78});
            glows[k].setAlpha(0.01);
        }
        for (std::size_t k = 0; k < knights; ++k) {
            pieces[k] =
                puzzle.picture("images/chapter2/2-52_knight1.png", KnightBoard::centreOf(squareOf(k)), {74, 74});
            pieces[k].onTouch([this, k](Node, const TouchEvent& touch) { return touchKnight(k, touch); });
        }
        // In a solved safe the knights stay dead, as live starts out all false, and the scroll
        // shows only while it has not been taken.
        if (!puzzle.solved()) {
            live.fill(true);
            return;
        }
        board.hide();
        for (Node knight : pieces) knight.hide();
        scroll.setVisible(puzzle.is(scrollInSafe));
        scrollTappable = puzzle.is(scrollInSafe);
    }

    bool touchKnight(std::size_t k, const TouchEvent& touch) {
        Node knight = pieces[k];
        const Point finger = touch.position;
        switch (touch.phase) {
            case Phase::began: {
                // The second test refuses another finger's knight while one is being dragged.
                if (!live[k] || held) return false;
                held = k;
                knight.toFront();
                puzzle.world().shell.engine.input.setFocus(knight, touch.finger);
                for (const int target : KnightBoard::targets(squareOf(k))) {
                    // Lights only those squares a knight's move away that still hold a knight,
                    // which are the places where this one can be dropped. The test also keeps
                    // knightOn() within range.
                    if (rules.holds(target)) animator().animate(glows[knightOn(target)], {.time = 10, .alpha = 1.0});
                }
                const Point centre = knight.position();
                heldOffset = {finger.x - centre.x, finger.y - centre.y};
                return true;
            }
            case Phase::moved:
                if (held != k) return false;
                // The centre is held within the limits, not the finger. With an offset of (10,
                // -5), a finger at (400, 150) asks for (390, 155) and the knight stops at (340,
                // 155).
                knight.moveTo(std::clamp(finger.x - heldOffset.x, leftmost, rightmost),
                              std::clamp(finger.y - heldOffset.y, highest, lowest));
                return true;
            case Phase::ended:
            case Phase::cancelled:
                if (held != k) return false;
                letGo(k);
                return true;
        }
        return false;
    }

    void letGo(std::size_t k) {
        const int from = squareOf(k);
        const std::optional<int> onto = rules.landing(from, pieces[k].position());
        // The empty case has to be tested first, since *onto has no value then. A drop that is no
        // landing, or a jump the rules refuse, sends the knight back to its own square.
        if (onto && rules.jump(from, *onto)) {
            // Dead from this moment, so the knight cannot be picked up again while it fades.
            live[k] = false;
            const Point to = KnightBoard::centreOf(*onto);
            animator().animate(pieces[k], {.time = jump, .x = to.x, .y = to.y, .alpha = 0.01});
        } else {
            const Point home = KnightBoard::centreOf(from);
            animator().animate(pieces[k], {.time = jump, .x = home.x, .y = home.y});
        }
        // Puts out the glows and ends the hold before a win can start the show.
        drop();
        if (rules.open()) puzzle.win();
    }

    // Lets go of a held knight, as the owl's solve and reset first do.
    void drop() {
        // The glows are put out even when no knight is held. A fade still running is cancelled
        // first, or it would go on to light the glow again.
        for (Node glow : glows) {
            animator().cancelFor(glow);
            glow.setAlpha(0.01);
        }
        if (!held) return;
        held.reset();
        puzzle.world().shell.engine.input.releaseFocus(1);
    }

    // Every knight back on its own square, showing.
    void standAll(Millis fade) {
        for (std::size_t k = 0; k < knights; ++k) {
            // Without this a jump or a return still under way would carry the knight off its
            // square again.
            animator().cancelFor(pieces[k]);
            pieces[k].moveTo(KnightBoard::centreOf(squareOf(k)));
            animator().animate(pieces[k], {.time = fade, .alpha = 1.0});
        }
    }

    void solveForTheOwl(const std::function<void()>& done) {
        // The player's touches are refused while the owl plays. The knights are all back by 100,
        // well before the first jump at 500.
        live.fill(false);
        standAll(100);
        // The rules go straight to the end position, one knight on square 7, and the jumps below
        // only show the way there: 8 onto 1, 1 onto 6, 6 onto 7.
        rules.leaveOnly(owlJumps.back().second);
        for (std::size_t n = 0; n < owlJumps.size(); ++n) {
            const auto [from, onto] = owlJumps[n];
            const Point to = KnightBoard::centreOf(onto);
            const bool last = n + 1 == owlJumps.size();
            // Each jumper fades out on the square it reaches, and the knight standing there makes
            // the next jump. Only the third one carries done, so it is called once.
            animator().animate(pieces[knightOn(from)], {.time = owlJumpEvery,
                                                        .delay = owlFirstJump + static_cast<Millis>(n) * owlJumpEvery,
                                                        .x = to.x,
                                                        .y = to.y,
                                                        .alpha = 0.01,
                                                        .onComplete = last ? done : nullptr});
        }
    }

    void resetForTheOwl(const std::function<void()>& done) {
        rules = KnightBoard{};
        standAll(300);
        // Waits as long as the fade in standAll(300), so the knights take touches only when they
        // fully show.
        puzzle.after(300, [this, done] {
            live.fill(true);
            done();
        });
    }

    // The knights fade, and the board slides off to the left to show the safe.
    void open() {
        live.fill(false);
        for (Node knight : pieces) animator().animate(knight, {.time = 1000, .alpha = 0.01});
        // Starts when the knights have faded. The board is 248 wide, so with its centre at -200
        // its right edge is at -76, off the picture. The scroll can be tapped from then on, at
        // 2000.
        animator().animate(board,
                           {.time = 1000, .delay = 1000, .x = -200.0, .onComplete = [this] { scrollTappable = true; }});
    }

    // The scroll is the player's at the tap; its frames only show it being taken.
    void takeScroll() {
        if (!scrollTappable || !puzzle.is(scrollInSafe)) return;
        // Cleared at once, so a second tap during the frames gives nothing.
        scrollTappable = false;
        puzzle.give("military scroll");
        puzzle.done({2, 52, "get scroll"});
        // The painting room reads this flag too: once it is cleared, the safe there shows empty
        // and no longer leads here.
        puzzle.set(scrollInSafe, 0);
        scroll.hide();
        scrollFrames[0].show();
        for (std::size_t n = 1; n < scrollFrames.size(); ++n) {
            // The frames follow at 100, 200, 300 and 400, each replacing the one before. The fifth
            // brings the message and stays until it is touched, when the handler set in place()
            // fades it.
            puzzle.after(static_cast<Millis>(n) * 100, [this, n] {
                scrollFrames[n - 1].hide();
                scrollFrames[n].show();
                if (n + 1 < scrollFrames.size()) return;
                puzzle.say("It's a military scroll that grants you the status of a Captain.", Text::cyan);
            });
        }
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({scrollInSafe});
    puzzle.background("images/chapter2/2-52_background.jpg");
    // Kept by the puzzle because the callbacks below, and the touch handlers made in place(), go
    // on using this view after build() has returned.
    SafeView& view = puzzle.keep<SafeView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.open(); });
    puzzle.onStop([&view] { view.drop(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.solveForTheOwl(done); });
    puzzle.onReset([&view](std::function<void()> done) { view.resetForTheOwl(done); });
    // The step name must match the one takeScroll() reports, and its point (260, 160) lies on the
    // scroll.
    puzzle.hints({
        {scenesBut(52), Point{40, 280}},
        {step(52, "get scroll"), Point{260, 160}},
    });
}

const PuzzleScene scene{"2.2-52", safe, build};

}  // namespace
}  // namespace peakhaven
