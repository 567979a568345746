// The shell's services on the real game: first launch, the complete reset, music, play time.
#include <gtest/gtest.h>

#include <fstream>

#include "support/launch.h"

namespace peakhaven {
namespace {

using testing::Launched;
using testing::TempFolder;

// The keys come in the order in which the saves give them. The reset test relies on this being
// byte order, with the capital S of SecondsPlayedSoFar before the small letters.
std::vector<std::string> keysOf(const Saves& saves) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : saves.keys()) keys.push_back(key);
    return keys;
}

TEST(FirstLaunch, StartsFromACompleteResetWithTheDefaults) {
    TempFolder folder;
    // The device's language is given as "de" and has to arrive in the options as "german".
    Launched launched{folder.path, "de"};
    Store& store = launched.game->shell().myData;
    EXPECT_EQ(store.whole("firstRunRan", 0), 1);
    EXPECT_EQ(store.text("main_currentScene", ""), "1.1-1start");
    EXPECT_EQ(store.whole("currentChapter", -1), 0);
    EXPECT_EQ(store.whole("options_volumeMusic", -1), 2);
    EXPECT_EQ(store.whole("options_volumeFX", -1), 8);
    EXPECT_EQ(store.text("options_setLanguage", ""), "german");
    EXPECT_EQ(store.whole("SecondsPlayedSoFar", -1), 10);  // the first tick runs during start-up
    EXPECT_EQ(itemsInBag(launched.game->shell()), (std::vector<std::string>{"notes", "map"}));
    EXPECT_EQ(cluesInNotepad(launched.game->shell()), (std::vector<std::string>{"clue blank"}));
}

TEST(CompleteReset, KeepsTheOptionsAndTheRatingFlagAndNothingElse) {
    TempFolder folder;
    Launched launched{folder.path};
    Shell& shell = launched.game->shell();
    // These values differ from the defaults of a first launch, where the music volume is 2, so an
    // option that was kept can be told from one that was written anew.
    shell.myData.set("options_volumeMusic", 0);
    shell.myData.set("options_setLanguage", "korean");
    shell.myData.set("rate_dontAsk", 1);
    shell.myData.set("1-31_jarBroken", 1);
    shell.platform.saves.insert(Table::pockets, "hammer");
    ResetGameCompletely(shell);
    // The whole list of keys is compared, so a key that the reset newly writes or keeps has to be
    // added here.
    EXPECT_EQ(keysOf(shell.platform.saves),
              (std::vector<std::string>{"SecondsPlayedSoFar", "currentChapter", "dontAskHint", "firstRunRan",
                                        "main_currentScene", "notepad_notepadPage", "options_setLanguage",
                                        "options_volumeFX", "options_volumeMusic", "playedForFirstTime", "rate_dontAsk",
                                        "tooLongHint", "tooLongPuzzle"}));
    EXPECT_EQ(shell.myData.whole("options_volumeMusic", -1), 0);
    EXPECT_EQ(shell.myData.text("options_setLanguage", ""), "korean");
    EXPECT_EQ(shell.myData.whole("rate_dontAsk", -1), 1);
    EXPECT_EQ(shell.platform.saves.insert(Table::pockets, "ladder"), 3);  // ids start again after the two rows
}

TEST(CompleteReset, SurvivesARestartAsAWhole) {
    TempFolder folder;
    Launched launched{folder.path};
    launched.game->shell().myData.set("1-31_jarBroken", 1);
    launched.game->shell().platform.saves.insert(Table::pockets, "hammer");
    // The change must be on disk before the relaunch, which throws the running game away. The 20
    // ms are two frames, of 16 and 4 ms.
    launched.runFor(20);  // one event: written
    launched.relaunch();
    // The shell is fetched again through launched.game, because a reference taken before the
    // relaunch would point into the destroyed game.
    EXPECT_EQ(launched.game->shell().myData.whole("1-31_jarBroken", 0), 1);
    EXPECT_EQ(itemsInBag(launched.game->shell()), (std::vector<std::string>{"notes", "map", "hammer"}));
}

