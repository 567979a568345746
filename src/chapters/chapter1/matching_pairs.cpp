/*
 * Runs a pair puzzle from the first deal to the taking of the prize. dealRound lets the pieces
 * appear on timers, pick enlarges the touched ones, and the end of the second pick's animation
 * calls compare. A mismatch shrinks the pieces and reopens picking; a match counts the round and
 * fades them out, after which roundCleared deals again or wins. The state of all this sits in one
 * PairView that the puzzle keeps, because timers, touches and animations call back into it later.
 */
#include "chapters/chapter1/matching_pairs.h"

#include <algorithm>
#include <cmath>

#include "overlay/world.h"

namespace peakhaven {

namespace {

constexpr std::string_view touchSound = "audio/sounds/bagClick.wav";
constexpr std::string_view pairSound = "audio/sounds/itemPickUp2.wav";
constexpr int tries = 200;     // draws for one piece before the round is laid anew
constexpr int layouts = 1000;  // layouts before a crowded one is kept

int uniform(std::mt19937& random, int from, int to) { return std::uniform_int_distribution<int>{from, to}(random); }

}  // namespace

// The second index is at least 6 and the first at most 3, so the value to copy is already set when
// the loop reaches the second. The other nine pieces draw from nine values, so the redraw below
// finds a free one even for the last of them.
PairRound PairRules::deal(std::mt19937& random) {
    PairRound round;
    round.first = static_cast<std::size_t>(uniform(random, 0, 3));
    round.second = static_cast<std::size_t>(uniform(random, 6, 9));
    std::vector<int> dealt;
    for (std::size_t i = 0; i < PairRound::pieces; ++i) {
        if (i == round.second) {
            round.values[i] = round.values[round.first];
            continue;
        }
        int value = 0;
        do {
            value = uniform(random, 1, 9);
        } while (std::ranges::find(dealt, value) != dealt.end());
        dealt.push_back(value);
        round.values[i] = value;
    }
    return round;
}

std::vector<Point> PairRules::place(std::mt19937& random, std::size_t count, Area area, double apart) {
    const auto draw = [&] {
        return Point{
            static_cast<double>(uniform(random, static_cast<int>(area.left), static_cast<int>(area.left + area.width))),
            static_cast<double>(uniform(random, static_cast<int>(area.top), static_cast<int>(area.top + area.height)))};
    };
    // The distance must be strictly greater than apart: at 70, two centres exactly 70 away from
    // each other still count as too close.
    const auto free = [&](const std::vector<Point>& centres, Point p) {
        return std::ranges::all_of(centres, [&](Point c) { return std::hypot(p.x - c.x, p.y - c.y) > apart; });
    };
    // A piece that finds no free place after some draws lays the whole round anew, so a crowded round never
    // hangs; after many layouts the last one stands as it is.
    std::vector<Point> centres;
    for (int layout = 0; layout < layouts; ++layout) {
        centres.clear();
        bool crowded = false;
        while (centres.size() < count && !crowded) {
            Point next = draw();
            int attempt = 1;
            while (!free(centres, next) && attempt < tries) {
                next = draw();
                ++attempt;
            }
            // The loop above ends either on a free place or on running out of tries, so the last
            // draw is tested once more to tell which.
            crowded = !free(centres, next);
            centres.push_back(next);
        }
        if (!crowded) break;
    }
    return centres;
}

namespace {

// One visit of a pair puzzle: the round on screen and the comparison under way.
struct PairView {
    // Both arguments are kept as references, so the puzzle and its data must outlive the view.
    PairView(Puzzle& p, const PairPuzzle& d) : puzzle(p), data(d) {}

