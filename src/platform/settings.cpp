/*
 * Reads the game's TOML settings file into a Settings value and writes the default file, both
 * driven by one constant table that ties a key to its member, its comment and, for service keys, a
 * digit count. Reading checks the file itself, then parses its whole text, then holds each key
 * found against the table. The caller gets either complete settings or a single error, never a
 * partly filled result. Writing walks the same table in its order, and no other state is kept
 * between calls.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace peakhaven {

namespace {

namespace fs = std::filesystem;

// The pointer to member lets reading and writing reach the right string with no code per setting.
// A new setting needs an entry here, or its key is refused as unknown.
struct Entry {
    std::string_view key;
    std::string Settings::*field;
    std::string_view comment;
    std::size_t hexDigits = 0;  // a key of a service: exactly so many hexadecimal digits, or empty
};

// The file's order and its comments. Every value of `Settings` is here once.
constexpr std::array entries{
    Entry{"package_identifier", &Settings::packageIdentifier,
          "The identifier of the package, in reverse domain order, such as \"com.example.peakhaven\"."},
    Entry{"store_target", &Settings::storeTarget,
          "The store this build is made for; \"desktop\" for a build handed out directly. It names the build."},
    Entry{"ios_app_id", &Settings::iOSAppId, "The game's number in Apple's App Store, for the rating link there."},
    Entry{"nook_app_ean", &Settings::nookAppEAN, "The game's EAN in the Nook store, for the rating link there."},
    Entry{"product_page", &Settings::productPage, "The game's web page, attached to what a player shares."},
    Entry{"support_address", &Settings::supportAddress,
          "The mail address that the support mail goes to. Empty: the support button opens nothing."},
    Entry{"social_profile", &Settings::socialProfile, "The page that the rating screen's link opens."},
    Entry{"analytics_game_key", &Settings::analyticsGameKey,
          "The game key of the analytics service: 32 hexadecimal digits, or empty for none.", 32},
    Entry{"analytics_secret_key", &Settings::analyticsSecretKey,
          "The secret key of the analytics service: 40 hexadecimal digits, or empty for none.", 40},
    Entry{"other_games_blurb", &Settings::otherGamesBlurb, "The text of the \"other games\" screen."},
    Entry{"other_games_link", &Settings::otherGamesLink,
          "The page that the \"other games\" screen opens. Empty: it opens nothing."},
};

const Entry* findEntry(std::string_view key) {
    const auto* const found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
    // The entry belongs to the constant table, so the pointer stays valid after the call.
    return found != entries.end() ? &*found : nullptr;
}

// An empty text passes whatever the digit count, since it stands for no key. The cast below
// matters because isxdigit is undefined for negative char values.
bool hexadecimal(std::string_view text, std::size_t digits) {
    if (text.empty()) return true;
    return text.size() == digits &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Whether the line of that number sets a key of a service, whose text must not show in an error.
bool setsSecret(std::string_view content, std::size_t line) {
    std::size_t start = 0;
    for (std::size_t number = 1; number < line && start != std::string_view::npos; ++number) {
        start = content.find('\n', start);
        if (start != std::string_view::npos) ++start;
    }
    if (start == std::string_view::npos) return false;
    // On a last line without a newline, find gives npos; the length is then still huge, and substr
    // cuts it at the end of the text.
    const std::string_view text = content.substr(start, content.find('\n', start) - start);
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string_view::npos && text.substr(first).starts_with("analytics_");
}

SettingsError errorAt(const fs::path& file, const toml::source_region& where, std::string_view what) {
    return {fmt::format("{}:{}: {}", file.string(), where.begin.line, what)};
}

}  // namespace

std::string defaultSettingsText() {
    // The same member initialisers serve a missing file, so reading this text back gives equal
    // settings.
    const Settings defaults;
    std::string text =
        "# The settings of Peakhaven that its maker chooses for a build.\n"
        "# Every value is a text in double quotes; a setting left out keeps the value shown here.\n";
    for (const Entry& entry : entries) {
        // toml++ writes the value with TOML's own quoting, so a default with quotes or a backslash stays valid.
        std::ostringstream value;
        value << toml::value<std::string>{defaults.*entry.field};
        text += fmt::format("\n# {}\n{} = {}\n", entry.comment, entry.key, value.str());
    }
    return text;
}

std::variant<Settings, SettingsError> readSettings(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Only a file known to be absent gives the defaults. Any other failed status falls through to
    // the error below, so an unreachable file isn't mistaken for a missing one.
    if (status.type() == fs::file_type::not_found) return Settings{};
    std::ifstream in{file, std::ios::binary};
    // Opening alone isn't proof enough: on some systems a stream opens a directory without
    // complaint.
    if (!fs::is_regular_file(status) || !in) return SettingsError{fmt::format("{}: cannot be read", file.string())};
    const std::string text{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    if (in.bad()) return SettingsError{fmt::format("{}: cannot be read", file.string())};

    toml::table table;
    try {
        table = toml::parse(text, file.string());
    } catch (const toml::parse_error& malformed) {
        // toml++ may quote a little of the text it could not read; of a key of a service, not even that.
        if (setsSecret(text, malformed.source().begin.line)) {
            return errorAt(file, malformed.source(), "this line cannot be read; a value is a text in double quotes");
        }
        return errorAt(file, malformed.source(), malformed.description());
    }

    // The table is in key order; of several mistakes, the one nearest the top of the file is told.
    Settings settings;
    std::optional<SettingsError> first;
    std::size_t firstLine = 0;
    const auto mistake = [&](const toml::source_region& where, std::string_view what) {
        if (first && firstLine <= where.begin.line) return;
        first = errorAt(file, where, what);
        firstLine = where.begin.line;
    };
    for (const auto& [key, node] : table) {
        const Entry* entry = findEntry(key.str());
        if (entry == nullptr) {
            mistake(key.source(), fmt::format("unknown setting {}", key.str()));
            continue;
        }
        const auto* string = node.as_string();
        if (string == nullptr) {
            mistake(node.source(), fmt::format("{} must be a text in double quotes", entry->key));
            continue;
        }
        const std::string& value = string->get();
        // The message gives the key's name and the digit count but not the value, which must not
        // be printed.
        if (entry->hexDigits != 0 && !hexadecimal(value, entry->hexDigits)) {
            mistake(node.source(),
                    fmt::format("{} must be {} hexadecimal digits, or empty", entry->key, entry->hexDigits));
            continue;
        }
        // Settings began with the defaults, so a key left out keeps its own, while an empty text
        // in the file replaces it: store_target = "" gives empty, not "desktop".
        settings.*entry->field = value;
    }
    if (first) return *first;
    return settings;
}

// Replaces whatever the file held before.
bool writeDefaultSettings(const fs::path& file) {
    std::ofstream out{file, std::ios::binary | std::ios::trunc};
    out << defaultSettingsText();
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the result. A file that couldn't be opened gives false too.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace peakhaven
