/*
 * Carries out the commands of play scripts: they touch the game as a player would, set up its
 * saved state, check what it shows or holds, and write out pictures and lists. findCommand matches
 * the first words of a line to a row of commandTable, whose handler then gets a Call with the
 * remaining words, the runner and the script's place. A handler returns nullopt when it succeeded,
 * or a Failure worded as what was wanted and, after "found", what was there. Handlers index their
 * words without checking how many there are, so the counts in the table must be enforced before
 * the call. Places noted by one command stay with the runner for later ones.
 */
#include "play/commands.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "overlay/world.h"
#include "play/drawing.h"
#include "play/hold.h"
#include "play/look.h"
#include "play/monkey.h"
#include "shell/registry.h"

namespace peakhaven::play {

namespace {

// Keeps a script that includes itself from recursing without end: a script at depth 31 may still
// include one, a script at depth 32 may not.
constexpr int deepestInclude = 32;
constexpr double leastDrawnAlpha = 0.01;  // what is this clear is not drawn
constexpr double mostFingers = 10;
// Below 2,147,483,647, so the cast to long in the monkey command fits even where long has 32 bits.
constexpr double mostMonkeyActions = 1e9;

// A number where the word is one and stands without quotes.
std::optional<double> numberOf(const Word& word) {
    // Quotes make a word text whatever it spells, so a script can tell 7 from "7".
    if (word.quoted || word.text.empty()) return std::nullopt;
    double value = 0;
    const char* end = word.text.data() + word.text.size();
    const auto [stop, error] = std::from_chars(word.text.data(), end, value);
    // The whole word must be used up, so 12px is no number. from_chars also reads inf and nan,
    // which the finite test turns away before they reach coordinates or times.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A parsed number or the reason there is none. `value` has a meaning only while `failed` is empty,
// so callers test `failed` first.
struct Number {
    double value = 0;
    Outcome failed;
};

// `what` names the argument in the message. A quoted word is shown with its quotes, since they are
// the reason why "12" is refused as a number.
Number readNumber(const Word& word, std::string_view what) {
    if (auto value = numberOf(word)) return {*value, std::nullopt};
    return {0, Failure{fmt::format("a number for {}, found {}", what, word.quoted ? quote(word.text) : word.text)}};
}

// Both bounds are allowed values. A word that is no number keeps the message of readNumber. With
// bounds 1 and 10, 2.5 is refused because its floor is 2, and 11 because it is above the most; 1e1
// passes as 10.
Number readWhole(const Word& word, std::string_view what, double least, double most) {
    Number number = readNumber(word, what);
    if (!number.failed && (number.value != std::floor(number.value) || number.value < least || number.value > most)) {
        number.failed =
            Failure{fmt::format("a whole number from {} to {} for {}, found {}", least, most, what, word.text)};
    }
    return number;
}

// A point or the reason there is none; as with Number, `point` counts only while `failed` is
// empty.
struct Position {
    Point point;
    Outcome failed;
};

// Reads the words at `first` and `first + 1`, which must both exist. X is read before Y, so when
// both are wrong the message speaks of X.
Position readPoint(const std::vector<Word>& args, std::size_t first) {
    const Number x = readNumber(args[first], "X");
    if (x.failed) return {{}, x.failed};
    const Number y = readNumber(args[first + 1], "Y");
    if (y.failed) return {{}, y.failed};
    return {{x.value, y.value}, std::nullopt};
}

// Joins the quoted names with commas for a failure message. An empty list gives an empty string,
// which is why expectRow, expectText and others word the empty case themselves.
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += ", ";
        out += quote(name);
    }
    return out;
}

// Copies the names in the order the saves give their rows, with repeated names kept.
std::vector<std::string> rowNames(Game& game, Table table) {
    std::vector<std::string> names;
    for (const Row& row : game.saves().rows(table)) names.push_back(row.name);
    return names;
}

// Text appears in quotes and other values without, so a failure shows when a key holds the text
// "1" instead of the number 1.
std::string describe(const std::optional<Value>& value) {
    if (!value) return "absent";
    if (const auto* text = std::get_if<std::string>(&*value)) return quote(*text);
    return formatValue(*value);
}

bool sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return std::abs(*x - y) <= 1e-9 * std::max({1.0, std::abs(*x), std::abs(y)});
    }
    return a == b;
}

// ---- What a player does