    Puzzle& puzzle;
    const PairPuzzle& data;
    PairRules rules;
    PairRound round;
    int offset = 0;
    std::vector<Node> pieces;
    // The timers of pieces still to appear, kept so that clearRound can cancel them.
    std::vector<TimerId> appearing;
    std::optional<std::size_t> firstPick;
    // Set from the second pick until its outcome has played out; picks are ignored meanwhile.
    bool comparing = false;
    Node prize;
    bool prizeTakeable = false;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    std::mt19937& random() { return puzzle.world().random; }

    // Value 7 in round 2 gives number 27, while with offsetPictures and an offset of 3 it gives
    // 10, whatever the round.
    std::string pictureOf(int value) const {
        const int number = data.offsetPictures ? value + offset : rules.round * 10 + value;
        return std::string{data.piecePicture} + std::to_string(number) + std::string{data.pieceSuffix};
    }

    void dealRound() {
        clearRound();
        round = PairRules::deal(random());
        const std::vector<Point> centres = PairRules::place(random(), PairRound::pieces, data.centres, data.apart);
        for (std::size_t k = 0; k < PairRound::pieces; ++k) {
            // The pieces appear 50 ms apart, from 50 to 500 ms. Place and value are captured by
            // copy, since centres is gone by the time a timer fires. Each piece is appended as it
            // appears, so the timers must fire in order for index k to mean the same piece in
            // pieces and in round.values.
            appearing.push_back(puzzle.after(static_cast<Millis>(k + 1) * 50, [this, k, at = centres[k],
                                                                               value = round.values[k]] {
                Node piece = puzzle.picture(pictureOf(value), at, {5, 5});
                if (data.turned) piece.setRotation(uniform(random(), 0, 350));
                animator().animate(piece, {.time = 100, .width = data.resting.width, .height = data.resting.height});
                // The piece takes the whole touch, so that what lies under it (the back arrow) hears none of it.
                piece.onTouch([this, k](Node self, const TouchEvent& touch) {
                    if (touch.phase != Phase::began) return true;
                    puzzle.world().shell.engine.input.setFocus(self, touch.finger);
                    pick(k);
                    return true;
                });
                pieces.push_back(piece);
            }));
        }
    }

    // Whatever of the round is on screen or still to appear goes, with its comparison.
    void clearRound() {
        // Timers go first: one left running would add a piece of the old round to the next.
        for (const TimerId timer : appearing) puzzle.cancel(timer);
        appearing.clear();
        for (Node piece : pieces) piece.remove();
        pieces.clear();
        firstPick.reset();
        comparing = false;
    }

    void pick(std::size_t k) {
        // A piece touched twice is not a pair with itself, so the second touch on the first pick
        // does nothing.
        if (comparing || k >= pieces.size() || (firstPick && *firstPick == k)) return;
        Node piece = pieces[k];
        puzzle.sound(touchSound);
        piece.toFront();
        // The callback is chosen while firstPick still tells the first pick from the second, so
        // firstPick may be set only after this call. The first pick just grows; the second is
        // compared once it has grown.
        animator().animate(piece,
                           {.time = 200,
                            .width = data.picked.width,
                            .height = data.picked.height,
                            .onComplete = firstPick ? std::function<void()>{[this, k] { compare(k); }} : nullptr});
        if (!firstPick) {
            firstPick = k;
            return;
        }
        comparing = true;
    }

    void compare(std::size_t second) {
        const std::size_t first = *firstPick;
        if (round.values[first] == round.values[second]) {
            puzzle.sound(pairSound);
            // The fifth match takes round from 5 to 6, which is what won() tests for.
            ++rules.round;
            if (data.offsetPictures) offset = uniform(random(), 0, 8);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                // Only the last piece carries the callback, so roundCleared runs once and not once
                // for each piece. Until then comparing stays true and no faded piece can be
                // picked.
                const bool last = i + 1 == pieces.size();
                animator().animate(pieces[i],
                                   {.time = 300,
                                    .alpha = 0.01,
                                    .onComplete = last ? std::function<void()>{[this] { roundCleared(); }} : nullptr});
            }
            return;
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The last piece shrinks for 150 ms against 100 for the others, so picking reopens
            // when they are back at their resting size.
            const bool last = i + 1 == pieces.size();
            animator().animate(pieces[i], {.time = last ? 150 : 100,
                                           .width = data.resting.width,
                                           .height = data.resting.height,
                                           .onComplete = last ? std::function<void()>{[this] {
                                               firstPick.reset();
                                               comparing = false;
                                           }}
                                                              : nullptr});
        }
    }

