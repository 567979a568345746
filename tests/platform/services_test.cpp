// Analytics and the game service, kept in the saves on this machine.
#include <gtest/gtest.h>

#include "platform/analytics.h"
#include "platform/gameservice.h"
#include "scratch.h"

namespace peakhaven {
namespace {

using scratch::fileBytes;
using scratch::openSaves;
using scratch::ScratchFolder;

// One event more than the archive holds is sent: "start", then Analytics::archived numbered ones.
// The list for this launch keeps them all, while the saves drop the oldest, and the empty name
// counts in neither.
TEST(Analytics, ArchivesTheNewestEventsAndListsThoseOfThisLaunch) {
    const ScratchFolder folder;
    {
        auto saves = openSaves(folder.path());
        Analytics analytics{*saves};
        analytics.designEvent("start");
        for (int n = 1; n <= static_cast<int>(Analytics::archived); ++n) {
            analytics.designEvent("playTimeInMinutes:chapters:chapter_1", n);
        }
        analytics.designEvent("");  // no event
        EXPECT_EQ(analytics.sentSinceLaunch().size(), Analytics::archived + 1);
        EXPECT_EQ(analytics.sentSinceLaunch().front(), "start");
        ASSERT_TRUE(saves->commit());
    }
    // The inner block has closed the first saves by now, so what is read here comes from the
    // folder and not from memory.
    auto saves = openSaves(folder.path());
    const auto events = saves->events();
    ASSERT_EQ(events.size(), Analytics::archived);  // "start" was the oldest, and went
    EXPECT_EQ(events.front(),
              (std::pair<std::string, std::optional<double>>{"playTimeInMinutes:chapters:chapter_1", 1.0}));
    // The front holds 1 and the back holds the loop's last number, which pins the order as oldest
    // first.
    EXPECT_EQ(events.back().second, std::optional<double>{Analytics::archived});
    Analytics relaunched{*saves};
    EXPECT_TRUE(relaunched.sentSinceLaunch().empty());
}

TEST(Analytics, TheKeysAreHeldButNeverStored) {
    const std::string gameKey = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
    const std::string secretKey = "0fefdc88840a3a8e36df97be1a9bfe468707c840";
    const ScratchFolder folder;
    {
        auto saves = openSaves(folder.path());
        Analytics analytics{*saves};
        EXPECT_FALSE(analytics.configured());
        analytics.configure(gameKey, secretKey, "Peakhaven desktop");
        EXPECT_TRUE(analytics.configured());
        EXPECT_EQ(analytics.buildName(), "Peakhaven desktop");
        analytics.designEvent("playTimeInMinutes:CompleteGame", 90);
        ASSERT_TRUE(saves->commit());
    }
    // This has to follow the commit and the closing of the saves, so that what was stored is in
    // the files. Raw bytes are searched, so a key shows up whatever the format around it.
    for (const auto& entry : std::filesystem::directory_iterator{folder.path()}) {
        const std::string bytes = fileBytes(entry.path());
        EXPECT_EQ(bytes.find(gameKey), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(secretKey), std::string::npos) << entry.path();
    }
}

TEST(GameService, SignsInOnlyOnAPhoneAndStoresWhatIsUnlocked) {
    const std::vector<std::pair<std::string, bool>> platforms{
        {"iPhone OS", true}, {"Linux", false}, {"iphone os", false}, {"Android", false}, {"", false}};
    const ScratchFolder folder;
    auto saves = openSaves(folder.path());
    // A new service for each row keeps the iPhone sign-in, which comes first, from carrying over
    // to the rows after it. The platform's name is compared whole and by case.
    for (const auto& [platform, signsIn] : platforms) {
        GameService service{*saves};
        EXPECT_EQ(service.signIn(platform), signsIn) << platform;
        EXPECT_EQ(service.unlock("chapter1"), signsIn) << platform;
    }
    EXPECT_EQ(saves->achievements(), std::vector<std::string>{"chapter1"});  // the signed-in one alone

    // Sign-in belongs to the object and not to the saves: this service is refused until it signs
    // in itself, though chapter1 is already stored.
    GameService service{*saves};
    EXPECT_FALSE(service.unlock("offline"));
    ASSERT_TRUE(service.signIn("iPhone OS"));
    EXPECT_TRUE(service.unlock("chapter2"));
    EXPECT_TRUE(service.unlock("chapter1"));  // again: stored once, yet reported for this launch
    EXPECT_EQ(service.unlocked(), (std::vector<std::string>{"chapter1", "chapter2"}));
    EXPECT_TRUE(service.unlockedSinceLaunch("chapter1"));
    EXPECT_FALSE(service.unlockedSinceLaunch("offline"));
    ASSERT_TRUE(saves->commit());
    // The service above was built on these saves, so nothing may call it from here on.
    saves.reset();

    auto reopened = openSaves(folder.path());
    // What was unlocked comes back from the saves, but the record of this launch starts empty.
    const GameService relaunched{*reopened};
    EXPECT_EQ(relaunched.unlocked(), (std::vector<std::string>{"chapter1", "chapter2"}));
    EXPECT_FALSE(relaunched.unlockedSinceLaunch("chapter2"));
}

}  // namespace
}  // namespace peakhaven
