// The vault behind the library's books: light the five symbols that the bath-house wall shows, and the symbols
// spiral into the middle of the door and uncover the box with the orange gem.
#include <array>

#include "chapters/chapter1/keys.h"
#include "chapters/chapter1/symbol_vault.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// Kept apart from the solved flag, so that a vault opened earlier but left with its gem still
// shows the gem on the next visit.
constexpr Flag boxEmpty{"1-47_boxEmpty"};
constexpr Point doorMiddle{240, 160};
constexpr Point backArrow{45, 270};
constexpr Area gemArea{200, 175, 80, 50};
// Both takeGem and the hint below use this one step, so the text booked and the text asked for
// cannot drift apart.
constexpr Step getGem{1, 47, "get gem 3"};

// The step is booked under scene 46, the library, whose own hints ask for step 46 "solve puzzle"
// and point at the bookcase.
constexpr PuzzleForm vault{
    .instruction = "You need the right combination of symbols to press to open this vault.",
    .solved = vaultPuzzleSolved,
    .step = {1, 46, "solve puzzle"},
    .back = {.to = "1.1-46", .walk = Walk::indoors, .arrow = BackArrow::sharpLarge},
};

// Where each symbol stands: clockwise round the outer ring from the top, then round the inner ring.
constexpr std::array<Point, SymbolVault::symbols> places{{
    {275, 76},
    {324, 125},
    {324, 195},
    {275, 244},
    {205, 244},
    {156, 195},
    {156, 125},
    {205, 76},
    {211, 131},
    {269, 131},
    {269, 189},
    {211, 189},
}};
constexpr double symbolRadius = 30;
// The owl lights the combination in this order, each from its own moment.
constexpr std::array<std::pair<int, Millis>, 5> owlLighting{{{4, 400}, {1, 600}, {6, 800}, {5, 1000}, {9, 1200}}};

// Three nodes at one place: the button picture, its lit picture, and the circle that takes the
// touches.
struct Symbol {
    Node button, light, area;
};

// The switches live in rules; the lights follow them. Opening the vault runs vanish, which clears
// the symbols off the door and then frees the gem. A vault already open when the scene is built
// skips that and goes straight to showOpen.
struct VaultView {
    explicit VaultView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    SymbolVault rules;
    std::array<Symbol, SymbolVault::symbols> symbols;
    Node gem;
    // False while the symbols are still on the door or on their way to its middle; takeGem refuses
    // until it is true.
    bool gemTakeable = false;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    // Symbols count from 1, as in rules and in the picture names, while the arrays count from 0.
    Symbol& symbol(int n) { return symbols[static_cast<std::size_t>(n - 1)]; }

    void place() {
        gem = puzzle.picture("images/chapter1/1-47_bgWithGem.png", {240, 200}, {70, 42});
        Node gemSpot = puzzle.area(gemArea);
        // Wired from the start, even with the vault shut; the test in takeGem holds the gem back.
        puzzle.onTouch(gemSpot, [this](Phase phase, Point) {
            if (phase == Phase::began) takeGem();
        });
        for (int n = 1; n <= SymbolVault::symbols; ++n) {
            Node area = puzzle.view().circle(places[n - 1], symbolRadius);
            area.setAlpha(0.01);
            puzzle.onTouch(area, [this, n](Phase phase, Point) {
                if (phase == Phase::began) touch(n);
            });
            symbol(n).area = area;
        }
        for (int n = 1; n <= SymbolVault::symbols; ++n) {
            // Symbols 1 to 8 form the outer ring and have the larger pictures, 9 to 12 the inner
            // ring.
            const Size size = n <= 8 ? Size{90, 90} : Size{64, 64};
            symbol(n).button = puzzle.picture(numbered("images/chapter1/1-47_button_", n), places[n - 1], size);
        }
        for (int n = 1; n <= SymbolVault::symbols; ++n) {
            const Size size = n <= 8 ? Size{90, 90} : Size{64, 64};
            symbol(n).light = puzzle.picture(numbered("images/chapter1/1-47_light_", n), places[n - 1], size);
            symbol(n).light.setAlpha(0.01);
        }
        if (puzzle.solved()) showOpen();
    }

    static std::string numbered(std::string_view prefix, int n) {
        return std::string{prefix} + std::to_string(n) + ".png";
    }

    // Sets up at once the state that vanish reaches by animation. The circles of symbols 11 and 12
    // reach into gemArea, so they are made untouchable as well as hidden.
    void showOpen() {
        for (const Symbol& s : symbols) {
            for (Node node : {s.button, s.light, s.area}) node.hide().setHitTestable(false);
        }
        const bool taken = puzzle.is(boxEmpty);
        gem.setVisible(!taken);
        gemTakeable = !taken;
    }