    void roundCleared() {
        clearRound();
        if (rules.won()) {
            puzzle.win();
            return;
        }
        dealRound();
    }

    // The prize comes into view under a cover and can be taken once the cover has gone.
    void reveal() {
        prize = puzzle.picture(data.prizePicture, {240, 160}, data.prizeSize);
        prize.hide();
        Node cover = puzzle.background(data.cover);
        cover.setAlpha(0.01);
        prizeTakeable = false;
        puzzle.onTap(prize, [this](Point) {
            if (!prizeTakeable || !puzzle.is(data.prizePresent)) return;
            // Cleared before anything is given, so that a second tap cannot hand the prize out
            // twice.
            prizeTakeable = false;
            prize.hide();
            puzzle.give(data.prize);
            puzzle.done(data.prizeStep);
            puzzle.set(data.prizePresent, 0);
            puzzle.say(data.found);
        });
        // With the default times the cover is full at 2000 ms, begins to clear at 2100 and is gone
        // at 4100, when the prize can be taken. The prize is shown only behind the full cover; a
        // prizeFadeFrom of zero or more also fades it in from that time.
        animator().animate(cover, {.time = data.coverIn, .alpha = 1.0, .onComplete = [this] {
                                       prize.show();
                                       if (data.prizeFadeFrom < 0) prize.setAlpha(1);
                                   }});
        if (data.prizeFadeFrom >= 0) {
            prize.setAlpha(0.01);
            animator().animate(prize, {.time = 300, .delay = data.prizeFadeFrom, .alpha = 1.0});
        }
        animator().animate(cover,
                           {.time = data.coverOut, .delay = data.coverOutFrom, .alpha = 0.0, .onComplete = [this] {
                                prizeTakeable = true;
                            }});
    }
};

}  // namespace

// Sets up one visit. An unsolved puzzle starts dealing at once; a solved one reveals its prize
// again as long as it has not been taken, and otherwise shows just the background. The view refers
// to data for as long as it lives, so data must not be a temporary.
void buildPairPuzzle(Puzzle& puzzle, const PairPuzzle& data) {
    puzzle.owns({data.prizePresent});
    puzzle.background(data.background);
    PairView& view = puzzle.keep<PairView>(puzzle, data);
    view.offset = uniform(view.random(), 0, 8);
    const std::string scene = puzzle.name();
    puzzle.hints({
        {step(data.form.step.scene, "solve puzzle"), std::nullopt},
        {scenesUpTo(puzzle.number() - 1), Point{260, 300}},
        {scenesFrom(puzzle.number() + 1), Point{260, 300}},
        {step(data.prizeStep.scene, data.prizeStep.detail), Point{240, 160}},
    });
    puzzle.shows([&view] { view.reveal(); });
    puzzle.onSolve([&view](std::function<void()> done) {
        // One past the last round makes won() true without any being played.
        view.rules.round = PairRules::rounds + 1;
        view.clearRound();
        done();
    });
    puzzle.onReset([&view](std::function<void()> done) {
        // The old pieces and timers go before the count returns to 1, so the new deal takes its
        // pictures from round 1.
        view.clearRound();
        view.rules.round = 1;
        view.dealRound();
        done();
    });
    if (!puzzle.solved()) {
        if (data.welcomeSound) puzzle.sound(pairSound);
        view.dealRound();
    } else if (puzzle.is(data.prizePresent)) {
        view.reveal();
    }
}

}  // namespace peakhaven
