// The vault in the study's wall: four plates round a vault plate, and, once the four key things have been used on
// the plates, four keys on a holder beside them. Plates turn by touches and keys by taps; a key dragged into its
// slot between two upright plates stays there and locks them. With all four keys fitted the plates spin into the
// middle and vanish, and the turquoise butterfly key behind the vault plate can be taken.
#include <fmt/format.h>

#include <array>
#include <optional>

#include "chapters/chapter2/keys.h"
#include "chapters/chapter2/plate_vault.h"
#include "chapters/common/drag.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

using Key = PlateVault::Key;

// Set once the key things have been used on a plate. place() reads it on a later visit and brings
// the keys out at once.
constexpr Flag keyThingsUsed{"2-49_keyThingsDropped"};
// Indexed by Key, like keyLooks, so both lists must keep the order yellow, green, red, blue.
// letGo() sets a flag when its key fits, and place() reads it to put the key back in its slot.
constexpr std::array<Flag, PlateVault::keys> keyFitted{
    {{"2-49_placedYellow"}, {"2-49_placedGreen"}, {"2-49_placedRed"}, {"2-49_placedBlue"}}};
constexpr std::string_view keyThings = "four key things";

constexpr PuzzleForm vault{
    .instruction = "Rotate the Disks and place the keys in the right slots.",
    .solved = vaultSolved,
    .step = {2, 49, "solve puzzle"},
    .back = {.to = "2.2-48", .arrow = BackArrow::sharp},
};

constexpr Point vaultCentre{204, 160};
// Stored from index 0 while the rules number the plates from 1, so plate n stands at
// plateCentres[n - 1].
constexpr std::array<Point, PlateVault::plates> plateCentres{{{127, 85}, {280, 85}, {126, 238}, {280, 238}}};
constexpr std::array<Point, PlateVault::plates> pegCentres{{{145, 66}, {260, 66}, {145, 219}, {260, 219}}};

struct KeyLook {
    std::string_view picture;
    Size size;
    Point home;
    Millis owlDelay, owlTime;  // the owl's slide into the slot
};
constexpr std::array<KeyLook, PlateVault::keys> keyLooks{{
    {"images/chapter2/2-49_key-yellow.png", {68, 34}, {420, 130}, 800, 300},
    {"images/chapter2/2-49_key-green.png", {66, 42}, {420, 230}, 600, 500},
    {"images/chapter2/2-49_key-red.png", {68, 34}, {420, 180}, 700, 500},
    {"images/chapter2/2-49_key-blue.png", {68, 34}, {420, 90}, 500, 500},
}};
// The order in which the keys are laid down, which is also their order from top to bottom on the
// holder: home y is 90, 130, 180, 230. It is not the order of the Key values, so index the other
// arrays by the Key and not by a position in this list.
constexpr std::array<Key, PlateVault::keys> keyDrawing{PlateVault::blue, PlateVault::yellow, PlateVault::red,
                                                       PlateVault::green};
constexpr double tapDrift = 3;  // a key let go no further than this left of where it was picked up was tapped

struct VaultView {
    explicit VaultView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    PlateVault rules;
    Node vaultKey, vaultPlate, holder, glow;
    std::array<Node, PlateVault::plates> plates, pegs;
    std::array<Node, PlateVault::keys> keys;
    // False until bringOutKeys() runs, and touchKey() refuses every key until then. It stays false
    // when place() finds the puzzle solved.
    bool keysOut = false;
    int moving = 0;  // movements under way: while any runs, plates and keys take no touches
    std::optional<Key> held;
    // Finger position minus key centre at pick-up. A green key at (420, 230) touched at (430, 240)
    // gives (10, 10); with the finger at (400, 250) the key is then asked to go to (390, 240),
    // before the bounds are applied.
    Point heldOffset;
    double heldFromX = 0;
    // Holds the key back while the vault plate still covers it. open() sets it when that plate has
    // faded, place() sets it on a return to a solved vault with the key still inside, and
    // takeVaultKey() clears it.
    bool vaultKeyTakeable = false;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    // Turns the rules' numbering from 1 into the array's from 0; n must be at least 1.
    Node& plate(int n) { return plates[static_cast<std::size_t>(n - 1)]; }