Outcome phaseOf(const Call& call, Phase phase) {
    // Shared by down, move, up and cancel, which differ only in the phase they pass. All words are
    // read before the touch is sent, so a wrong word leaves the game untouched.
    const Position at = readPoint(call.args, 0);
    if (at.failed) return at.failed;
    // Without a third word the touch belongs to finger 1, so a script with one finger need not
    // number it.
    int finger = 1;
    if (call.args.size() > 2) {
        const Number n = readWhole(call.args[2], "the finger", 1, mostFingers);
        if (n.failed) return n.failed;
        finger = static_cast<int>(n.value);
    }
    call.runner.touch(phase, finger, at.point);
    return std::nullopt;
}

Outcome tap(const Call& call) {
    const Position at = readPoint(call.args, 0);
    if (at.failed) return at.failed;
    call.runner.tap(at.point);
    return std::nullopt;
}

// Taps the centre of the topmost picture of that path that is shown, as a player who sees it would.
Outcome tapImage(const Call& call) {
    const std::string& path = call.args[0].text;
    Display& display = call.runner.game().engine().display;
    std::optional<Point> centre;
    // A later match overwrites an earlier one, so the last picture walked wins; that is what makes
    // the result the topmost. Hidden copies and those at alpha 0.01 or less are passed over.
    display.walk([&](const NodeData& node, int) {
        if (node.kind != NodeKind::image || node.path != path) return;
        const Node handle{&display, node.self};
        if (handle.shownOnScreen() && handle.screenAlpha() > leastDrawnAlpha) centre = screenBox(display, node).centre;
    });
    if (!centre) return Failure{fmt::format("a shown picture {} to tap, found none", quote(path))};
    // The tap waits until the walk is over, so nothing it sets off can alter the tree in mid-walk.
    call.runner.tap(*centre);
    return std::nullopt;
}

// Taps two shown pictures of one path that begins with the prefix, as a player taps the alike pair among the
// others. Both taps come before the first one's answer is drawn, so neither finds the other grown over it.
Outcome tapPair(const Call& call) {
    const std::string& prefix = call.args[0].text;
    Display& display = call.runner.game().engine().display;
    // Groups the centres by full path. The map is sorted, so when several paths have a pair, the
    // first path in alphabetical order is taken, whatever the order on the stage.
    std::map<std::string, std::vector<Point>> shown;
    display.walk([&](const NodeData& node, int) {
        if (node.kind != NodeKind::image || !node.path.starts_with(prefix)) return;
        const Node handle{&display, node.self};
        if (handle.shownOnScreen() && handle.screenAlpha() > leastDrawnAlpha) {
            shown[node.path].push_back(screenBox(display, node).centre);
        }
    });
    // Two or more are enough: of three alike pictures, the first two walked are tapped.
    const auto pair = std::ranges::find_if(shown, [](const auto& entry) { return entry.second.size() >= 2; });
    if (pair == shown.end()) {
        return Failure{fmt::format("two alike shown pictures {}... to tap, found none", quote(prefix))};
    }
    call.runner.tap(pair->second[0]);
    call.runner.tap(pair->second[1]);
    return std::nullopt;
}

// Notes the centre of the topmost shown picture whose path begins with the prefix, as a player remembers what lit
// up, to tap it later.
Outcome noteImage(const Call& call) {
    const std::string& prefix = call.args[0].text;
    Display& display = call.runner.game().engine().display;
    std::optional<Point> centre;
    display.walk([&](const NodeData& node, int) {
        if (node.kind != NodeKind::image || !node.path.starts_with(prefix)) return;
        const Node handle{&display, node.self};
        if (handle.shownOnScreen() && handle.screenAlpha() > leastDrawnAlpha) centre = screenBox(display, node).centre;
    });
    if (!centre) return Failure{fmt::format("a shown picture {}... to note, found none", quote(prefix))};
    // Appended, so repeated calls build up a sequence. A picture noted twice is in the list twice
    // and will be tapped twice.
    call.runner.notes().push_back(*centre);
    return std::nullopt;
}

// Taps the noted places in the order they were noted, a frame apart, and forgets them.
Outcome tapNotes(const Call& call) {
    // A reference to the runner's own list, so clearing it below forgets the places for later
    // commands too.
    std::vector<Point>& notes = call.runner.notes();
    if (notes.empty()) return Failure{"noted places to tap, found none"};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The step comes between taps, not before the first or after the last: three notes give
        // tap, step, tap, step, tap.
        if (i > 0) call.runner.step();
        call.runner.tap(notes[i]);
    }
    notes.clear();
    return std::nullopt;
}

