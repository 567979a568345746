#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace peakhaven::play {

// One word of a script line. A quoted word may hold blanks; `quoted` keeps "2" apart from 2.
struct Word {
    std::string text;
    bool quoted = false;
    friend bool operator==(const Word&, const Word&) = default;
};

struct SyntaxError {
    std::string message;
};

// The words of one line, its comment left out: `#` at the start of the line or after a blank begins one. Inside
// double quotes, \" \\ and \n stand for a quote, a backslash and a line break.
[[nodiscard]] std::variant<std::vector<Word>, SyntaxError> splitWords(std::string_view line);

}  // namespace peakhaven::play
