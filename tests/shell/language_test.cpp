// Localisation: the PO reader, the translations the game ships and the choice of the first language.
#include "shell/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/launch.h"

namespace peakhaven {
namespace {

// The shipped files are read from the source tree, so these tests check the translations
// themselves as well as the code.
const std::filesystem::path shippedAssets = std::filesystem::path{PEAKHAVEN_SOURCE_DIR} / "assets";

// Collects what a reader reports. The callback holds a pointer to this object, so the object must
// stay in place for as long as the callback may be called. Each line is copied into a string,
// since a view need not outlive the call.
struct Reports {
    std::vector<std::string> lines;
    Language::Report report() {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
};

TEST(ShippedTranslations, LoadWithoutAComplaint) {
    Reports reports;
    const Language language{shippedAssets, reports.report()};
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the complaints.
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
    EXPECT_EQ(language.catalogs.size(), languageNames.size() - 1);  // all but English
}

TEST(ShippedTranslations, GiveTheTextToShow) {
    struct Case {
        std::string_view language;
        std::string_view text;
        std::string_view shown;
    };
    // A text is its own key and must match to the last blank. Where the language or the text is
    // not found, the text itself comes back, so a miss shows English and never an empty label.
    const Case cases[] = {
        {"spanish", "Start", "Empezar"},
        {"german", "Start", "Start"},  // no entry
        {"english", "Start", "Start"},
        {"japanese", "Reset Game", "再スタート"},        // the first of its two entries
        {"french", "Get Support", "Obtenir de l’Aide"},  // likewise
        {"japanese", "Credits", "Credits"},              // kept in English on purpose
        {"spanish", "start", "start"},                   // case counts
        {"spanish", "Start ", "Start "},                 // so do blanks
        {"spanish", "", ""},
        {"Spanish", "Start", "Start"},  // language names are compared whole too
        {"klingon", "Start", "Start"},
        {"", "Start", "Start"},
        {"chinese", "Reset Game?  This will delete all your progress! \n Are You Sure?",
         "重置游戏？这将删除你所有游戏进程！\n你确定要重置吗？"},
        {"chinese", "Reset Game? This will delete all your progress! \n Are You Sure?",
         "Reset Game? This will delete all your progress! \n Are You Sure?"},  // one blank fewer
        {"spanish", "Don't Ask Again", "No Preguntar De Nuevo"},
    };
    // A complaint while loading fails the test at once, and the lookups below still run.
    const Language language{shippedAssets, [](std::string_view line) { ADD_FAILURE() << line; }};
    for (const Case& c : cases) {
        EXPECT_EQ(getTranslation(language, c.language, c.text), c.shown) << c.language << " / " << c.text;
    }
    // The shared list of names includes English, which has no catalog, so the fallback is tried
    // with and without one.
    for (const LanguageName& name : languageNames) {
        EXPECT_EQ(getTranslation(language, name.name, "Not a text of the game"), "Not a text of the game");
    }
}

TEST(DeviceLanguage, IsOneOfTheTenOnlyForAWholeCode) {
    // The code is matched whole and by case: "zh" gives chinese, but "zh_CN", "zh-Hans", "ZH" and
    // the bare "z" all fall back to english, as the empty code does.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"zh", "chinese"}, {"ja", "japanese"},   {"pt", "portuguese"},   {"en", "english"},
        {"ko", "korean"},  {"zh_CN", "english"}, {"zh-Hans", "english"}, {"ZH", "english"},
        {"z", "english"},  {"", "english"},      {"xx", "english"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(languageForDevice(code), name) << code;
}

// The field read is the catalog expected from the text; an empty one means that the file is sound
// but yields no entry.
struct PoCase {
    std::string_view what;
    std::string_view text;
    Catalog read;
};

TEST(PoReader, ReadsWhatGettextWrites) {
    // Strings on following lines are joined with nothing between them, so "Ligne" and "s" give
    // "Lignes". The entry with the empty msgid is the header and never reaches the catalog.
    // Entries with a context, a fuzzy flag, plural forms or an empty msgstr are skipped without
    // spoiling their neighbours: the "Back" with a context does not count as a first "Back", so
    // the plain one after it is neither dropped nor reported.
    const PoCase cases[] = {
        {"header only", "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n", {}},
        {"strings over several lines, with escapes",
         "msgid \"\"\n\"Line one\\n\"\n\"Line \\\"two\\\"\\t\\\\\"\nmsgstr \"Ligne\"\n\"s\"\n",
         {{"Line one\nLine \"two\"\t\\", "Lignes"}}},
        {"comments, blanks and indentation",
         "# translator\n#. extracted\n#: src/menus/main.cpp:12\n#| msgid \"Old\"\n\n  msgid   \"Back\"  \n\tmsgstr "
         "\"Atrás\"\n",
         {{"Back", "Atrás"}}},
        {"Windows line ends and a byte order mark", "\xEF\xBB\xBFmsgid \"Yes\"\r\nmsgstr \"Sí\"\r\n", {{"Yes", "Sí"}}},
        {"no line end at the end", "msgid \"No\"\nmsgstr \"Non\"", {{"No", "Non"}}},
        {"a context keeps its entry apart",
         "msgctxt \"menu\"\nmsgid \"Back\"\nmsgstr \"Zurück\"\nmsgid \"Back\"\nmsgstr \"Retour\"\n",
         {{"Back", "Retour"}}},
        {"fuzzy entries are not used; other flags are",
         "#, fuzzy\nmsgid \"OK\"\nmsgstr \"D'accord\"\n\n#, c-format\nmsgid \"Cancel\"\nmsgstr \"Annuler\"\n",
         {{"Cancel", "Annuler"}}},
        {"the flag of one entry is not the next one's",
         "#, fuzzy\nmsgid \"OK\"\nmsgstr \"D'accord\"\nmsgid \"Yes\"\nmsgstr \"Oui\"\n",
         {{"Yes", "Oui"}}},
        {"plural entries are left out, the rest is read",
         "msgid \"item\"\nmsgid_plural \"items\"\nmsgstr[0] \"objet\"\nmsgstr[1] \"objets\"\nmsgid \"map\"\nmsgstr "
         "\"carte\"\n",
         {{"map", "carte"}}},
        {"an empty translation is no translation", "msgid \"Start\"\nmsgstr \"\"\n", {}},
        {"obsolete entries are comments", "#~ msgid \"Gone\"\n#~ msgstr \"Parti\"\n", {}},
        {"a header in another spelling of UTF-8",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=utf-8\\n\"\n",
         {}},
    };
    for (const PoCase& c : cases) {
        Reports reports;
        // An empty catalog is not the same as std::nullopt, which stands for a file that was
        // refused, so the rows that expect {} also check that the file was accepted.
        EXPECT_EQ(parsePo(c.text, "ok.po", reports.report()), c.read) << c.what;
        EXPECT_EQ(reports.lines, std::vector<std::string>{}) << c.what;
    }
}

TEST(PoReader, KeepsTheFirstOfTwoEntriesForOneText) {
    Reports reports;
    const auto read =
        parsePo("msgid \"OK\"\nmsgstr \"OK\"\n\nmsgid \"OK\"\nmsgstr \"确定\"\n", "zh.po", reports.report());
    EXPECT_EQ(read, (Catalog{{"OK", "OK"}}));
    ASSERT_EQ(reports.lines.size(), 1U);
    EXPECT_TRUE(reports.lines[0].starts_with("zh.po:4: ")) << reports.lines[0];
}

TEST(PoReader, ReportsABrokenFileByItsLineAndReadsNothingOfIt) {
    struct Case {
        std::string_view what;
        std::string_view text;
        int line;
    };
    const Case cases[] = {
        {"an unclosed string", "msgid \"Start\"\nmsgstr \"Empezar\n", 2},
        {"an unclosed string ending in a backslash", "msgid \"Start\"\nmsgstr \"Empezar\\", 2},
        {"an unknown escape", "msgid \"a\\qb\"\nmsgstr \"x\"\n", 1},
        {"text after the string", "msgid \"Start\" x\nmsgstr \"y\"\n", 1},
        {"a keyword without its string", "msgid\nmsgstr \"y\"\n", 1},
        {"a translation of nothing", "msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", 3},
        {"a text without translation at the end", "msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"c\"\n", 4},
        {"a text without translation before the next", "msgid \"a\"\nmsgid \"b\"\nmsgstr \"c\"\n", 2},
        {"a context alone at the end", "msgid \"a\"\nmsgstr \"b\"\nmsgctxt \"c\"\n", 3},
        {"a string with no keyword", "\"stray\"\nmsgid \"a\"\nmsgstr \"b\"\n", 1},
        {"a string after a comment", "msgid \"a\"\nmsgstr \"b\"\n# note\n\"stray\"\n", 4},
        {"an unknown keyword", "msgid \"a\"\nmsgtxt \"b\"\n", 2},
        {"a plural form without plural", "msgid \"a\"\nmsgstr[0] \"b\"\n", 2},
        {"a plural form without a number", "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[] \"b\"\n", 3},
        {"bytes that are not UTF-8", "msgid \"a\"\nmsgstr \"caf\xE9\"\n", 2},
        {"an over-long UTF-8 form", "msgid \"a\"\nmsgstr \"\xE0\x80\xAF\"\n", 2},
        {"a UTF-16 surrogate", "msgid \"a\"\nmsgstr \"\xED\xA0\x80\"\n", 2},
        {"a header in another charset",
         "# head\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n", 2},
    };
    for (const Case& c : cases) {
        Reports reports;
        // One mistake refuses the whole file, even where a complete entry stands before it, and
        // only one line is reported for it.
        EXPECT_EQ(parsePo(c.text, "bad.po", reports.report()), std::nullopt) << c.what;
        ASSERT_EQ(reports.lines.size(), 1U) << c.what;
        const std::string where = "bad.po:" + std::to_string(c.line) + ": ";
        EXPECT_TRUE(reports.lines[0].starts_with(where)) << c.what << ": " << reports.lines[0];
    }
}

TEST(Translations, ABrokenOrMissingFileLeavesOnlyItsLanguageInEnglish) {
    testing::TempFolder assets;
    std::filesystem::create_directories(assets.path / "translations");
    // The stream is a temporary, so the file is closed at the end of the statement, before
    // Language reads it. Its first entry is complete and only the second lacks a msgstr, which
    // shows that the good entry is given up too.
    std::ofstream{assets.path / "translations/es.po"} << "msgid \"Start\"\nmsgstr \"Empezar\"\nmsgid \"Back\"\n";
    std::ofstream{assets.path / "translations/fr.po"} << "msgid \"Start\"\nmsgstr \"Commencer\"\n";
    Reports reports;
    const Language language{assets.path, reports.report()};
    EXPECT_EQ(getTranslation(language, "spanish", "Start"), "Start");
    EXPECT_EQ(getTranslation(language, "french", "Start"), "Commencer");
    // Reports name the file relative to the assets folder, so the expected lines do not depend on
    // the temporary path.
    EXPECT_EQ(reports.lines.front(), "translations/es.po:3: the entry has no msgstr");
    EXPECT_EQ(std::ranges::count(reports.lines, "missing: translations/de.po"), 1);
    EXPECT_EQ(reports.lines.size(), 1 + 7U);  // es is broken, and seven files are missing
}

}  // namespace
}  // namespace peakhaven