// Taps the centre of the first picture under the prefix, shown or not, that stands at none of the noted places, as
// a player who answers wrong on purpose; and forgets the notes.
Outcome tapUnnoted(const Call& call) {
    const std::string& prefix = call.args[0].text;
    Display& display = call.runner.game().engine().display;
    std::vector<Point>& notes = call.runner.notes();
    std::optional<Point> centre;
    display.walk([&](const NodeData& node, int) {
        // Testing `centre` first makes the first match stick, the reverse of tapImage, where the
        // last one wins.
        if (centre || node.kind != NodeKind::image || !node.path.starts_with(prefix)) return;
        const Point at = screenBox(display, node).centre;
        // Exact comparison works because noteImage took its centres from screenBox as well. A
        // picture that has moved since it was noted no longer matches and counts as unnoted. With
        // no notes at all, the first picture under the prefix is taken.
        if (std::ranges::none_of(notes, [at](Point p) { return p.x == at.x && p.y == at.y; })) centre = at;
    });
    if (!centre) return Failure{fmt::format("a picture {}... away from the noted places, found none", quote(prefix))};
    // Reached only when a picture was found; after a failure the notes are still there.
    notes.clear();
    call.runner.tap(*centre);
    return std::nullopt;
}

Outcome down(const Call& call) { return phaseOf(call, Phase::began); }
Outcome move(const Call& call) { return phaseOf(call, Phase::moved); }
Outcome up(const Call& call) { return phaseOf(call, Phase::ended); }
Outcome cancel(const Call& call) { return phaseOf(call, Phase::cancelled); }

Outcome drag(const Call& call) {
    // Both ends are read before anything is sent, so a mistake in the second point does not leave
    // a finger half way.
    const Position from = readPoint(call.args, 0);
    if (from.failed) return from.failed;
    const Position to = readPoint(call.args, 2);
    if (to.failed) return to.failed;
    call.runner.drag(from.point, to.point);
    return std::nullopt;
}

Outcome type(const Call& call) {
    Alerts& alerts = call.runner.game().platform().alerts;
    // Typing needs an open field; without one the command fails instead of losing the text
    // silently.
    if (!alerts.fieldOpen()) {
        return Failure{fmt::format("a text field with the keyboard for {}, found none", quote(call.args[0].text))};
    }
    // A line break is the Return key, which submits what was typed.
    std::string_view text = call.args[0].text;
    // The field is tested again in each round because submitting may close it. For "owl" followed
    // by a line break, the loop types owl, submits and drops four characters; the text is then
    // empty and nothing more is typed.
    for (auto brk = text.find('\n'); brk != std::string_view::npos && alerts.fieldOpen(); brk = text.find('\n')) {
        alerts.type(text.substr(0, brk));
        alerts.submit();
        text.remove_prefix(brk + 1);
    }
    if (!text.empty()) alerts.type(text);
    return std::nullopt;
}

Outcome answer(const Call& call) {
    Alerts& alerts = call.runner.game().platform().alerts;
    const std::string& button = call.args[0].text;
    // When the button could not be answered, the message tells two cases apart: no alert at all,
    // or an open alert, whose title and buttons are then listed.
    if (alerts.answer(button)) return std::nullopt;
    const auto open = alerts.current();
    if (!open) return Failure{fmt::format("an alert with the button {}, found no alert", quote(button))};
    return Failure{fmt::format("an alert with the button {}, found {} with {}", quote(button), quote(open->title),
                               listed(open->buttons))};
}

Outcome wait(const Call& call) {
    const Number ms = readNumber(call.args[0], "MS");
    if (ms.failed) return ms.failed;
    constexpr double longestWait = 1e10;  // some four months of play
    if (ms.value < 0 || ms.value > longestWait) {
        return Failure{fmt::format("a time from 0 to {} ms, found {}", longestWait, call.args[0].text)};
    }
    // Rounded up, so the wait is not shorter than asked: 16.2 ms becomes 17. The range was checked
    // above, before the cast to Millis.
    call.runner.runUntil(call.runner.now() + static_cast<Millis>(std::ceil(ms.value)));
    return std::nullopt;
}

Outcome suspend(const Call& call) {
    call.runner.game().suspend();
    return std::nullopt;
}

Outcome resume(const Call& call) {
    call.runner.game().resume();
    return std::nullopt;
}

Outcome restart(const Call& call) {
    call.runner.drop();
    // A launch that fails gives an error, and its message becomes the failure of this command.
    if (auto error = call.runner.launch()) {
        return Failure{fmt::format("the game launched again, found: {}", error->message)};
    }
    return std::nullopt;
}

Outcome monkey(const Call& call) {
    // Range and wholeness are checked here, so the casts below lose nothing: a double holds each
    // whole number up to the largest 32-bit unsigned exactly.
    const Number seed = readWhole(call.args[0], "SEED", 0, std::numeric_limits<unsigned>::max());
    if (seed.failed) return seed.failed;
    const Number count = readWhole(call.args[1], "COUNT", 0, mostMonkeyActions);
    if (count.failed) return count.failed;
    return play::monkey(call.runner, static_cast<unsigned>(seed.value), static_cast<long>(count.value));
}

