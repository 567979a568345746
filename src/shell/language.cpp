/*
 * Turns PO translation files into one catalog for each language and looks texts up in them. The
 * constructor reads a file whole and hands it to parsePo, where a PoReader gathers one entry at a
 * time and moves it to the catalog once a comment, the next entry or the end of the text closes
 * it. Whatever is malformed is thrown as Broken and caught in parsePo, so a broken file yields no
 * catalog instead of half of one. Lookups fall back to the English text, so a language without a
 * catalog still shows something.
 */
#include "shell/language.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace peakhaven {
namespace {

// A PO file is broken at a line; the reader stops there.
struct Broken {
    int line;
    std::string what;
};

// One entry as it is read: every part is optional until the entry ends.
struct Entry {
    // Optionals tell a keyword that was not seen from one whose string is empty: the header has an
    // id that is present but empty, and an untranslated entry has such a translation.
    std::optional<std::string> context;
    std::optional<std::string> id;
    std::optional<std::string> plural;
    std::optional<std::string> translation;  // msgstr, or msgstr[0] of a plural entry
    bool fuzzy = false;
    int line = 0;  // where it begins

    // A context may come before the id, so either of them begins an entry.
    [[nodiscard]] bool started() const { return context || id; }
    [[nodiscard]] bool complete() const { return id && translation; }
};

bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t least = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, least = 0x10000;
        } else if (lead >= 0xE0) {
            length = 3, least = 0x800;
        } else if (lead >= 0xC2) {
            length = 2, least = 0x80;
        } else if (lead >= 0x80) {
            return false;  // a continuation byte, or an over-long lead
        }
        // A sequence cut off by the end of the text is refused before its missing bytes would be
        // read.
        if (i + length > text.size()) return false;
        // The mask strips the length bits from the lead byte. For E2 82 AC the length is 3, the
        // mask 0x0F leaves 2, and the two following bytes add six bits each: 0x82, then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses a code that would have fitted a shorter sequence (E0 80 80 decodes to 0, below
        // 0x800), the surrogate range, and what lies past the last code point.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // A text of blanks alone must leave here, because substr throws when it is given npos as its
    // start.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A quoted string with its escapes, and nothing after it but blanks.
std::string unquote(std::string_view quoted, int line) {
    // An empty `quoted` also ends here, which is how a keyword with nothing after it is refused.
    if (quoted.empty() || quoted.front() != '"') throw Broken{line, "a quoted string was expected"};
    std::string text;
    for (std::size_t i = 1; i < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '"') {
            if (!trimmed(quoted.substr(i + 1)).empty()) throw Broken{line, "text after the closing quote"};
            return text;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // Stepping over the backslash keeps an escaped quote from ending the string. A backslash
        // in last place leaves the loop and is reported as a missing closing quote.
        if (++i == quoted.size()) break;
        // The two strings pair up by position, so they must keep the same length and order: 't'
        // stands at index 1 of the first, and the tab at index 1 of the second.
        constexpr std::string_view escapes = "nt\"\\r", meanings = "\n\t\"\\\r";
        const std::size_t escape = escapes.find(quoted[i]);
        if (escape == std::string_view::npos) throw Broken{line, fmt::format("unknown escape \\{}", quoted[i])};
        text += meanings[escape];
    }
    throw Broken{line, "the string has no closing quote"};
}

// Reads one text and is then spent, since `read` moves the catalog out. It keeps only a view of
// the name and a reference to the report, so both must outlive it.
class PoReader {
public:
    explicit PoReader(std::string_view name, const Language::Report& report) : name_(name), report_(report) {}

    Catalog read(std::string_view text) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        int number = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            // Without a final newline, find gives npos and min turns that into the end of the
            // text, so the last line is read like the others.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            if (line.ends_with('\r')) line.remove_suffix(1);
            readLine(trimmed(line), ++number);
            start = end + 1;
        }
        // Nothing follows the last entry to show that its msgstr is missing, so that is checked
        // here and reported at the line where the entry began.
        if (entry_.started() && !entry_.complete()) throw Broken{entry_.line, "the entry has no msgstr"};
        finish();
        return std::move(catalog_);
    }

