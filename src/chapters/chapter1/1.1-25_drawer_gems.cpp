// The gem panel in the study's drawer: set the gems so that one press of the blue button turns every picture tile
// upright, and the tiles fold away from the round headed striped key.
#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "chapters/chapter1/drawer_gems.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Flag keyTaken{"1-25_boxEmpty"};
// The solving step is numbered 24, after the study, while taking the key below is a step of 25.
// The study's hints look for "solve puzzle" under 24, so the two must change together.
constexpr PuzzleForm form{
    .instruction = "Find the way to rotate the image pieces to their correct orientation.",
    .solved = {"1-25_puzzleSolved"},
    .step = {1, 24, "solve puzzle"},
    .back = {.to = "1.1-24", .arrow = BackArrow::sharpLarge},
    .hidesBackpack = true,
};
constexpr Step getKey{1, 25, "get key"};

constexpr Size tileSize{50, 50};
constexpr Size gemSize{40, 40};
// The key spans x 185 to 335 and y 100 to 180. The eight tiles span x 160 to 360 and y 90 to 190,
// so the closed panel covers it completely.
constexpr Area keyArea{185, 100, 150, 80};
constexpr Point button{100, 140};
// Indexed by the gem value in panel.gems, so the order here must follow those values.
constexpr std::array<std::string_view, 4> gemPictures{
    "", "images/chapter1/1-25_lightGem.png", "images/chapter1/1-25_mediumGem.png", "images/chapter1/1-25_darkGem.png"};
constexpr std::string_view forwardSound = "audio/sounds/spinningTiles.wav";
constexpr std::string_view backSound = "audio/sounds/spinningTiles2.wav";
constexpr std::string_view pressSound = "audio/sounds/bagClick.wav";

// Tiles 1 to 4 side by side over tiles 5 to 8, the panel over the key.
constexpr Point tileCentre(int tile) {
    // Tiles count from 1, hence the minus one. Tile 6 gives 5 % 4 = 1, so it is centred at x 235,
    // y 165, right below tile 2.
    const int column = (tile - 1) % 4;
    return {185.0 + 50 * column, tile <= 4 ? 115.0 : 165.0};
}

// A top tile's chain rises from it to the left, a bottom tile's falls from it to the right.
constexpr Point gemCentre(int tile, int gem) {
    const Point t = tileCentre(tile);
    // Gem 0 is the one nearest the tile. For tile 1, gem 0 sits at (185, 70) and gem 1 at (160,
    // 30).
    if (tile <= 4) return {t.x - 25.0 * gem, t.y - 45 - 40.0 * gem};
    return {t.x + 25.0 * gem, t.y + 45 + 40.0 * gem};
}

// The button: Ready to go, Busy while a press plays out, Turned waiting for the way back, Off once solved.
enum class ButtonState : std::uint8_t { ready, busy, turned, off };

struct Gem {
    Node picture;
    Node glow;
};

// Ties the panel's rules to the pictures. The gem values and angles come from panel, and the nodes
// only follow them. Callbacks hold this object by pointer or reference, so it has to live as long
// as the puzzle does.
struct DrawerView {
    explicit DrawerView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    DrawerGems panel;
    // Tiles are numbered from 1, here and in gems, so both arrays have one slot more than there
    // are tiles and slot 0 stays empty.
    std::array<Node, DrawerGems::tiles + 1> tiles;
    std::array<std::array<Gem, DrawerGems::maxGems>, DrawerGems::tiles + 1> gems;
    Node buttonGlow;
    Node key;
    ButtonState state = ButtonState::ready;
    // Set by the press that turns the tiles forward and cleared by the press or reset that turns
    // them back, so the gems can't change between a turn and its check.
    bool gemsLocked = false;
    bool keyTakeable = false;
    // Timers started through later(), kept so that stop() can cancel a press whose tiles haven't
    // begun to turn.
    std::vector<TimerId> pending;

    Animator& animator() { return puzzle.world().shell.engine.animator; }

    void later(Millis delay, std::function<void()> action) {
        pending.push_back(puzzle.after(delay, std::move(action)));
    }

    void fade(Node node, double alpha, Millis time, std::function<void()> then = {}) {
        animator().animate(node, {.time = time, .alpha = alpha, .onComplete = std::move(then)});
    }