// ---- Fixtures

Outcome set(const Call& call) {
    const Word& value = call.args[1];
    Game& game = call.runner.game();
    // `set Pot 1` stores the number 1, `set Pot "1"` the text. expectKey reads its word by the
    // same rule, so a value set this way is found again when the check is written the same way.
    if (auto number = numberOf(value)) {
        game.shell().myData.set(call.args[0].text, Value{*number});
    } else {
        game.shell().myData.set(call.args[0].text, Value{value.text});
    }
    // Committed here, so the fixture does not depend on a later save by the game.
    game.saves().commit();
    return std::nullopt;
}

Outcome give(const Call& call) {
    Game& game = call.runner.game();
    // Put straight into the backpack's table, with no look at whether the item is already there.
    game.saves().insert(Table::pockets, call.args[0].text);
    game.saves().commit();
    return std::nullopt;
}

// The settings file of the data folder, with one value changed; the game reads it when it is next launched.
Outcome setting(const Call& call) {
    // The path comes from the runner's setup, the place where the game's data folder is named.
    const std::filesystem::path file = call.runner.setup().dataFolder / "settings.toml";
    toml::table table;
    try {
        // The file must already exist and be valid TOML; parse_file throws for a missing one too,
        // and the command then changes nothing.
        table = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        return Failure{fmt::format("a settings file to change in {}, found: {}", file.string(), error.description())};
    }
    // The value goes in as a TOML string even when it looks like a number. The key is taken whole
    // at the top level, so a dot in it does not lead into a nested table.
    table.insert_or_assign(call.args[0].text, call.args[1].text);
    std::ofstream out{file};
    // The file is written anew from the parsed table: the other settings stay, but TOML comments
    // do not survive the parse.
    out << table << '\n';
    if (!out) return Failure{fmt::format("the settings file {} written, found it could not be", file.string())};
    return std::nullopt;
}

Outcome gotoScene(const Call& call) {
    Game& game = call.runner.game();
    // Uses the game's own transition speed, so the change takes as long as the game has it set.
    const Transition crossFade{TransitionKind::crossFade, game.shell().globals.transitionSpeed};
    game.engine().scenes.gotoScene(call.args[0].text, crossFade);
    game.saves().commit();
    // The commit comes before settling, and the outcome of settling is the outcome of the command.
    return call.runner.settle();
}

// ---- Checks

Outcome expectScene(const Call& call) {
    const std::string& current = call.runner.game().engine().scenes.current();
    if (current == call.args[0].text) return std::nullopt;
    // An empty name means that no scene is current, which the message gives as "none".
    return Failure{fmt::format("scene {}, found {}", call.args[0].text, current.empty() ? "none" : current)};
}

Outcome expectKey(const Call& call) {
    const std::string& key = call.args[0].text;
    const Word& wanted = call.args[1];
    const std::optional<Value> actual = call.runner.game().shell().myData.get(key);
    // The bare word absent asks that the key be missing; "absent" in quotes asks for that text as
    // its value.
    const bool absent = !wanted.quoted && wanted.text == "absent";
    bool held = false;
    if (absent) {
        held = !actual;
    } else if (actual) {
        const auto number = numberOf(wanted);
        // A bare number is compared as a number and other words as text. With the number 1 stored,
        // `expect key Pot 1` holds and `expect key Pot "1"` fails, because sameValue wants equal
        // types. A missing key does not get here and leaves `held` false.
        held = sameValue(*actual, number ? Value{*number} : Value{wanted.text});
    }
    if (held) return std::nullopt;
    return Failure{
        fmt::format("key {} {}, found {}", key, wanted.quoted ? quote(wanted.text) : wanted.text, describe(actual))};
}

// One check for both tables and both directions; `present` says whether the name should be there.
Outcome expectRow(const Call& call, Table table, bool present) {
    const std::string& name = call.args[0].text;
    const std::vector<std::string> names = rowNames(call.runner.game(), table);
    // Comparing the search result with `present` covers all four cases: found and wanted, or
    // missing and unwanted, passes; the other two fail.
    if ((std::ranges::find(names, name) != names.end()) == present) return std::nullopt;
    const std::string_view where = table == Table::pockets ? "the backpack" : "the notepad";
    // A failure with `present` false means the name was found, so this case is settled first; the
    // two below deal with a name that is missing.
    if (!present) return Failure{fmt::format("no {} in {}, found it", quote(name), where)};
    if (names.empty()) return Failure{fmt::format("{} in {}, found it empty", quote(name), where)};
    return Failure{fmt::format("{} in {}, found {}", quote(name), where, listed(names))};
}

