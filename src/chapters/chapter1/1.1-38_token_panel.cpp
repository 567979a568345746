// The token panel over the fire in the fire room: slide the four tokens onto their own colours and they spin away,
// the fire goes out, and the scene returns to the room by itself.
#include <array>
#include <optional>

#include "chapters/chapter1/keys.h"
#include "chapters/chapter1/token_slide.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// The step is booked under scene 37, not 38, because the hints of the fire room ask for step 37
// "solve puzzle" too. The detail text has to match there and in the hints below.
constexpr PuzzleForm form{
    .instruction = "Slide the pieces to the matching colored spaces.",
    .solved = tokenPuzzleSolved,
    .step = {1, 37, "solve puzzle"},
    .back = {.to = "1.1-37", .walk = Walk::indoors, .arrow = BackArrow::sharpLarge},
};

// The cells on the board picture, from 1: top, right, bottom, left, centre.
constexpr std::array<Point, TokenBoard::cells + 1> cellCentre{
    {{}, {240, 63}, {337, 160}, {240, 257}, {143, 160}, {240, 160}}};
// In the order of the Token values: touch casts an index into this array straight to a Token, and
// the same index picks the entry in board.cellOf.
constexpr std::array<std::string_view, TokenBoard::tokens> tokenPictures{
    "images/chapter1/1-38_blue.png", "images/chapter1/1-38_red.png", "images/chapter1/1-38_green.png",
    "images/chapter1/1-38_yellow.png"};
constexpr Millis slideTime = 400;
// Counted from the start of spinAway. The last token starts at 1500 + 3 * 250 = 2250 and is gone
// at 3250, so the room returns 250 ms later. A longer spin needs a longer wait here.
constexpr Millis backToTheRoom = 3500;

// Joins the rules in board to the pictures in tokens. A touch changes board first and then slides
// the picture to the cell that board names; when a slide ends on a solved board, the puzzle is won
// and spinAway runs. The owl's solve and reset go through moveAll to the same slide.
struct TokenView {
    explicit TokenView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    TokenBoard board = TokenBoard::start();
    std::array<Node, TokenBoard::tokens> tokens;
    Node glow;
    // The token under a finger, empty when there is none. While it is set, a press on another
    // token is ignored.
    std::optional<std::size_t> held;

    Animator& animator() { return puzzle.world().shell.engine.animator; }

    // Reads the target from board, so the move must already be made there. An earlier slide of the
    // same token is cancelled first, or two animations would pull at one picture.
    void slide(std::size_t k, std::function<void()> then) {
        const Point to = cellCentre[board.cellOf[k]];
        animator().cancelFor(tokens[k]);
        animator().animate(tokens[k], {.time = slideTime, .x = to.x, .y = to.y, .onComplete = std::move(then)});
    }

    void touch(std::size_t k, const TouchEvent& event) {
        Input& input = puzzle.world().shell.engine.input;
        if (event.phase == Phase::began) {
            if (puzzle.solved() || held) return;
            puzzle.sound("audio/sounds/woodSlide.wav");
            input.setFocus(tokens[k], event.finger);
            held = k;
            return;
        }
        // Dragging has no effect: a token moves when it is let go. Whatever is neither a begin nor
        // a move counts as the release, a cancelled touch included.
        if (event.phase == Phase::moved || held != k) return;
        input.releaseFocus(event.finger);
        held.reset();
        // The token is let go before this test, so a move that the board refuses leaves the next
        // press free.
        if (puzzle.solved() || !board.move(static_cast<Token>(k))) return;
        // The win waits for the token to arrive, and asks the board as it stands at that moment.
        slide(k, [this] {
            if (board.solved()) puzzle.win();
        });
    }

    void moveAll(const TokenBoard& to, std::function<void()> done) {
        board = to;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            // All slides take the same time, so the last token can carry done for all four. The
            // condition holds for k = 3 alone, so done is moved from once.
            slide(k, k + 1 == tokens.size() ? std::move(done) : std::function<void()>{});
        }
    }

    // The glow, the tokens spinning away one after another, and the way back to the room.
    void spinAway() {
        puzzle.lock(true);  // nothing more to touch, the back arrow neither
        puzzle.sound("audio/sounds/itemPickUp2.wav");
        animator().animate(glow, {.time = 1000, .alpha = 1.0});
        animator().animate(glow, {.time = 1000, .delay = 1000, .alpha = 0.01});
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            animator().animate(tokens[k], {.time = 1000,
                                           .delay = 1500 + static_cast<Millis>(k) * 250,
                                           .width = 5.0,
                                           .height = 5.0,
                                           .rotation = 270.0,
                                           .alpha = 0.01});
        }
        puzzle.after(backToTheRoom, [this] { puzzle.go("1.1-37", Walk::indoors); });
    }
};

void build(Puzzle& puzzle) {
    // The callbacks below outlive this function and refer to the view, so the puzzle keeps it; a
    // local would be gone when they run.
    TokenView& view = puzzle.keep<TokenView>(puzzle);
    puzzle.background("images/chapter1/1-38a.jpg");
    view.glow = puzzle.background("images/chapter1/1-38b.png");
    view.glow.setAlpha(0.01);
    for (std::size_t k = 0; k < view.tokens.size(); ++k) {
        view.tokens[k] = puzzle.picture(tokenPictures[k], cellCentre[view.board.cellOf[k]], {88, 88});
        view.tokens[k].onTouch([&view, k](Node, const TouchEvent& event) {
            view.touch(k, event);
            return true;
        });
    }
    puzzle.shows([&view] { view.spinAway(); });
    // With held empty, a finger that is still down on a token moves nothing when it lifts.
    puzzle.onStop([&view] { view.held.reset(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.moveAll(TokenBoard::solution(), std::move(done)); });
    puzzle.onReset([&view](std::function<void()> done) { view.moveAll(TokenBoard::start(), std::move(done)); });
    const Area back = puzzle.backArrow();
    puzzle.hints({
        {step(37, "solve puzzle"), std::nullopt},
        {scene(38), std::nullopt},
        {scenesBut(38), back},
    });
}

const PuzzleScene scene{"1.1-38", form, build};

}  // namespace
}  // namespace peakhaven