    // A turn under way, with its glows and its check, ends where it stands.
    void stop() {
        for (TimerId timer : pending) puzzle.cancel(timer);
        pending.clear();
        for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
            animator().cancelFor(tiles[tile]);
            for (Gem& gem : gems[tile]) animator().cancelFor(gem.glow);
        }
        animator().cancelFor(buttonGlow);
    }

    // Taps count while the button is ready and also during the turn back, once gemsLocked is
    // cleared. The panel decides the new value, and the picture is then read back from it.
    void tapGem(int tile, int gem) {
        if (gemsLocked || state == ButtonState::off) return;
        puzzle.sound("audio/sounds/bagClick2.wav");
        panel.tap(tile, gem);
        gems[tile][gem].picture.setPath(std::string{gemPictures[panel.gems[tile][gem]]});
    }

    // A press does nothing while the state is busy or off. The state turns busy at once, before
    // the delay, so a quick second press can't start a second turn.
    void press() {
        if (state == ButtonState::ready) {
            puzzle.sound(pressSound);
            fade(buttonGlow, 1, 400);
            gemsLocked = true;
            state = ButtonState::busy;
            // The button's glow takes 400 ms, so after 600 ms it is fully lit before the first
            // tile moves.
            later(600, [this] { turnForward(); });
        } else if (state == ButtonState::turned) {
            puzzle.sound(pressSound);
            fade(buttonGlow, 0.01, 400);
            gemsLocked = false;
            state = ButtonState::busy;
            later(600, [this] { turnBack([this] { state = ButtonState::ready; }); });
        }
    }

    // As a tile stops, the glows of its gems rise; the last tile's far gem rises slowest, and when it is full the
    // whole turn has come to rest.
    void glowsUp(int tile, std::function<void()> atRest) {
        const int length = DrawerGems::chainLength[tile];
        for (int gem = 0; gem < length; ++gem) {
            // Only one gem of the whole panel carries atRest, the last gem of the last tile. Calls
            // for the other tiles drop whatever they were given, so the callback runs once per
            // turn and not once per tile.
            const bool far = tile == DrawerGems::tiles && gem == length - 1;
            // The move happens in the last pass of the loop at most, so atRest is never used after
            // it has been moved from.
            fade(gems[tile][gem].glow, 1, far ? 600 : 400, far ? std::move(atRest) : std::function<void()>{});
        }
    }

    void glowsDown(int tile, std::function<void()> atRest) {
        const int length = DrawerGems::chainLength[tile];
        for (int gem = 0; gem < length; ++gem) {
            const bool far = tile == DrawerGems::tiles && gem == length - 1;
            fade(gems[tile][gem].glow, 0.01, 400, far ? std::move(atRest) : std::function<void()>{});
        }
    }

    void turnTile(int tile, double to, Millis time, std::function<void()> arrived) {
        // A tile may still be turning when a solve or reset begins; the old animation has to go
        // first, or two would set the same rotation.
        animator().cancelFor(tiles[tile]);
        animator().animate(tiles[tile], {.time = time, .rotation = to, .onComplete = std::move(arrived)});
    }

    void turnForward() {
        puzzle.sound(forwardSound);
        const int last = panel.lastTileTime();
        for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
            // The turn begins from the start angle whatever the tile shows now, so the picture
            // agrees with the angles the panel works out.
            tiles[tile].setRotation(panel.startAngle(tile));
            const int angle = panel.finalAngle(tile);
            // The check hangs on the last tile's arrival, so its time comes from lastTileTime()
            // and not from its own angle.
            const Millis time = tile == DrawerGems::tiles ? last : DrawerGems::turnTime(angle);
            turnTile(tile, angle, time, [this, tile] { glowsUp(tile, [this] { checkTurn(); }); });
        }
    }

    // The whole turn has come to rest: the button waits for the way back unless every tile stands upright. (Until
    // then the way back is held, so that no turn begins while another one runs.)
    void checkTurn() {
        // The verdict comes from the panel's gems, not from the rotation of the nodes.
        if (!panel.wins()) {
            state = ButtonState::turned;
            return;
        }
        // Off comes before win(), so neither the button nor the gems react while the tiles fold
        // away.
        state = ButtonState::off;
        puzzle.win();
    }

    // Serves both the second press and the puzzle's reset. It leaves state alone; each caller sets
    // it to ready in atRest. After a solved puzzle the state is therefore still off during the way
    // back, and gem taps stay blocked although gemsLocked is cleared.
    void turnBack(std::function<void()> atRest) {
        // A press has already started this fade, but a reset comes here directly with the button
        // possibly lit.
        fade(buttonGlow, 0.01, 400);
        puzzle.sound(backSound);
        gemsLocked = false;
        for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
            const int angle = panel.startAngle(tile);
            turnTile(tile, angle, DrawerGems::turnTime(angle),
                     [this, tile, atRest] { glowsDown(tile, tile == DrawerGems::tiles ? atRest : nullptr); });
        }
    }

    // The owl turns every tile straight back to upright, whatever the gems say.
    void turnUpright(std::function<void()> atRest) {
        state = ButtonState::off;
        fade(buttonGlow, 1, 400);
        puzzle.sound(forwardSound);
        for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
            // The time follows from the angle the tile shows now, since the owl may step in
            // halfway through a turn.
            const double angle = tiles[tile].rotation();
            turnTile(tile, 0, DrawerGems::turnTime(angle),
                     [this, tile, atRest] { glowsUp(tile, tile == DrawerGems::tiles ? atRest : nullptr); });
        }
    }

    // The tiles fold into the right column, then onto the bottom row, and shrink away from the key.
    void foldAway() {
        const Point last = tileCentre(DrawerGems::tiles);
        for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
            // Tiles 4 and 8 are already in the right column.
            if (tile != 4 && tile != DrawerGems::tiles) {
                animator().animate(tiles[tile], {.time = 600, .delay = 600, .x = last.x});
            }
            if (tile <= 4) animator().animate(tiles[tile], {.time = 400, .delay = 1200, .y = last.y});
            animator().animate(tiles[tile], {.time = 400,
                                             .delay = 1700,
                                             .x = last.x + tileSize.width / 2,
                                             .y = last.y + tileSize.height / 2,
                                             .width = 1.0,
                                             .height = 1.0,
                                             .alpha = 0.01});
        }
        // This is when the tiles have gathered in the corner, 100 ms before they shrink. The timer
        // isn't put in pending, so stop() doesn't cancel it.
        puzzle.after(1600, [this] { keyTakeable = true; });
    }

    void takeKey() {
        // The first test holds off taps until the tiles are out of the way, the second keeps the
        // key from being given twice.
        if (!keyTakeable || puzzle.is(keyTaken)) return;
        keyTakeable = false;
        puzzle.done(getKey);
        invisibleBackpack(puzzle.world(), false);
        puzzle.give("round headed striped key");
        puzzle.set(keyTaken, 1);
        key.setHitTestable(false);
        // The key grows from 150 by 80 to three times that size as it fades.
        animator().animate(key, {.time = 500, .width = 450.0, .height = 240.0, .alpha = 0.01});
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({keyTaken});
    DrawerView& view = puzzle.keep<DrawerView>(puzzle);
    // Gives 90, 180 or 270, never 0. The draw is made anew whenever build runs.
    const int drawn = 90 * std::uniform_int_distribution<int>{1, 3}(puzzle.world().random);
    // Must come before the pictures below, which read their angles and gem values from the panel.
    view.panel = DrawerGems::start(drawn);
    puzzle.background("images/chapter1/1-25_background.jpg");
    view.key = puzzle.picture("images/chapter1/1-25_key.png", keyArea);
    puzzle.onTap(view.key, [&view](Point) { view.takeKey(); });
    for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
        view.tiles[tile] =
            puzzle.picture("images/chapter1/1-25_piece" + std::to_string(tile) + ".jpg", tileCentre(tile), tileSize);
        view.tiles[tile].setRotation(view.panel.startAngle(tile));
        for (int gem = 0; gem < DrawerGems::chainLength[tile]; ++gem) {
            Gem& g = view.gems[tile][gem];
            g.picture = puzzle.picture(gemPictures[view.panel.gems[tile][gem]], gemCentre(tile, gem), gemSize);
            // The glow lies over its gem and takes the taps for it, so when dark it is nearly
            // transparent instead of hidden.
            g.glow = puzzle.picture("images/chapter1/1-25_lightGemBlue.png", gemCentre(tile, gem), gemSize);
            g.glow.setAlpha(0.01);
            puzzle.onTap(g.glow, [&view, tile, gem](Point) { view.tapGem(tile, gem); });
        }
    }
    Node pressArea = puzzle.picture("images/chapter1/1-25_bigBlue.png", button, {64, 64});
    // Invisible, yet it takes the touches; the lit button is a separate node that only fades. The
    // press counts as soon as the finger goes down.
    pressArea.hide().setHitTestable(true);
    puzzle.onTouch(pressArea, [&view](Phase phase, Point) {
        if (phase == Phase::began) view.press();
    });
    view.buttonGlow = puzzle.picture("images/chapter1/1-25_bigBlue.png", button, {64, 64});
    view.buttonGlow.setAlpha(0.01);

    // Coming back to a solved puzzle sets the end state directly, without the folding. The key
    // shows and can be taken only if it hasn't been taken before.
    if (puzzle.solved()) {
        view.state = ButtonState::off;
        view.buttonGlow.setAlpha(1);
        for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
            view.tiles[tile].hide();
            for (Gem& gem : view.gems[tile]) gem.glow.setAlpha(1);
        }
        view.key.setVisible(!puzzle.is(keyTaken));
        view.keyTakeable = !puzzle.is(keyTaken);
        invisibleBackpack(puzzle.world(), false);
    }

    puzzle.shows([&view] { view.foldAway(); });
    puzzle.onStop([&view] { view.stop(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.turnUpright(std::move(done)); });
    puzzle.onReset([&view](std::function<void()> done) {
        view.turnBack([&view, done = std::move(done)] {
            // Ready is set before done(), so the button already works when the puzzle carries on.
            view.state = ButtonState::ready;
            done();
        });
    });
    const Area back = puzzle.backArrow();
    puzzle.hints({
        {scene(24), std::nullopt},
        {step(25, getKey.detail), keyArea},
        {scene(25), std::nullopt},
        {scenesUpTo(23), back},
        {scenesFrom(26), back},
    });
}

const PuzzleScene scene{"1.1-25", form, build};

}  // namespace
}  // namespace peakhaven