Outcome expectHas(const Call& call) { return expectRow(call, Table::pockets, true); }
Outcome expectLacks(const Call& call) { return expectRow(call, Table::pockets, false); }
Outcome expectClue(const Call& call) { return expectRow(call, Table::clues, true); }

Outcome hold(const Call& call) { return holdItem(call.runner, call.args[0].text); }

Outcome expectInfo(const Call& call) {
    const std::string& wanted = call.args[0].text;
    const std::string line = infoLine(call.runner.game().world());
    // The whole line must match, so an empty quoted text checks that the line is empty.
    if (line == wanted) return std::nullopt;
    return Failure{fmt::format("info {}, found {}", quote(wanted), line.empty() ? "the line empty" : quote(line))};
}

Outcome expectHint(const Call& call) {
    const Position at = readPoint(call.args, 0);
    if (at.failed) return at.failed;
    Game& game = call.runner.game();
    const Node circle = game.world().owl.hintCircle;
    const NodeData* data = circle.data();
    // `data` is null when the circle has no node behind it. It has to be tested before screenBox
    // dereferences it; such a circle is reported as hidden.
    if (data == nullptr || !circle.shownOnScreen()) {
        return Failure{fmt::format("the hint circle at {} {}, found it hidden", call.args[0].text, call.args[1].text)};
    }
    const Point centre = screenBox(game.engine().display, *data).centre;
    constexpr double nearEnough = 0.5;
    // Measured as a straight distance, not for X and Y apart. For 100 100, a circle at 100.3 100.3
    // is 0.42 away and passes; one at 100.4 100.4 is 0.57 away and fails.
    if (std::hypot(centre.x - at.point.x, centre.y - at.point.y) > nearEnough) {
        return Failure{fmt::format("the hint circle at {} {}, found it at {} {}", call.args[0].text, call.args[1].text,
                                   compact(centre.x), compact(centre.y))};
    }
    // The short form makes no claim about the backpack's circle, so it passes whether that one is
    // shown or not.
    if (call.args.size() < 3) return std::nullopt;
    // "bag": with the second circle over the backpack; "alone": without it.
    const std::string& bag = call.args[2].text;
    // Checked after the position, so a misspelt third word is reported once the circle stands
    // where it should.
    if (bag != "bag" && bag != "alone") return Failure{fmt::format("bag, alone or nothing after Y, found {}", bag)};
    const bool shown = game.world().owl.hintBagCircle.shownOnScreen();
    // Passes when the circle is shown and "bag" was given, or hidden and "alone" was given.
    if (shown == (bag == "bag")) return std::nullopt;
    return Failure{fmt::format("the hint circle at {} {} {}, found the backpack's circle {}", call.args[0].text,
                               call.args[1].text, bag, shown ? "shown" : "hidden")};
}

Outcome expectOwl(const Call& call) {
    const std::string mode = owlMode(call.runner.game().world());
    if (mode == call.args[0].text) return std::nullopt;
    return Failure{fmt::format("owl {}, found {}", call.args[0].text, mode)};
}

// Drawn at all: shown, and clearer than the least alpha that is drawn.

Outcome expectText(const Call& call) {
    const std::string& wanted = call.args[0].text;
    Display& display = call.runner.game().engine().display;
    // Gathered for the failure message alone; `found` decides the result.
    std::vector<std::string> seen;
    bool found = false;
    display.walk([&](const NodeData& node, int) {
        if (node.kind != NodeKind::text) return;
        const Node handle{&display, node.self};
        if (!handle.shownOnScreen() || handle.screenAlpha() <= leastDrawnAlpha) return;
        // The whole text must be equal. A text that is hidden or too clear has already been passed
        // over, so a match here is one that is drawn.
        if (node.text == wanted) found = true;
        // Outlined texts stand in several copies: each is named once.
        if (!node.text.empty() && std::ranges::find(seen, node.text) == seen.end()) seen.push_back(node.text);
    });
    if (found) return std::nullopt;
    if (seen.empty()) return Failure{fmt::format("text {} on screen, found no text", quote(wanted))};
    return Failure{fmt::format("text {} on screen, found {}", quote(wanted), listed(seen))};
}

