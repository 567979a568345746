/*
 * Splits a script line into words in one left-to-right pass over a single index. Each turn of the
 * outer loop skips blanks, then reads one bare or quoted word. The first syntax error returns at
 * once and drops the words already read.
 */
#include "play/words.h"

#include <fmt/format.h>

namespace peakhaven::play {

namespace {

// A carriage return counts as blank, so a CR LF line ending leaves nothing on the last word.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::variant<std::vector<Word>, SyntaxError> splitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && blank(line[i])) ++i;
        // Tested only where a word would start, so `a#b` stays one word.
        if (i == line.size() || line[i] == '#') return words;
        const std::size_t column = i + 1;
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            for (++i;; ++i) {
                if (i == line.size()) {
                    return SyntaxError{fmt::format("a closing quote for the one at column {}", column)};
                }
                const char c = line[i];
                if (c == '"') break;
                if (c != '\\') {
                    word.text += c;
                    continue;
                }
                if (++i == line.size()) return SyntaxError{"a character after the backslash at the end of the line"};
                switch (line[i]) {
                    case '"':
                        word.text += '"';
                        break;
                    case '\\':
                        word.text += '\\';
                        break;
                    case 'n':
                        word.text += '\n';
                        break;
                    default:
                        // The zero-based `i` is one past the backslash, so it equals the
                        // backslash's one-based column: 3 for `"a\t"`.
                        return SyntaxError{fmt::format("\\\", \\\\ or \\n, found \\{} at column {}", line[i], i)};
                }
            }
            ++i;
            // Without this check `"a"b` would pass as two words; `"a"#` fails here too.
            if (i < line.size() && !blank(line[i])) {
                return SyntaxError{fmt::format("a blank after the closing quote at column {}", i)};
            }
        } else {
            while (i < line.size() && !blank(line[i])) {
                if (line[i] == '"') {
                    return SyntaxError{fmt::format("a quote only at the start of a word, at column {}", i + 1)};
                }
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
}

}  // namespace peakhaven::play