    // The light follows the switch; the last fade to end decides how it looks, and each asks whether it opened.
    void touch(int n) {
        if (puzzle.solved()) return;
        rules.toggle(n);
        const bool on = rules.on(n);
        puzzle.sound(on ? "audio/sounds/bagClick.wav" : "audio/sounds/bagClick2.wav");
        animator().animate(symbol(n).light, {.time = 400, .alpha = on ? 1.0 : 0.01, .onComplete = [this] {
                                                 // Asked when the fade ends, not at the tap: a symbol
                                                 // switched within those 400 ms counts too, and if it
                                                 // spoils the combination the vault stays shut.
                                                 if (rules.open()) puzzle.win();
                                             }});
    }

    // Each symbol goes to the place of the next, clockwise along the outer ring and into the inner one; the last
    // goes into the middle of the door.
    void vanish() {
        puzzle.sound("audio/sounds/itemPickUp2.wav");
        puzzle.sound("audio/sounds/spinningTiles.wav");
        for (int n = 1; n <= SymbolVault::symbols; ++n) {
            const bool last = n == SymbolVault::symbols;
            // Since places counts from 0, places[n] is the place of symbol n + 1. Symbol 12 has no
            // next one, and reading places[12] would run past the end.
            const Point to = last ? doorMiddle : places[n];
            // Each symbol starts when the one before it arrives: symbol 1 runs from 0 to 100,
            // symbol 2 from 100 to 300, symbol 3 from 300 to 500, and symbol 12 from 2100 to 2300.
            Tween tween{.time = n == 1 ? 100 : 200,
                        .delay = n == 1 ? 0 : 100 + 200 * (n - 2),
                        .x = to.x,
                        .y = to.y,
                        .width = 1.0,
                        .height = 1.0};
            if (last) tween.alpha = 0.01;
            animator().animate(symbol(n).button, tween);
            // Added after the button's animation has been started, so the light alone carries it.
            // The gem can be taken once this last light has reached the middle, at 2300 ms.
            if (last) tween.onComplete = [this] { gemTakeable = !puzzle.is(boxEmpty); };
            animator().animate(symbol(n).light, tween);
            // The touch circles do not follow the spiral; all of them shrink into the middle
            // together within 500 ms.
            animator().animate(symbol(n).area,
                               {.time = 500, .x = doorMiddle.x, .y = doorMiddle.y, .width = 1.0, .height = 1.0});
        }
    }

    void takeGem() {
        if (!gemTakeable || puzzle.is(boxEmpty)) return;
        // Cleared at once, and boxEmpty set below, so a second tap during the fade gives no second
        // gem.
        gemTakeable = false;
        puzzle.done(getGem);
        puzzle.give("orange gem");
        puzzle.set(boxEmpty, 1);
        animator().animate(gem, {.time = 500, .width = 100.0, .height = 65.0, .alpha = 0.01});
    }

    // The rules take the combination at once and the lights catch up: those outside it fade out,
    // those in it light up one by one.
    void lightForTheOwl(const std::function<void()>& done) {
        rules.lightCombination();
        for (int n = 1; n <= SymbolVault::symbols; ++n) {
            if (!rules.on(n)) animator().animate(symbol(n).light, {.time = 500, .alpha = 0.01});
        }
        for (const auto& [n, from] : owlLighting) {
            // Compared by symbol number, so the last symbol of owlLighting must appear there once.
            // Symbol 9 starts at 1200 and calls done at 1700, after all the others.
            const bool last = n == owlLighting.back().first;
            animator().animate(symbol(n).light,
                               {.time = 500, .delay = from, .alpha = 1.0, .onComplete = last ? done : nullptr});
        }
    }

    void putOut() {
        rules.clear();
        for (const Symbol& s : symbols) s.light.setAlpha(0.01);
    }

    // Fades begun by touch or by the owl's lighting would otherwise run on beside whatever changes
    // the lights next.
    void stopFades() {
        for (const Symbol& s : symbols) animator().cancelFor(s.light);
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({boxEmpty});
    puzzle.background("images/chapter1/1-47_bgEmpty.jpg");
    VaultView& view = puzzle.keep<VaultView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.vanish(); });
    puzzle.onStop([&view] { view.stopFades(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.lightForTheOwl(done); });
    // putOut sets the lights without a fade, so there is nothing to wait for and done is called
    // directly.
    puzzle.onReset([&view](std::function<void()> done) {
        view.putOut();
        done();
    });
    puzzle.hints({
        {scene(46), std::nullopt},
        {step(47, getGem.detail), gemArea},
        {scenesUpTo(45), backArrow},
        {scenesFrom(48), backArrow},
    });
}

const PuzzleScene scene{"1.1-47", vault, build};

}  // namespace
}  // namespace peakhaven