// Shown: an image of that path, shown on screen, at an alpha above one half.
Outcome expectPicture(const Call& call, bool shown) {
    const std::string& path = call.args[0].text;
    Display& display = call.runner.game().engine().display;
    bool visible = false;
    // What the failure message will say of the picture; it stays so when the walk meets no image
    // of that path.
    std::string state = "no such picture";
    display.walk([&](const NodeData& node, int) {
        // Once a shown copy is found the rest are skipped, so a hidden copy later in the walk
        // cannot overwrite it. If none is shown, `state` describes the last copy walked.
        if (node.kind != NodeKind::image || node.path != path || visible) return;
        const Node handle{&display, node.self};
        const double alpha = handle.screenAlpha();
        // Stricter than the 0.01 that tapImage asks for: a picture at alpha 0.3 can be tapped, yet
        // counts as hidden here. Exactly 0.5 is hidden as well.
        if (handle.shownOnScreen() && alpha > 0.5) {
            visible = true;
            state = fmt::format("it shown at alpha {}", compact(alpha));
        } else {
            state = handle.shownOnScreen() ? fmt::format("it at alpha {}", compact(alpha)) : "it hidden";
        }
    });
    // Hidden also holds when no such picture is on the stage, so a misspelt path passes `expect
    // hidden`.
    if (visible == shown) return std::nullopt;
    return Failure{fmt::format("{} {}, found {}", quote(path), shown ? "shown" : "hidden", state)};
}

// Every picture on the stage whose path begins with the prefix, shown or hidden, is in the assets at its design
// size and at twice that ("name@2x.png").
Outcome expectPictures(const Call& call) {
    const std::string& prefix = call.args[0].text;
    Game& game = call.runner.game();
    // A set, because several nodes may show the same picture; each path is checked and counted
    // once.
    std::set<std::string> wanted;
    game.engine().display.walk([&](const NodeData& node, int) {
        if (node.kind == NodeKind::image && node.path.starts_with(prefix)) wanted.insert(node.path);
    });
    // A prefix that matches nothing fails, so a mistyped one cannot pass for want of pictures to
    // check.
    if (wanted.empty()) return Failure{fmt::format("pictures under {}, found none on the stage", quote(prefix))};
    std::vector<std::string> missing;
    for (const std::string& path : wanted) {
        const auto dot = path.rfind('.');
        const std::string doubled =
            dot == std::string::npos ? path + "@2x" : path.substr(0, dot) + "@2x" + path.substr(dot);
        for (const std::string& name : {path, doubled}) {
            if (!game.engine().assets.exists(name)) missing.push_back(name);
        }
    }
    if (missing.empty()) return std::nullopt;
    std::string list;
    for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + quote(name);
    // The total is in files, two for a picture: with 3 paths and one double missing, it reads 1 of
    // 6.
    return Failure{fmt::format("every picture under {} baked, found {} of {} missing: {}", quote(prefix),
                               missing.size(), 2 * wanted.size(), list)};
}

Outcome expectShown(const Call& call) { return expectPicture(call, true); }
Outcome expectHidden(const Call& call) { return expectPicture(call, false); }

Outcome expectSound(const Call& call) {
    const std::string& path = call.args[0].text;
    // Counts from the start of the last touch, so a sound left over from an earlier tap does not
    // satisfy the check, while one that follows after some waiting does.
    if (call.runner.game().engine().audio.playedSince(path, call.runner.lastTouchBegan())) return std::nullopt;
    return Failure{fmt::format("sound {} since the last touch began at {} ms, found it not played", quote(path),
                               call.runner.lastTouchBegan())};
}

Outcome expectMusic(const Call& call) {
    const std::string& path = call.args[0].text;
    const std::string& playing = call.runner.game().engine().audio.streamPlaying();
    if (playing == path) return std::nullopt;
    // An empty path from the audio means that no stream is playing.
    return Failure{fmt::format("music {}, found {}", quote(path), playing.empty() ? "none" : quote(playing))};
}

// The track the game asks for, "menu" or "chapter3", whether or not its file is there to play.
Outcome expectTrack(const Call& call) {
    const std::string& asked = call.runner.game().shell().music.MusicNowPlaying;
    if (asked == call.args[0].text) return std::nullopt;
    return Failure{fmt::format("track {}, found {}", call.args[0].text, asked)};
}

Outcome expectEvent(const Call& call) {
    const std::string& id = call.args[0].text;
    const std::vector<std::string>& sent = call.runner.game().platform().analytics.sentSinceLaunch();
    // The id must match in full, unlike the prefix that expectOpened takes.
    if (std::ranges::find(sent, id) != sent.end()) return std::nullopt;
    if (sent.empty()) return Failure{fmt::format("event {} since launch, found none", quote(id))};
    return Failure{fmt::format("event {} since launch, found {}", quote(id), listed(sent))};
}

