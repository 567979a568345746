// The support mail of the main menu's Get Support: prepared here, sent by the player from the mail program.
#include "menus/support.h"

#include <fmt/format.h>

#include "overlay/world.h"

namespace peakhaven {

namespace {

constexpr std::string_view rule = "________________";

}  // namespace

// The body is built from top to bottom as plain text: the request to the player, space for the
// answer, then the state of the device and the game. The world is const here, so writing the mail
// leaves the game as it was.
std::string supportMailBody(const World& world) {
    const Shell& shell = world.shell;
    const Globals& globals = shell.globals;
    const DeviceInfo& device = shell.platform.device;
    // Only the sentences meant for the player pass through this. Their line breaks are part of the
    // text looked up, so changing a break also changes what is asked of the translation. Field
    // names and section marks stay as written.
    const auto translated = [&shell](std::string_view text) { return getTranslation(shell, text); };

    std::string body;
    body += translated("To send a support request, please let us know what the problem is via this email.");
    body += translated("Please include as much detail as possible.\n English if possible please.");
    body += translated("\n Describe your problem between these lines:");
    // Five breaks end this piece and one opens the next, which leaves five empty lines between the
    // two rules for the player to write in.
    body += fmt::format("\n{}\n\n\n\n\n", rule);
    body += fmt::format("\n{}\n", rule);
    body += translated("Do not modify any of the details contained in the section below:");

    body += fmt::format("\n     Game = {}  {}", globals.GameName, globals.androidAppStore);
    // BLANK stands in when no current scene is stored.
    body += fmt::format("\n     currentScene = {}", shell.myData.text("main_currentScene", "BLANK"));
    body += fmt::format("\n     LastPuzzles = {}", globals.lastPuzzles);
    body += fmt::format("\n     LastPaths = {}", globals.lastPaths);
    body += fmt::format("\n     lastMenus = {}", globals.lastMenus);
    body += fmt::format("\n     lastAllScenes = {}", globals.lastAllScenes);
    body += fmt::format("\n     Model = {}", device.model);
    body += fmt::format("\n     OS = {}", device.platformName);
    body += fmt::format("\n     OSVersion = {}", device.osVersion);
    body += fmt::format("\n     Hardware = {}", device.architecture);
    body += fmt::format("\n     TextureMemoryUsed = {}", device.textureMemoryUsed);
    body += fmt::format("\n     MaxTextureSize = {}", device.maxTextureSize);

    body += "\n  Start Hints:";
    body += "\n   Complete: chapter-scene-detail";
    const std::vector<WalkthroughStep>& steps = walkthroughSteps();
    const std::vector<int>& done = world.owl.owlListComplete;
    for (std::size_t row = 0; row < steps.size(); ++row) {
        const WalkthroughStep& step = steps[row];
        // A step and its completion mark are matched by row, so both lists must keep the same
        // order. The marks may be fewer: with 3 steps and marks 1, 1 the third step is printed
        // with 0.
        body +=
            fmt::format("\n   {}: {}-{}-{}", row < done.size() ? done[row] : 0, step.chapter, step.scene, step.detail);
    }
    body += fmt::format("{}\n", rule);

    body += "STORED GAME DATA: START\n";
    body += shell.myData.getAllValuePairs() + "\n\n";
    body += "STORED GAME DATA: END\n";
    body += fmt::format("{}\n\n", rule);
    body += "CLUES: START\n";
    // Nothing is put between this text and its END mark, so the mark stands on its own line only
    // when the text is empty or ends in a line break. The same holds for the bag below.
    body += getStringOfClues(world);
    body += "CLUES: END\n";
    body += fmt::format("{}\n\n", rule);
    body += "BAG CONTENTS: START\n";
    body += getStringOfBag(world);
    body += "BAG CONTENTS: END\n";
    body += fmt::format("{}\n\n", rule);
    return body;
}

void supportRequest(World& world) {
    Shell& shell = world.shell;
    // The order of the answers matters: Yes comes first, and the handler below takes 0 as consent.
    const Alert question{getTranslation(shell, "Support Request"),
                         getTranslation(shell, "Do you want to send us a support request?"),
                         {getTranslation(shell, "Yes"), getTranslation(shell, "No")}};
    // The handler keeps a reference to the world, which must therefore outlive the alert.
    shell.platform.alerts.show(question, [&world](int chosen) {
        if (chosen != 0) return;
        Platform& platform = world.shell.platform;
        const std::string subject = "support - " + world.shell.globals.GameName;
        // The body is put together only after a Yes, so it reports the game as it stands at the
        // answer.
        platform.links.open(mailtoUrl(platform.settings.supportAddress, subject, supportMailBody(world)));
    });
}

}  // namespace peakhaven
