#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "play/hearing.h"
#include "play/words.h"

namespace peakhaven {
class ImageDecoder;
class TextRasterizer;
}  // namespace peakhaven

namespace peakhaven::play {

// How the game is launched, the same for every launch of one run.
struct Setup {
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
    unsigned seed = 1;
    DeviceInfo device;
    int width = 960;  // the screen, in pixels
    int height = 640;
};

// The exit status of a run.
enum class Status { held = 0, failed = 1, unreadable = 2 };

// Why a line did not hold: what was expected, what was found.
struct Failure {
    std::string what;
    Status status = Status::failed;
    bool told = false;  // an included script has printed it already
};

using Outcome = std::optional<Failure>;

// Where a line stands, for messages and for the scripts it includes.
struct Place {
    std::string file;  // as the player named it
    std::filesystem::path folder;
    int line = 0;
    int depth = 0;  // of includes
};

// Drives one game on a virtual clock: frame k is at k * 1000 / 60 ms. The game is relaunched by `restart` on the
// same data folder.
class Runner {
public:
    Runner(Setup setup, std::ostream& out);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Launches the game; nothing when it runs.
    std::optional<LaunchError> launch();
    // Drops the running game without its exit event.
    void drop();

    // Carries out the script line by line, printing and flushing as it goes; stops at the first line that fails,
    // which it prints as `FILE:LINE: what`.
    Status run(std::istream& script, const Place& start);
    Status runFile(const std::filesystem::path& file, Place start);
    // One line; the place names it in messages.
    Outcome runLine(std::string_view line, const Place& place);

    [[nodiscard]] Game& game() { return *game_; }
    [[nodiscard]] const Setup& setup() const { return setup_; }
    [[nodiscard]] std::ostream& out() { return out_; }

    // The clock. `settle` follows every player command: one frame, then on until a scene change that has begun
    // has ended.
    [[nodiscard]] Millis now() const;
    void step();
    Outcome settle();
    void runUntil(Millis time);

    // One phase of one finger, in design units.
    void touch(Phase phase, int finger, Point position);
    // Finger 1 down and up at one point: the engine makes the tap of it.
    void tap(Point at);
    // Finger 1 down, ten even moves a frame apart, up.
    void drag(Point from, Point to);
    [[nodiscard]] Millis lastTouchBegan() const { return lastTouchBegan_; }
    // Places the script noted on screen, to be tapped later in the order noted.
    [[nodiscard]] std::vector<Point>& notes() { return notes_; }

    // Decoding and drawing, made at the first shot: nothing is decoded unless a picture is asked for.
    [[nodiscard]] ImageDecoder& decoder();
    [[nodiscard]] TextRasterizer& text() { return *text_; }

    // What the game reports, printed as it comes.
    void report(std::string_view line);

private:
    Setup setup_;
    std::ostream& out_;
    std::unique_ptr<TextRasterizer> text_;
    std::unique_ptr<ImageDecoder> decoder_;
    std::unique_ptr<Game> game_;
    std::set<std::string, std::less<>> missing_;  // printed once a path, over every launch of the run
    HearingAudio hearing_;
    std::vector<std::string> unheard_;  // sounds asked for and missing, since the last line
    std::int64_t frame_ = 0;
    Millis lastTouchBegan_ = 0;
    std::vector<Point> notes_;
};

// The text of a word as a script would write it: quoted, with its escapes, where it needs to be.
[[nodiscard]] std::string quote(std::string_view text);

}  // namespace peakhaven::play