TEST(Music, AChangeFadesAndStartsTheNewTrackLaterAndTheSameTrackChangesNothing) {
    TempFolder folder, assets;
    // The assets folder holds just these three tracks, each a few bytes of text, as the test only
    // asks which file is playing.
    for (const char* track : {"menu", "chapter2", "chapter5"}) {
        const std::filesystem::path file = assets.path / musicFile(track);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file} << "a track";
    }
    Launched launched{folder.path, "en", assets.path};
    Shell& shell = launched.game->shell();
    Audio& audio = shell.engine.audio;
    musicStart(shell);
    EXPECT_EQ(audio.streamPlaying(), "audio/music/menuSong.mp3");
    musicTransition(shell, "menu");
    EXPECT_FALSE(audio.fading());
    musicTransition(shell, "chapter2");
    EXPECT_TRUE(audio.fading());
    launched.runFor(1200);  // faded out after 1000 ms, then silence
    EXPECT_EQ(audio.streamPlaying(), "");
    // This makes 1600 ms since the change, so the new track has to start between 1200 and 1600 ms
    // after it.
    launched.runFor(400);
    EXPECT_EQ(audio.streamPlaying(), "audio/music/chapter2_Ares.mp3");
    musicTransition(shell, "stop");
    musicTransition(shell, "chapter5");
    musicTransition(shell, "stop");  // the pending start of chapter 5 must not break the silence
    // The wait is longer than the 1600 ms within which a track started above, so a start that was
    // still pending would show by now.
    launched.runFor(3000);
    EXPECT_EQ(audio.streamPlaying(), "");
}

TEST(Volumes, FollowTheOptionsAndMuteAll) {
    TempFolder folder;
    Launched launched{folder.path};
    Shell& shell = launched.game->shell();
    // The options count in tenths: 3 gives channel 1, which follows the music option, a volume of
    // 0.3, and the default of 8 for effects gives channel 15 a volume of 0.8.
    shell.myData.set("options_volumeMusic", 3);
    setMyVolume(shell);
    EXPECT_DOUBLE_EQ(shell.engine.audio.volume(1), 0.3);
    EXPECT_DOUBLE_EQ(shell.engine.audio.volume(15), 0.8);
    setMyVolume(shell, true);
    // Channels are numbered from 1, so the loop includes channelCount itself.
    for (int channel = 1; channel <= Audio::channelCount; ++channel) EXPECT_EQ(shell.engine.audio.volume(channel), 0);
}

TEST(PlayTime, ChapterReportsSendTheMinutesSinceTheLastReport) {
    TempFolder folder;
    Launched launched{folder.path};
    Shell& shell = launched.game->shell();
    // 1830 seconds are 30.5 minutes. SecondsAlreadyRecorded holds minutes, so the report for
    // chapter 3 sends 30.5 - 20.5 = 10 and moves the mark to 30.5. The report for 100 sends the
    // total of 30.5 and sets both counters back to 0.
    shell.myData.set("SecondsPlayedSoFar", 1830);
    shell.myData.set("SecondsAlreadyRecorded", 20.5);
    SendNotificationHome(shell, 3);
    EXPECT_DOUBLE_EQ(shell.myData.number("SecondsAlreadyRecorded", 0), 30.5);
    SendNotificationHome(shell, 100);
    EXPECT_EQ(shell.myData.number("SecondsPlayedSoFar", -1), 0);
    EXPECT_EQ(shell.myData.number("SecondsAlreadyRecorded", -1), 0);
    const auto events = shell.platform.saves.events();
    ASSERT_GE(events.size(), 2U);
    // The events are counted from the end, so that earlier ones in the archive do not matter.
    EXPECT_EQ(events[events.size() - 2].first, "playTimeInMinutes:chapters:chapter_3");
    EXPECT_DOUBLE_EQ(*events[events.size() - 2].second, 10);
    EXPECT_EQ(events.back().first, "playTimeInMinutes:CompleteGame");
    EXPECT_DOUBLE_EQ(*events.back().second, 30.5);
}

TEST(PlayTime, CountsTenSecondsAtLaunchAndEveryTenSeconds) {
    TempFolder folder;
    Launched launched{folder.path};
    launched.runFor(25000);
    // Ten seconds count at launch, and the ticks at 10 and 20 seconds make 30. The last five
    // seconds are not carried over, so the relaunch adds its own ten and gives 40.
    EXPECT_EQ(launched.game->shell().myData.whole("SecondsPlayedSoFar", 0), 30);
    launched.relaunch();
    EXPECT_EQ(launched.game->shell().myData.whole("SecondsPlayedSoFar", 0), 40);
}

TEST(Store, AKeyOfTheWrongTypeReadsAsItsDefault) {
    TempFolder folder;
    Launched launched{folder.path};
    Store& store = launched.game->shell().myData;
    store.set("currentChapter", "3");
    // The stored text "3" is not converted to a number: the caller's default comes back instead.
    EXPECT_EQ(store.whole("currentChapter", 0), 0);
    store.setIfNew("currentChapter", 5);
    EXPECT_EQ(store.text("currentChapter", ""), "3");  // set-if-new never replaces, whatever the type
}

}  // namespace
}  // namespace peakhaven