// An address opened since launch that begins so, or, for `none`, no address opened at all.
Outcome expectOpened(const Call& call) {
    const Word& wanted = call.args[0];
    // Just the recording kind of links keeps a list to look at. With another kind the check fails
    // outright; otherwise `none` would seem to hold with nothing known.
    const auto* links = dynamic_cast<const RecordedLinks*>(&call.runner.game().platform().links);
    if (links == nullptr) return Failure{"the opened addresses recorded, found them handed to the desktop"};
    const std::vector<std::string>& opened = links->opened;
    // Quoted, "none" is an ordinary prefix; bare, it asks that the list be empty.
    if (!wanted.quoted && wanted.text == "none") {
        if (opened.empty()) return std::nullopt;
        return Failure{fmt::format("no address opened since launch, found {}", listed(opened))};
    }
    if (std::ranges::any_of(opened, [&](const std::string& url) { return url.starts_with(wanted.text); })) {
        return std::nullopt;
    }
    if (opened.empty()) return Failure{fmt::format("an address {}... opened since launch, found none", wanted.text)};
    return Failure{fmt::format("an address {}... opened since launch, found {}", wanted.text, listed(opened))};
}

Outcome expectAchievement(const Call& call) {
    const std::string& id = call.args[0].text;
    const GameService& service = call.runner.game().platform().gameService;
    if (service.unlockedSinceLaunch(id)) return std::nullopt;
    // Whether somebody is signed in does not change the result, but it is named because it may
    // explain why nothing was unlocked.
    return Failure{fmt::format("achievement {} unlocked since launch, found it {}", quote(id),
                               service.signedIn() ? "not unlocked" : "not unlocked, nobody signed in")};
}

// ---- Looking

Outcome shot(const Call& call) {
    bool areas = false;
    if (call.args.size() > 1) {
        // The second word is a keyword, so a quoted "areas" is refused like any other word, and no
        // picture is written.
        if (call.args[1].quoted || call.args[1].text != "areas") {
            return Failure{fmt::format("areas or nothing after the file, found {}", call.args[1].text)};
        }
        areas = true;
    }
    return writeShot(call.runner, call.args[0].text, areas);
}

Outcome scenes(const Call& call) {
    std::vector<std::string> names;
    for (const RegisteredScene& scene : registeredScenes()) names.push_back(scene.name);
    // Sorted, so the list does not depend on the order in which scenes were registered.
    std::ranges::sort(names);
    for (const std::string& name : names) call.runner.out() << name << '\n';
    return std::nullopt;
}

Outcome dumpState(const Call& call) {
    dump(call.runner.game(), call.runner.out());
    return std::nullopt;
}

Outcome include(const Call& call) {
    // A relative name is taken from the folder of the including script, an absolute one replaces
    // that folder. The normal form drops "." and ".." by the text of the path, without asking the
    // disk.
    const std::filesystem::path file = (call.place.folder / call.args[0].text).lexically_normal();
    if (call.place.depth >= deepestInclude) {
        return Failure{fmt::format("includes at most {} deep, found {} one deeper", deepestInclude, file.string())};
    }
    // The included script gets its own folder, so its includes are found from there, and a depth
    // one higher, which the limit above counts.
    const Place start{file.string(), file.parent_path(), 0, call.place.depth + 1};
    switch (call.runner.runFile(file, start)) {
        case Status::held:
            return std::nullopt;
        case Status::failed:
            // The failure happened inside the included script, so it is passed up marked as told
            // and without a text of its own.
            return Failure{.told = true};
        case Status::unreadable:
            break;
    }
    // Carries the unreadable status on, so the including script's caller can tell a missing file
    // from a failed check.
    return Failure{fmt::format("a script to include, found no readable file {}", file.string()), Status::unreadable};
}

// The most words that `shot` takes: the file and `areas`.
constexpr std::size_t any = 2;