    void place() {
        // Laid down before the vault plate and the four plates so that they cover it.
        vaultKey = puzzle.picture("images/chapter2/2-49_main-key.png", vaultCentre, {72, 40});
        puzzle.onTouch(vaultKey, [this](Phase phase, Point) {
            if (phase == Phase::began) takeVaultKey();
        });
        vaultPlate = puzzle.picture("images/chapter2/2-49_vault-plate.png", vaultCentre, {152, 152});
        for (int n = 1; n <= static_cast<int>(PlateVault::plates); ++n) {
            plate(n) =
                puzzle.picture(fmt::format("images/chapter2/2-49_plate-{}.png", n), plateCentres[n - 1], {158, 158});
            plate(n).setRotation(rules.rotation(n));
            plate(n).onTouch([this, n](Node, const TouchEvent& touch) { return touchPlate(n, touch.position); });
        }
        for (std::size_t n = 0; n < PlateVault::plates; ++n) {
            pegs[n] = puzzle.picture(fmt::format("images/chapter2/2-49_peg-{}.png", n + 1), pegCentres[n], {76, 76});
        }
        holder = puzzle.picture("images/chapter2/2-49_key-mount.png", {420, 160}, {88, 202});
        holder.setAlpha(0.01);
        for (const Key k : keyDrawing) {
            keys[k] = puzzle.picture(keyLooks[k].picture, keyLooks[k].home, keyLooks[k].size);
            keys[k].hide();
            keys[k].onTouch([this, k](Node, const TouchEvent& touch) { return touchKey(k, touch); });
        }
        glow = puzzle.background("images/chapter2/2-49_win-glow.png");
        glow.setAlpha(0.01);

        // A solved vault needs only the butterfly key, and that only while it has not been taken.
        // The early return skips the fitted keys and the playable state, which matter only to an
        // unsolved puzzle.
        if (puzzle.solved()) {
            for (Node node : {vaultPlate, holder}) node.hide();
            // The three arrays can share this list because plates and keys both number four, which
            // makes them one type. The loops work on copies of the nodes, so hiding a copy must
            // hide the picture itself.
            for (const auto& group : {plates, pegs, keys}) {
                for (Node node : group) node.hide();
            }
            vaultKey.setVisible(puzzle.is(keyInVault));
            vaultKeyTakeable = puzzle.is(keyInVault);
            return;
        }
        // The rules learn of each fitted key first, since the angle given to its picture is read
        // back from them.
        for (const Key k : keyDrawing) {
            if (!puzzle.is(keyFitted[k])) continue;
            rules.setFitted(k);
            keys[k].moveTo(PlateVault::slots[k].centre).setRotation(rules.key[k]).show();
        }
        // The angles were first set before the fitted keys were known to the rules, so they are
        // read again here.
        for (int n = 1; n <= static_cast<int>(PlateVault::plates); ++n) plate(n).setRotation(rules.rotation(n));
        puzzle.setPlayable(puzzle.is(keyThingsUsed));
        if (puzzle.is(keyThingsUsed)) bringOutKeys();
    }

    void begin() { ++moving; }
    // The guard keeps the count from going below zero. At -1 the next begin() would only bring it
    // to 0, and touches would be taken in the middle of a movement.
    void end() {
        if (moving > 0) --moving;
    }

    // Plates do not keep the touches they do not act on, so one beneath a locked plate gets them; the back arrow
    // lies above them all.
    bool touchPlate(int n, Point at) {
        if (moving > 0 || puzzle.backArea().contains(at)) return false;
        // Neither branch returns: using the key things, or being refused for another item, still
        // goes on to try turning the touched plate.
        if (puzzle.holding(keyThings)) {
            puzzle.take(keyThings);
            puzzle.set(keyThingsUsed, 1);
            puzzle.done({2, 49, "use key things"});
            bringOutKeys();
        } else if (!puzzle.emptyHanded()) {
            puzzle.refuse();
        }
        // Read before turnPlate() changes it, so the picture always turns one step onward from
        // where it stands. When it arrives, the angle held by the rules is put on it.
        const int from = rules.rotation(n);
        if (!rules.turnPlate(n)) return false;
        begin();
        animator().animate(plate(n), {.time = 300, .rotation = from + PlateVault::plateStep, .onComplete = [this, n] {
                                          plate(n).setRotation(rules.rotation(n));
                                          end();
                                      }});
        return true;
    }