private:
    void readLine(std::string_view line, int number) {
        if (!validUtf8(line)) throw Broken{number, "not UTF-8"};
        // A blank line closes nothing: an open string can still be continued after it.
        if (line.empty()) return;
        if (line.front() == '#') {
            // Comments stand before their entry, so one ends the entry before it.
            if (entry_.complete()) finish();
            // A quoted line straight after a comment has no string to continue and is refused.
            open_ = nullptr;
            // The flag belongs to the entry that follows, so it waits in the reader. It must be
            // set after the finish above, which hands the flag to the entry before and clears it.
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) fuzzy_ = true;
            return;
        }
        if (line.front() == '"') {
            if (open_ == nullptr) throw Broken{number, "a string with no keyword before it"};
            *open_ += unquote(line, number);
            return;
        }
        // A line without a blank is all keyword, and its empty rest then fails in unquote.
        const std::size_t gap = std::min(line.find_first_of(" \t"), line.size());
        const std::string_view keyword = line.substr(0, gap);
        const std::string value = unquote(trimmed(line.substr(gap)), number);
        if (keyword == "msgctxt" || keyword == "msgid") {
            // For msgid "Play", msgstr "Jugar", msgid "Back", the third line finds a complete
            // entry, stores Play, and begins a new one.
            if (entry_.complete()) finish();
            // A msgctxt has to be the first part of its entry, while a msgid may follow a msgctxt
            // but not another msgid.
            if (keyword == "msgctxt" ? entry_.started() : entry_.id.has_value()) {
                throw Broken{number, fmt::format("{} where msgstr was expected", keyword)};
            }
            if (!entry_.started()) entry_.line = number;
            // emplace returns the string inside `entry_`, so `open_` points into the current
            // entry. It is valid only until finish replaces that entry, which is why finish clears
            // it.
            open_ = &(keyword == "msgctxt" ? entry_.context : entry_.id).emplace(value);
        } else if (keyword == "msgid_plural") {
            if (!entry_.id || entry_.plural || entry_.translation) throw Broken{number, "msgid_plural out of place"};
            open_ = &entry_.plural.emplace(value);
        } else if (keyword == "msgstr") {
            if (!entry_.id || entry_.plural || entry_.translation) throw Broken{number, "msgstr out of place"};
            open_ = &entry_.translation.emplace(value);
        } else if (keyword.starts_with("msgstr[") && keyword.ends_with(']') && keyword.size() > 8 &&
                   keyword.substr(7, keyword.size() - 8).find_first_not_of("0123456789") == std::string_view::npos) {
            if (!entry_.plural) throw Broken{number, "msgstr[N] without msgid_plural"};
            // The later forms need a place too, so that their continuation lines are read and
            // checked like the others. Only form 0 makes the entry complete.
            std::string& form = keyword == "msgstr[0]" ? entry_.translation.emplace() : spare_;
            form = value;
            open_ = &form;
        } else {
            throw Broken{number, fmt::format("unknown keyword '{}'", keyword)};
        }
    }

    // Takes the entry out and leaves the reader empty for the next one. Calling it with nothing
    // read is harmless: without an id it returns at once, as happens at the end of an empty text.
    void finish() {
        Entry entry = std::exchange(entry_, {});
        entry.fuzzy = std::exchange(fuzzy_, false);
        open_ = nullptr;
        if (!entry.id || !entry.translation || entry.context || entry.plural || entry.fuzzy) return;
        if (entry.id->empty()) {
            checkHeader(*entry.translation, entry.line);
            return;
        }
        if (entry.translation->empty()) return;  // not translated yet
        // emplace leaves an existing key as it is, so the earlier translation stays. A repeated
        // text is only reported and does not break the file.
        if (!catalog_.emplace(std::move(*entry.id), std::move(*entry.translation)).second && report_) {
            report_(fmt::format("{}:{}: a second entry for one text; the first counts", name_, entry.line));
        }
    }

    static void checkHeader(std::string_view header, int line) {
        const std::size_t at = header.find("charset=");
        if (at == std::string_view::npos) return;
        // Cuts out what stands between "charset=", which is 8 characters, and the next blank,
        // semicolon or newline: "text/plain; charset=UTF-8\n" gives "UTF-8", lowered below to
        // "utf-8". With no such end, substr stops at the end of the header. A header that names no
        // charset is accepted.
        std::string charset{header.substr(at + 8, header.find_first_of(" \t\n;", at) - at - 8)};
        // tolower is undefined for negative values, which a plain char may hold, hence the cast.
        for (char& c : charset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (charset != "utf-8") throw Broken{line, fmt::format("charset {}: only UTF-8 is read", charset)};
    }

    std::string_view name_;
    const Language::Report& report_;
    Catalog catalog_;
    Entry entry_;
    bool fuzzy_ = false;
    std::string* open_ = nullptr;  // where a continuation string goes
    std::string spare_;            // the plural forms past the first, which are not kept
};

}  // namespace

std::optional<Catalog> parsePo(std::string_view text, std::string_view name, const Language::Report& report) {
    try {
        return PoReader{name, report}.read(text);
    } catch (const Broken& broken) {
        // Notices of repeated texts may already have been sent before this one, since they are
        // reported while reading.
        if (report) report(fmt::format("{}:{}: {}", name, broken.line, broken.what));
        return std::nullopt;
    }
}

Language::Language(const std::filesystem::path& assetsFolder, const Report& report) {
    // `tell` can be called without a test, because an empty report is replaced here.
    const Report tell = report ? report : [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
    for (const LanguageName& language : languageNames) {
        if (language.name == "english") continue;  // the texts are written in English
        const std::string name = fmt::format("translations/{}.po", language.code);
        // Opened in binary so that the bytes arrive unchanged; the reader drops a carriage return
        // at a line's end itself.
        std::ifstream file{assetsFolder / name, std::ios::binary};
        if (!file) {
            tell("missing: " + name);
            continue;
        }
        std::ostringstream content;
        content << file.rdbuf();
        // The file is found by code but the catalog is stored by name: es.po ends up under
        // "spanish", the form the options keep. An empty file is not broken and gives an empty
        // catalog.
        if (auto catalog = parsePo(content.str(), name, tell)) catalogs.emplace(language.name, std::move(*catalog));
    }
}

std::string getTranslation(const Language& language, std::string_view languageName, std::string_view text) {
    const auto catalog = language.catalogs.find(languageName);
    // English takes this way out as well, having no catalog.
    if (catalog == language.catalogs.end()) return std::string{text};
    const auto found = catalog->second.find(text);
    if (found == catalog->second.end() || found->second.empty()) return std::string{text};
    return found->second;
}

std::string_view languageForDevice(std::string_view code) {
    for (const LanguageName& language : languageNames) {
        if (language.code == code) return language.name;
    }
    return "english";
}

}  // namespace peakhaven