// A row gives the name, the usage line, the fewest and most words after the name, a flag and the
// handler. The fewest must cover what the handler reads without asking: drag reaches args[3], so
// it has 4. Words beyond that, such as the finger of `down`, are for the handler to test by size.
// Names of two words are written with one space, as findCommand joins them.
constexpr std::array commandTable{
    Command{"tap", "tap X Y", 2, 2, true, tap},
    Command{"tap image", "tap image \"PATH\"", 1, 1, true, tapImage},
    Command{"tap pair", "tap pair \"PREFIX\"", 1, 1, true, tapPair},
    Command{"tap notes", "tap notes", 0, 0, true, tapNotes},
    Command{"tap unnoted", "tap unnoted \"PREFIX\"", 1, 1, true, tapUnnoted},
    Command{"down", "down X Y [N]", 2, 3, true, down},
    Command{"move", "move X Y [N]", 2, 3, true, move},
    Command{"up", "up X Y [N]", 2, 3, true, up},
    Command{"cancel", "cancel X Y [N]", 2, 3, true, cancel},
    Command{"drag", "drag X1 Y1 X2 Y2", 4, 4, true, drag},
    Command{"hold", "hold \"ITEM\"", 1, 1, true, hold},
    Command{"type", "type \"TEXT\"", 1, 1, true, type},
    Command{"answer", "answer \"BUTTON\"", 1, 1, true, answer},
    Command{"wait", "wait MS", 1, 1, true, wait},
    Command{"suspend", "suspend", 0, 0, true, suspend},
    Command{"resume", "resume", 0, 0, true, resume},
    Command{"restart", "restart", 0, 0, true, restart},
    Command{"monkey", "monkey SEED COUNT", 2, 2, false, monkey},

    Command{"set", "set KEY VALUE", 2, 2, false, set},
    Command{"give", "give \"ITEM\"", 1, 1, false, give},
    Command{"goto", "goto SCENE", 1, 1, false, gotoScene},
    Command{"setting", "setting KEY VALUE", 2, 2, false, setting},

    Command{"expect scene", "expect scene NAME", 1, 1, false, expectScene},
    Command{"expect key", "expect key KEY VALUE", 2, 2, false, expectKey},
    Command{"expect has", "expect has \"ITEM\"", 1, 1, false, expectHas},
    Command{"expect lacks", "expect lacks \"ITEM\"", 1, 1, false, expectLacks},
    Command{"expect clue", "expect clue \"CLUE\"", 1, 1, false, expectClue},
    Command{"expect info", "expect info \"TEXT\"", 1, 1, false, expectInfo},
    Command{"expect text", "expect text \"TEXT\"", 1, 1, false, expectText},
    Command{"expect shown", "expect shown \"PATH\"", 1, 1, false, expectShown},
    Command{"expect pictures", "expect pictures \"PREFIX\"", 1, 1, false, expectPictures},
    Command{"expect hidden", "expect hidden \"PATH\"", 1, 1, false, expectHidden},
    Command{"expect hint", "expect hint X Y [bag|alone]", 2, 3, false, expectHint},
    Command{"expect owl", "expect owl MODE", 1, 1, false, expectOwl},
    Command{"expect sound", "expect sound \"PATH\"", 1, 1, false, expectSound},
    Command{"expect music", "expect music \"PATH\"", 1, 1, false, expectMusic},
    Command{"expect track", "expect track NAME", 1, 1, false, expectTrack},
    Command{"expect event", "expect event \"ID\"", 1, 1, false, expectEvent},
    Command{"expect achievement", "expect achievement \"ID\"", 1, 1, false, expectAchievement},
    Command{"expect opened", "expect opened \"PREFIX\"", 1, 1, false, expectOpened},

    Command{"shot", "shot FILE.png [areas]", 1, any, false, shot},
    Command{"note image", "note image \"PREFIX\"", 1, 1, false, noteImage},
    Command{"scenes", "scenes", 0, 0, false, scenes},
    Command{"dump", "dump", 0, 0, false, dumpState},
    Command{"include", "include FILE", 1, 1, false, include},
};

}  // namespace

// Returns a row of the static table, valid for the whole run, or null when the line names no
// command. `nameWords` tells how many words the name took, so the arguments begin at that index;
// it is of use only when a row is returned. A quoted first word cannot be a name.
const Command* findCommand(const std::vector<Word>& words, std::size_t& nameWords) {
    if (words.empty() || words[0].quoted) return nullptr;
    // A name of two words ("expect key", "tap image") before one of one word ("tap").
    if (words.size() > 1 && !words[1].quoted) {
        // For `tap 10 20` this tries "tap 10", finds no such row, and falls through to "tap"
        // below. For `tap image` with a path it finds the two-word row here; the other order would
        // take "tap" and leave image as an argument.
        const std::string two = words[0].text + ' ' + words[1].text;
        const auto found = std::ranges::find(commandTable, two, &Command::name);
        if (found != commandTable.end()) {
            nameWords = 2;
            return &*found;
        }
    }
    // Bare `expect`, or `expect` with an unknown second word, names no command.
    if (words[0].text == "expect") return nullptr;
    nameWords = 1;
    const auto found = std::ranges::find(commandTable, words[0].text, &Command::name);
    return found != commandTable.end() ? &*found : nullptr;
}

}  // namespace peakhaven::play