    // Reached from touchPlate() when the key things are used, and from place() on later visits.
    // Keys already in their slots are left alone.
    void bringOutKeys() {
        keysOut = true;
        puzzle.setPlayable(true);
        begin();
        animator().animate(holder, {.time = 300, .alpha = 1.0});
        for (const Key k : keyDrawing) {
            if (rules.fitted[k]) continue;
            keys[k].setAlpha(0.01).show();
            animator().animate(keys[k], {.time = 300, .delay = 200, .alpha = 1.0});
        }
        // One begin() covers the holder and all the keys. The keys start after 200 and fade for
        // 300, so the count is given back at 500, when the last of them is fully there.
        puzzle.after(500, [this] { end(); });
    }

    bool touchKey(Key k, const TouchEvent& touch) {
        const Point finger = touch.position;
        switch (touch.phase) {
            case Phase::began: {
                // Refuses while anything moves, before the keys are out, for a key locked in its
                // slot, and for a second key while one is held.
                if (moving > 0 || !keysOut || rules.fitted[k] || held) return false;
                // The drag itself counts as a movement, so plates and other keys stay still until
                // letGo() gives this count back.
                begin();
                held = k;
                puzzle.world().shell.engine.input.setFocus(keys[k], touch.finger);
                keys[k].toFront();
                const Point centre = keys[k].position();
                heldOffset = {finger.x - centre.x, finger.y - centre.y};
                heldFromX = finger.x;
                return true;
            }
            case Phase::moved:
                // An empty held never equals k, so events for a key that was not picked up fall
                // through here.
                if (held != k) return false;
                keys[k].moveTo(Drag::bounded({finger.x - heldOffset.x, finger.y - heldOffset.y}));
                return true;
            case Phase::ended:
            case Phase::cancelled:
                if (held != k) return false;
                letGo(k, finger);
                return true;
        }
        return false;
    }

    // A key let go fits or goes home; a tap turns it on the holder. The puzzle is still again once both have ended.
    void letGo(Key k, Point finger) {
        held.reset();
        puzzle.world().shell.engine.input.releaseFocus(1);
        // The fit is judged by where the key's centre lies, not by where the finger is.
        const bool fits = rules.fit(k, keys[k].position());
        if (fits) {
            // Stored at once, so a key fitted now is in its slot on the next visit even if the
            // puzzle is left unsolved.
            puzzle.set(keyFitted[k], 1);
            slide(k, PlateVault::slots[k].centre);
            if (rules.open()) puzzle.win(600);
        } else {
            // Only the sideways distance counts. Picked up at x 430, a key let go at 427 or
            // further right turns, while one let go at 426 only slides home.
            if (finger.x >= heldFromX - tapDrift) turnKey(k);
            slide(k, keyLooks[k].home);
        }
        // Gives back the count taken at pick-up, and comes last so that the count cannot touch
        // zero in between. A tap goes from 1 to 2 with the turn, to 3 with the slide, to 2 here,
        // and to 0 when both have ended.
        end();
    }

    void slide(Key k, Point to) {
        begin();
        animator().animate(keys[k], {.time = 300, .x = to.x, .y = to.y, .onComplete = [this] { end(); }});
    }

    void turnKey(Key k) {
        // Taken before the rules turn the key, for the same reason as in touchPlate().
        const int from = rules.key[k];
        rules.turnKey(k);
        begin();
        animator().animate(keys[k], {.time = 300, .rotation = from + PlateVault::keyStep, .onComplete = [this, k] {
                                         keys[k].setRotation(rules.key[k]);
                                         end();
                                     }});
    }

    void drop() {
        held.reset();
        for (Node key : keys) animator().cancelFor(key);
        for (Node p : plates) animator().cancelFor(p);
    }

