#pragma once

// The matching-pair puzzles: ten small pictures pop up over a still, exactly two of them alike; the alike pair
// clears the round, five rounds win, and the prize is revealed in the picture.

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "chapters/common/puzzle.h"

namespace peakhaven {

// The rules: which values a round deals, where its pieces may stand, and how rounds are counted.
struct PairRound {
    static constexpr std::size_t pieces = 10;
    std::array<int, pieces> values{};  // 1 to 9
    std::size_t first = 0;             // the alike pair, by index from 0
    std::size_t second = 0;
};

struct PairRules {
    int round = 1;
    static constexpr int rounds = 5;

    // The pair's first piece among the first four, its second among the last four, the other eight and the
    // pair's value the values 1 to 9 once each.
    [[nodiscard]] static PairRound deal(std::mt19937& random);
    // Centres inside `area`, each more than `apart` from those before it.
    [[nodiscard]] static std::vector<Point> place(std::mt19937& random, std::size_t count, Area area, double apart);
    [[nodiscard]] bool won() const { return round > rounds; }
};

// What one member of the family shows.
struct PairPuzzle {
    PuzzleForm form;
    Flag prizePresent;
    std::string_view background;
    std::string_view cover;  // the picture that hides the prize's arrival
    std::string_view prizePicture;
    Size prizeSize;
    std::string_view prize;
    Step prizeStep;
    std::string_view found;
    Area centres;
    double apart = 70;
    Size resting{70, 70};
    Size picked{90, 90};
    bool turned = true;             // pieces at random angles, or upright
    bool offsetPictures = false;    // key pictures chosen by a drawn offset instead of by round
    std::string_view piecePicture;  // prefix of the pieces' pictures
    std::string_view pieceSuffix = ".png";
    Millis coverIn = 2000;
    Millis coverOutFrom = 2100;
    Millis coverOut = 2000;
    Millis prizeFadeFrom = -1;  // the prize's own fade under the cover, if any
    bool welcomeSound = false;  // the found-pair sound once when the unsolved puzzle is entered
};

void buildPairPuzzle(Puzzle& puzzle, const PairPuzzle& data);

}  // namespace peakhaven
