// The settings file: its defaults read back as the defaults, each key reaches its value, and each mistake is
// named with its file and line, never showing a key of a service.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "scratch.h"

namespace peakhaven {
namespace {

using scratch::ScratchFolder;
using scratch::writeFile;

// Unwraps the result for tests that expect success. An error is thrown on with its own message, so
// that a failing test shows what the reader complained about.
Settings read(const std::filesystem::path& file) {
    auto result = readSettings(file);
    if (auto* error = std::get_if<SettingsError>(&result)) throw std::runtime_error(error->message);
    return std::get<Settings>(result);
}

// The two keys have the lengths the reader asks for, 32 and 40 hexadecimal digits, and this one
// mixes upper and lower case to show that both are accepted.
const std::string gameKey = "0123456789abcdef0123456789ABCDEF";
const std::string secretKey = "0123456789abcdef0123456789abcdef01234567";

// The pointer to a member lets one loop set and compare whichever field belongs to a key.
struct Setting {
    const char* key;
    std::string Settings::*field;
    std::string value;
};

// The rows stand in the order in which the default file lists its keys, since a test compares the
// two lists in order. A new setting needs a row here at the same place. The table copies the two
// keys above, so they must stay defined before it.
const std::vector<Setting> settings{
    {"package_identifier", &Settings::packageIdentifier, "com.example.peakhaven"},
    {"store_target", &Settings::storeTarget, "apple"},
    {"ios_app_id", &Settings::iOSAppId, "123456789"},
    {"nook_app_ean", &Settings::nookAppEAN, "2940000000000"},
    {"product_page", &Settings::productPage, "https://example.com/peakhaven"},
    {"support_address", &Settings::supportAddress, "help@example.com"},
    {"social_profile", &Settings::socialProfile, "https://example.com/@peakhaven"},
    {"analytics_game_key", &Settings::analyticsGameKey, gameKey},
    {"analytics_secret_key", &Settings::analyticsSecretKey, secretKey},
    {"other_games_blurb", &Settings::otherGamesBlurb, "Two \"quoted\" words, a \\ and Grüße."},
    {"other_games_link", &Settings::otherGamesLink, "https://example.com/games"},
};

// Writes a value as a TOML string in double quotes, with a backslash before each quote and
// backslash: a "b" becomes "a \"b\"". Other bytes pass unchanged, so UTF-8 survives, but a value
// with a line break would not fit this form.
std::string tomlText(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

TEST(Settings, TheDefaultFileReadsAsTheDefaultsWithACommentOnEveryValue) {
    const ScratchFolder folder;
    const auto file = folder / "settings.toml";
    ASSERT_TRUE(writeDefaultSettings(file));
    EXPECT_EQ(read(file), Settings{});
    // A missing file is no error and reads as the defaults, unlike a path that exists and cannot
    // be read.
    EXPECT_EQ(read(folder / "absent.toml"), Settings{});

    std::istringstream lines{defaultSettingsText()};
    const std::regex assignment{R"(^([a-z_]+) = .*$)"};
    std::string line, previous;
    std::vector<std::string> keys;
    while (std::getline(lines, line)) {
        if (std::smatch match; std::regex_match(line, match, assignment)) {
            keys.push_back(match[1]);
            // The comment must be on the line directly above, because previous is replaced on
            // every turn, blank lines included. More than 10 characters means at least nine after
            // the "# ".
            EXPECT_TRUE(previous.starts_with("# ") && previous.size() > 10) << "no comment above " << line;
        }
        previous = line;
    }
    std::vector<std::string> expected;
    expected.reserve(settings.size());
    for (const Setting& setting : settings) expected.emplace_back(setting.key);
    EXPECT_EQ(keys, expected);
}

TEST(Settings, EachKeyReachesItsOwnValue) {
    const ScratchFolder folder;
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.key);
        writeFile(folder / "settings.toml", std::string{setting.key} + " = " + tomlText(setting.value) + "\n");
        // Everything but the one field stays at its default, so a value that reached a second
        // field as well would fail the comparison.
        Settings expected;
        expected.*setting.field = setting.value;
        EXPECT_EQ(read(folder / "settings.toml"), expected);
    }
}

// Lines count from 1, blank lines and comments included.
struct Mistake {
    const char* what;
    std::string text;
    int line;
    const char* says;  // a part of the message
};

TEST(Settings, MistakesAreNamedWithFileAndLineAndNoKeyShows) {
    // The two keys of wrong form each fail for one reason: the first loses a digit and has 31, the
    // second loses one and gains a "g", so its length is still 40. In "the first of two" the
    // earlier line wins, though store_target comes before zebra in the alphabet.
    const std::vector<Mistake> mistakes{
        {"malformed", "store_target = \"desktop\"\nproduct_page = \"https://example.com\n", 2, "string"},
        {"unknown key", "# a comment\nstore_target = \"desktop\"\ncolour = \"red\"\n", 3, "unknown setting colour"},
        {"a number", "\n\nios_app_id = 123456789\n", 3, "ios_app_id must be a text"},
        {"a section", "store_target = \"desktop\"\n[links]\nproduct_page = \"x\"\n", 2, "unknown setting links"},
        {"the first of two", "zebra = \"z\"\nstore_target = 1\n", 1, "unknown setting zebra"},
        {"a key too short", "analytics_game_key = \"" + gameKey.substr(1) + "\"\n", 1, "32 hexadecimal digits"},
        {"a key not hexadecimal", "analytics_secret_key = \"" + secretKey.substr(1) + "g\"\n", 1, "40 hexadecimal"},
        {"a key not quoted", "\nanalytics_game_key = " + gameKey + "\n", 2, "text in double quotes"},
        {"a key unterminated", "analytics_secret_key = \"" + secretKey + "\n", 1, "text in double quotes"},
        {"a key twice", "analytics_game_key = \"" + gameKey + "\"\nanalytics_game_key = \"" + gameKey + "\"\n", 2,
         "cannot be read"},
    };
    const ScratchFolder folder;
    const auto file = folder / "settings.toml";
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.what);
        writeFile(file, mistake.text);
        auto result = readSettings(file);
        ASSERT_TRUE(std::holds_alternative<SettingsError>(result));
        const std::string& message = std::get<SettingsError>(result).message;
        EXPECT_TRUE(message.starts_with(file.string() + ":" + std::to_string(mistake.line) + ": ")) << message;
        EXPECT_NE(message.find(mistake.says), std::string::npos) << message;
        // Eight digits from the middle are searched for, so that a message quoting only part of a
        // key fails too. Starting at the fifth digit, they are also found in the rows that drop
        // the first one.
        for (const std::string& key : {gameKey, secretKey}) {
            EXPECT_EQ(message.find(key.substr(4, 8)), std::string::npos) << message;
        }
    }
}

TEST(Settings, AFileThatCannotBeReadOrWrittenIsAnError) {
    const ScratchFolder folder;
    auto result = readSettings(folder.path());  // a folder
    ASSERT_TRUE(std::holds_alternative<SettingsError>(result));
    EXPECT_NE(std::get<SettingsError>(result).message.find(folder.path().string()), std::string::npos);
    // The parent folder is not created on the way: the write reports false.
    EXPECT_FALSE(writeDefaultSettings(folder / "absent folder" / "settings.toml"));
}

}  // namespace
}  // namespace peakhaven