    // The owl turns the plates upright and slides each key into its slot, turning it on the way.
    void solveForTheOwl(std::function<void()> done) {
        // All four are fitted in the rules before anything moves, because the slides below read
        // each key's final angle from there.
        for (const Key k : keyDrawing) rules.setFitted(k);
        holder.setAlpha(1);
        // The plates are upright at 500, just when the blue key, the first to go, starts its
        // slide.
        for (Node p : plates) animator().animate(p, {.time = 500, .rotation = 0.0});
        for (const Key k : keyDrawing) {
            const Point to = PlateVault::slots[k].centre;
            // Yellow starts last, at 800, and lands at 1100, but red starts at 700 and lands at
            // 1200. The further wait of 300 puts done at 1400, after both. Check this sum when
            // changing a delay or time in keyLooks.
            const bool last = k == PlateVault::yellow;
            keys[k].show();
            animator().animate(
                keys[k],
                {.time = keyLooks[k].owlTime,
                 .delay = keyLooks[k].owlDelay,
                 .x = to.x,
                 .y = to.y,
                 .rotation = static_cast<double>(rules.key[k]),
                 .alpha = 1.0,
                 .onComplete = last ? std::function<void()>{[this, done] { puzzle.after(300, done); }} : nullptr});
        }
    }

    // The glow flares, the keys and pegs fade, the plates spin into the middle and vanish, and the vault plate
    // fades from over the key.
    void open() {
        // The steps follow one another by their delays: the glow rises until 600 and falls until
        // 1200 while keys and pegs fade, the plates reach the middle at 1600 and are hidden at
        // 2000, and the vault plate is gone at 2200.
        animator().animate(glow, {.time = 600, .alpha = 1.0});
        animator().animate(glow, {.time = 600, .delay = 600, .alpha = 0.01});
        for (Node node : {holder, pegs[0], pegs[1], pegs[2], pegs[3], keys[0], keys[1], keys[2], keys[3]}) {
            animator().animate(node, {.time = 600, .delay = 600, .alpha = 0.01});
        }
        for (int n = 1; n <= static_cast<int>(PlateVault::plates); ++n) {
            // The two plates on the left turn one way and the two on the right the other.
            const double spin = n == 1 || n == 3 ? 720 : -720;
            animator().animate(plate(n),
                               {.time = 1000, .delay = 600, .x = vaultCentre.x, .y = vaultCentre.y, .rotation = spin});
            // Gone, it no longer lies over the vault key.
            animator().animate(plate(n), {.time = 400,
                                          .delay = 1600,
                                          .width = 1.0,
                                          .height = 1.0,
                                          .rotation = 720.0,
                                          .alpha = 0.01,
                                          .onComplete = [this, n] { plate(n).hide(); }});
        }
        // The key can be taken only from 2200 on, when the plates over it have been hidden too.
        animator().animate(
            vaultPlate, {.time = 300, .delay = 1900, .alpha = 0.01, .onComplete = [this] { vaultKeyTakeable = true; }});
    }

    void takeVaultKey() {
        // Both tests are needed: the first refuses touches while the key is covered, the second
        // once it has been taken.
        if (!vaultKeyTakeable || !puzzle.is(keyInVault)) return;
        vaultKeyTakeable = false;
        puzzle.done({2, 49, "get key"});
        // The study reads this flag as well: with it cleared, the vault there shows empty and no
        // longer leads here.
        puzzle.set(keyInVault, 0);
        puzzle.give("turquoise butterfly key");
        // The picture grows to twice its size, from 72 by 40 to 144 by 80, as it fades.
        animator().animate(vaultKey, {.time = 600, .delay = 300, .width = 144.0, .height = 80.0, .alpha = 0.01});
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({keyInVault, keyThingsUsed});
    for (const Flag& fitted : keyFitted) puzzle.owns({fitted});
    puzzle.background("images/chapter2/2-49_background.jpg");
    // The callbacks below and those made in place() hold a reference or pointer to this view, so
    // it must stay at one address for as long as they can be called. A local variable here would
    // be gone when build() returns.
    VaultView& view = puzzle.keep<VaultView>(puzzle);
    view.place();
    puzzle.shows([&view] { view.open(); });
    puzzle.onStop([&view] { view.drop(); });
    puzzle.onSolve([&view](std::function<void()> done) { view.solveForTheOwl(std::move(done)); });
    // The step names must be spelled as in the puzzle.done() calls of touchPlate() and
    // takeVaultKey(). The point (260, 120) lies on the upper right plate, where a touch uses the
    // key things, and (200, 160) on the butterfly key.
    puzzle.hints({
        {scenesBut(49), Point{35, 280}},
        {step(49, "use key things"), Point{260, 120}, withBackpack},
        {step(49, "get key"), Point{200, 160}},
    });
}

const PuzzleScene scene{"2.2-49", vault, build};

}  // namespace
}  // namespace peakhaven
