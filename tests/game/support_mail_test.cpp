// The support mail: its text line by line as the support desk reads it, what stands in for missing state, which
// parts follow the player's language, and the mail that Yes opens.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "menus/support.h"
#include "support/launch.h"

namespace peakhaven {
namespace {

// Written into the settings file and expected again in the mail link, so the two cannot drift
// apart.
constexpr std::string_view address = "help@example.com";

// The order of the members matters, because they are initialised as declared: the folder, then the
// settings file in it, then the game launched on that folder. The two references point into the
// launched game and are good only as long as it lives.
struct SupportMail : ::testing::Test {
    testing::TempFolder folder;
    // The flag's value is not used; its initialiser is a way to run code between two members. The
    // stream is a temporary, so the file is flushed and closed before the launch below.
    bool settingsWritten = [this] {
        std::ofstream{folder.path / "settings.toml"} << "support_address = \"" << address << "\"\n";
        return true;
    }();
    testing::Launched launched{folder.path};
    World& world = launched.game->world();
    Shell& shell = world.shell;

    // Gives each history and device field a known value, so the expected text can be written out
    // in full and a value on the wrong line shows up.
    void SetUp() override {
        Globals& globals = shell.globals;
        globals.lastPuzzles = "1.1-50";
        globals.lastPaths = "1.1-1 # 1.1-2";
        globals.lastMenus = "sceneTapAnywherToBegin # sceneMainMenuParallax";
        globals.lastAllScenes = "1.1-1 # 1.1-2 # 1.1-50";
        DeviceInfo& device = shell.platform.device;
        device = {.platformName = "Android",
                  .model = "Pixel 7",
                  .osVersion = "14",
                  .architecture = "arm64",
                  .textureMemoryUsed = 123456789,
                  .maxTextureSize = 4096};
    }
};

// The start and the end of the body are compared word for word, while the long run of walkthrough
// steps between them is checked only for its form and its length.
TEST_F(SupportMail, ReadsAsLaidOutWithTheDiagnosticsBelowThePlayersLines) {
    // Turns the mark of this one step to 1; the other steps in the body are expected to stand at
    // 0.
    hintCompleted(world, 1, 6, "get pot");
    // The two inserted rows should come last in their lists, after the rows the tables already
    // hold: the blank clue, and the notes and the map.
    shell.platform.saves.insert(Table::clues, "clue text the code");
    shell.platform.saves.insert(Table::pockets, "ladder");
    const std::string body = supportMailBody(world);

    const std::string head =
        "To send a support request, please let us know what the problem is via this email.Please include as much "
        "detail as possible.\n"
        " English if possible please.\n"
        " Describe your problem between these lines:\n"
        "________________\n"
        "\n\n\n\n\n"
        "________________\n"
        "Do not modify any of the details contained in the section below:\n"
        "     Game = Peakhaven 1.1.8  desktop\n"
        "     currentScene = 1.1-1start\n"
        "     LastPuzzles = 1.1-50\n"
        "     LastPaths = 1.1-1 # 1.1-2\n"
        "     lastMenus = sceneTapAnywherToBegin # sceneMainMenuParallax\n"
        "     lastAllScenes = 1.1-1 # 1.1-2 # 1.1-50\n"
        "     Model = Pixel 7\n"
        "     OS = Android\n"
        "     OSVersion = 14\n"
        "     Hardware = arm64\n"
        "     TextureMemoryUsed = 123456789\n"
        "     MaxTextureSize = 4096\n"
        "  Start Hints:\n"
        "   Complete: chapter-scene-detail\n"
        "   1: 1-6-get pot\n"
        "   0: 1-7-get soap\n";
    // Starts with the walkthrough's last step, which has no line break before the rule that
    // follows it. The stored data is read from the live game after the body was built, so nothing
    // in between may change it.
    const std::string tail =
        "   0: 5-9-use medallions________________\n"
        "STORED GAME DATA: START\n" +
        shell.myData.getAllValuePairs() +
        "\n\n"
        "STORED GAME DATA: END\n"
        "________________\n"
        "\n"
        "CLUES: START\n"
        "clue blank\n"
        "clue text the code\n"
        "CLUES: END\n"
        "________________\n"
        "\n"
        "BAG CONTENTS: START\n"
        "notes\n"
        "map\n"
        "ladder\n"
        "BAG CONTENTS: END\n"
        "________________\n"
        "\n";
    // Must stop the test on a short body: the unsigned subtractions below would wrap round, and
    // substr throws when its start lies past the end. It also ensures that head and tail do not
    // overlap.
    ASSERT_GE(body.size(), head.size() + tail.size());
    EXPECT_EQ(body.substr(0, head.size()), head);
    EXPECT_EQ(body.substr(body.size() - tail.size()), tail);

    // Between them, a line for every other step of the walkthrough.
    std::istringstream middle{body.substr(head.size(), body.size() - head.size() - tail.size())};
    std::size_t count = 0;
    // The middle part ends with a line break, after which getline yields no extra empty line, so
    // the count is exactly the number of steps.
    for (std::string line; std::getline(middle, line); ++count) EXPECT_TRUE(line.starts_with("   0: ")) << line;
    // Three steps are matched elsewhere: 1-6 and 1-7 end the head, and 5-9 begins the tail.
    EXPECT_EQ(count, walkthroughSteps().size() - 3);
}

TEST_F(SupportMail, MissingStateAndTheLanguageTouchOnlyTheirOwnLines) {
    struct Case {
        std::string_view what;
        std::function<void(SupportMail&)> change;
        std::vector<std::string> present;
    };
    const Case cases[] = {
        {"no resume scene",
         [](SupportMail& t) { t.shell.platform.saves.erase("main_currentScene"); },
         {"\n     currentScene = BLANK\n"}},
        {"empty histories",
         [](SupportMail& t) {
             t.shell.globals.lastPuzzles.clear();
             t.shell.globals.lastPaths.clear();
         },
         {"\n     LastPuzzles = \n     LastPaths = \n"}},
        {"empty tables",
         [](SupportMail& t) {
             // Recreating a table also removes the rows it had from the start, so START is
             // followed directly by END.
             t.shell.platform.saves.recreate(Table::clues);
             t.shell.platform.saves.recreate(Table::pockets);
         },
         {"CLUES: START\nCLUES: END\n", "BAG CONTENTS: START\nBAG CONTENTS: END\n"}},
        {"Spanish",
         [](SupportMail& t) {
             // The keys are the English texts exactly as looked up, line breaks included. The
             // third translation brings its own leading break, as its key does, so the pieces join
             // up as "A.B.", a new line and "C:". The Game line has no entry here and is expected
             // unchanged.
             Catalog& spanish = t.shell.language.catalogs["spanish"];
             spanish["To send a support request, please let us know what the problem is via this email."] = "A.";
             spanish["Please include as much detail as possible.\n English if possible please."] = "B.";
             spanish["\n Describe your problem between these lines:"] = "\nC:";
             spanish["Do not modify any of the details contained in the section below:"] = "D:";
             t.shell.myData.set("options_setLanguage", "spanish");
         },
         {"A.B.\nC:\n________________\n", "________________\nD:\n     Game = Peakhaven 1.1.8  desktop\n"}},
    };
    for (const Case& c : cases) {  // each changes what the ones before it left
        c.change(*this);
        // Built anew for each case, since the body is a plain string that does not follow later
        // changes.
        const std::string body = supportMailBody(world);
        for (const std::string& piece : c.present) {
            EXPECT_NE(body.find(piece), std::string::npos) << c.what << ": no \"" << piece << "\" in\n" << body;
        }
    }
}

TEST_F(SupportMail, YesOpensTheMailAndNoOpensNothing) {
    Alerts& alerts = shell.platform.alerts;
    supportRequest(world);
    ASSERT_TRUE(alerts.answer("No"));
    EXPECT_TRUE(launched.links.opened.empty());

    // The first request was used up by the answer No, so a new one is needed before Yes can be
    // given.
    supportRequest(world);
    EXPECT_EQ(alerts.current()->title, "Support Request");
    // Taken before the answer, for comparison with the mail that Yes builds; the state must stay
    // the same between the two.
    const std::string body = supportMailBody(world);
    ASSERT_TRUE(alerts.answer("Yes"));
    // Comparing the whole list also shows that exactly one link was opened across both requests.
    EXPECT_EQ(launched.links.opened, std::vector<std::string>{mailtoUrl(address, "support - Peakhaven 1.1.8", body)});
}

}  // namespace
}  // namespace peakhaven
