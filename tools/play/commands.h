#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "play/runner.h"

namespace peakhaven::play {

// What a command is given: the runner, its arguments (the words after its name) and its place.
struct Call {
    Runner& runner;
    const std::vector<Word>& args;
    const Place& place;
};

struct Command {
    std::string_view name;   // one word, or two for the checks: "expect key"
    std::string_view usage;  // as a script writes it
    std::size_t least;       // arguments
    std::size_t most;
    bool player;  // a player's action: the clock settles after it
    Outcome (*run)(const Call& call);
};

// The command that a line's words name, or nothing; `nameWords` is how many words its name takes.
[[nodiscard]] const Command* findCommand(const std::vector<Word>& words, std::size_t& nameWords);

}  // namespace peakhaven::play
