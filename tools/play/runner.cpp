/*
 * Owns one game and its virtual clock and carries out scripts line by line. run reads a line,
 * runLine splits it, finds its command and runs it, and settle then lets a frame and any scene
 * change pass after a player's action. Game time moves on here only through step, so it does not
 * depend on how fast the machine is. launch must succeed before the game is stepped or touched.
 */
#include "play/runner.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "engine/backend.h"
#include "play/commands.h"
#include "play/drawing.h"

namespace peakhaven::play {

namespace {

// A scene change that has not ended after this much game time never will.
constexpr Millis longestSceneChange = 120'000;
// A fixed wall clock: the same seed gives the same dates in every run.
constexpr std::int64_t wallClockBase = 1'700'000'000;

std::string joined(const std::vector<Word>& words) {
    std::string line;
    for (const Word& word : words) {
        if (!line.empty()) line += ' ';
        line += word.quoted ? quote(word.text) : word.text;
    }
    return line;
}

}  // namespace

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out + '"';
}

// The hearing device's callback holds this, so the Runner must stay at its address for life.
Runner::Runner(Setup setup, std::ostream& out)
    : setup_(std::move(setup)),
      out_(out),
      text_(makeText(setup_.assetsFolder, setup_.device.language)),
      hearing_(setup_.assetsFolder, [this](std::string_view line) { report(line); }) {}

Runner::~Runner() {
    if (game_) game_->exit();
    game_.reset();
}

std::optional<LaunchError> Runner::launch() {
    LaunchOptions options;
    options.dataFolder = setup_.dataFolder;
    options.assetsFolder = setup_.assetsFolder;
    options.device = setup_.device;
    // The game gets bare pointers to the text measurer and the sound device, which belong to the
    // Runner, so the game must go first; the destructor resets it before the members end.
    options.textMeasure = text_.get();
    options.report = [this](std::string_view line) { report(line); };
    options.audio = &hearing_;
    options.seed = setup_.seed;
    options.wallSeconds = [seed = setup_.seed] { return wallClockBase + static_cast<std::int64_t>(seed); };
    auto launched = Game::launch(std::move(options));
    if (auto* error = std::get_if<LaunchError>(&launched)) return *error;
    game_ = std::move(std::get<std::unique_ptr<Game>>(launched));
    frame_ = 0;
    lastTouchBegan_ = 0;
    game_->advanceTo(0);
    while (game_->engine().scenes.changing() && now() < longestSceneChange) step();
    return std::nullopt;
}

// Ends the game without the exit call that the destructor makes, and leaves no game, so launch
// must come before the next step.
void Runner::drop() { game_.reset(); }

// Worked out from the frame count each time, so rounding never adds up: frames 1, 2, 3 and 60 give
// 16, 33, 50 and 1000 ms.
Millis Runner::now() const { return frame_ * 1000 / 60; }

void Runner::step() {
    ++frame_;
    game_->advanceTo(now());
}

Outcome Runner::settle() {
    // One frame runs first, so that a scene change set off by a touch has a chance to start before
    // the loop looks for it.
    step();
    const Millis start = now();
    while (game_->engine().scenes.changing()) {
        if (now() - start > longestSceneChange) {
            return Failure{fmt::format("the change to scene {} to end, found it still running after {} s",
                                       game_->engine().scenes.current(), longestSceneChange / 1000)};
        }
        step();
    }
    return std::nullopt;
}

void Runner::runUntil(Millis time) {
    while (now() < time) step();
}

void Runner::touch(Phase phase, int finger, Point position) {
    if (phase == Phase::began) lastTouchBegan_ = now();
    game_->touch(phase, finger, position);
}

void Runner::tap(Point at) {
    // Both phases fall in the same frame, so no game time passes between them.
    touch(Phase::began, 1, at);
    touch(Phase::ended, 1, at);
}

void Runner::drag(Point from, Point to) {
    constexpr int moves = 10;
    touch(Phase::began, 1, from);
    // One move a frame: from x = 100 to 200 the first lands at 110 and the tenth at 200, and a
    // last frame passes before the finger lifts.
    for (int i = 1; i <= moves; ++i) {
        step();
        const double f = static_cast<double>(i) / moves;
        touch(Phase::moved, 1, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    step();
    touch(Phase::ended, 1, to);
}

ImageDecoder& Runner::decoder() {
    if (!decoder_) decoder_ = makeDecoder();
    return *decoder_;
}

void Runner::report(std::string_view line) {
    // A missing file is told once; the same line again returns here and so fails no later script
    // line either.
    if (line.starts_with("missing: ") && !missing_.emplace(line).second) return;
    if (line.starts_with("missing: audio/")) unheard_.emplace_back(line.substr(9));
    out_ << line << std::endl;
}

Outcome Runner::runLine(std::string_view line, const Place& place) {
    auto split = splitWords(line);
    if (auto* error = std::get_if<SyntaxError>(&split)) return Failure{error->message};
    const auto& words = std::get<std::vector<Word>>(split);
    if (words.empty()) return std::nullopt;

    std::size_t nameWords = 0;
    const Command* command = findCommand(words, nameWords);
    if (command == nullptr) return Failure{fmt::format("a command, found {}", joined(words))};
    const std::vector<Word> args(words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end());
    if (args.size() < command->least || args.size() > command->most) {
        return Failure{fmt::format("{}, found {}", command->usage, joined(words))};
    }
    Outcome failed = command->run(Call{*this, args, place});
    if (!failed && command->player) failed = settle();
    // Every sound exists: one the game asks for and cannot play fails the line that made it ask.
    if (!failed && !unheard_.empty()) {
        std::string list;
        for (const std::string& name : unheard_) list += (list.empty() ? "" : ", ") + name;
        failed = Failure{fmt::format("every sound the game asks for playable, found {}", list)};
    }
    // Cleared even after a failure, so that one line's sounds are not blamed on the next.
    unheard_.clear();
    return failed;
}

Status Runner::run(std::istream& script, const Place& start) {
    Place place = start;
    std::string line;
    while (std::getline(script, line)) {
        ++place.line;
        Outcome failed = runLine(line, place);
        // A failure already marked as told is not printed again, but its status still ends the
        // run.
        if (failed && !failed->told) out_ << fmt::format("{}:{}: {}", place.file, place.line, failed->what) << '\n';
        out_.flush();
        if (failed) return failed->status;
    }
    return Status::held;
}

Status Runner::runFile(const std::filesystem::path& file, Place start) {
    std::ifstream script(file);
    if (!script) return Status::unreadable;
    return run(script, start);
}

}  // namespace peakhaven::play
