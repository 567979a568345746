// A process that commits without pause is killed at random moments; every reopening must find the state of one
// whole commit, the last one that returned or the one in flight, and a sound file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <random>
#include <thread>

#include "platform/saves.h"
#include "platform/sqlite.h"
#include "scratch.h"

namespace peakhaven {
namespace {

namespace fs = std::filesystem;
using scratch::openSaves;
using scratch::ScratchFolder;

constexpr std::size_t eventsKept = 5;

std::int64_t committedNumber(const Saves& saves) {
    const auto value = saves.get("number");
    return value ? static_cast<std::int64_t>(std::get<double>(*value)) : 0;
}

// Commit n writes the same n into two keys of different types, a pocket row, a clue row (the clues start anew
// at every tenth commit) and an event. Tells the parent of each commit that returned.
[[noreturn]] void commitForever(const fs::path& folder, int told) {
    auto opened = Saves::open(folder);
    if (!std::holds_alternative<std::unique_ptr<Saves>>(opened)) ::_exit(2);
    Saves& saves = *std::get<std::unique_ptr<Saves>>(opened);
    for (std::int64_t n = committedNumber(saves) + 1;; ++n) {
        const std::string text = std::to_string(n);
        saves.set("number", static_cast<double>(n));
        saves.set("text", text);
        saves.insert(Table::pockets, "item " + text);
        if (n % 10 == 0) saves.recreate(Table::clues);
        saves.insert(Table::clues, "clue " + text);
        saves.appendEvent("commit " + text, static_cast<double>(n), eventsKept);
        if (!saves.commit()) ::_exit(3);
        if (::write(told, &n, sizeof n) != sizeof n) ::_exit(4);
    }
}

// Everything commit n wrote, and nothing of commit n + 1.
std::string wholeCommitProblem(const Saves& saves, std::int64_t n) {
    const auto& pockets = saves.rows(Table::pockets);
    const auto& clues = saves.rows(Table::clues);
    const auto events = saves.events();
    if (n == 0) {
        const bool empty = saves.keys().empty() && pockets.empty() && clues.empty() && events.empty();
        return empty ? "" : "rows without their commit";
    }
    const std::string text = std::to_string(n);
    if (saves.get("text") != std::optional<Value>{text}) return "text disagrees";
    if (static_cast<std::int64_t>(pockets.size()) != n) return "pockets: " + std::to_string(pockets.size());
    if (pockets.back() != Row{n, "item " + text}) return "last pocket: " + pockets.back().name;
    const std::int64_t firstClue = n < 10 ? 1 : n - n % 10;
    if (static_cast<std::int64_t>(clues.size()) != n - firstClue + 1) return "clues: " + std::to_string(clues.size());
    for (std::size_t at = 0; at < clues.size(); ++at) {
        const auto number = firstClue + static_cast<std::int64_t>(at);
        if (clues[at] != Row{static_cast<std::int64_t>(at) + 1, "clue " + std::to_string(number)}) {
            return "clue " + std::to_string(at) + ": " + clues[at].name;
        }
    }
    if (events.size() != std::min<std::size_t>(eventsKept, static_cast<std::size_t>(n))) {
        return "events: " + std::to_string(events.size());
    }
    if (events.back() != std::pair<std::string, std::optional<double>>{"commit " + text, static_cast<double>(n)}) {
        return "last event: " + events.back().first;
    }
    return {};
}

TEST(SavesKilled, EveryReopeningFindsOneWholeCommitAndASoundFile) {
    const ScratchFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};
    std::int64_t before = 0;

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            commitForever(folder.path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Half the rounds let the child reach its loop first; the others may kill it while it opens the file.
        std::int64_t told = before;
        if (round % 2 == 0) {
            ASSERT_EQ(::read(pipeFds[0], &told, sizeof told), static_cast<ssize_t>(sizeof told));
        }
        std::this_thread::sleep_for(std::chrono::microseconds{std::uniform_int_distribution<int>{0, 30000}(random)});
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        for (std::int64_t n = 0; ::read(pipeFds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) told = n;
        ::close(pipeFds[0]);

        OpenReport report;
        const auto saves = openSaves(folder.path(), &report);
        ASSERT_FALSE(report.damagedMovedTo.has_value());
        const std::int64_t found = committedNumber(*saves);
        // A commit that returned is there; the one under way when the kill came may be there or not.
        ASSERT_GE(found, told);
        ASSERT_LE(found, told + 1);
        ASSERT_GE(found, before);
        ASSERT_EQ(wholeCommitProblem(*saves, found), "");
        sqlite::Database check{saves->file(), sqlite::Database::Mode::readOnly};
        ASSERT_EQ(check.single("PRAGMA integrity_check"), "ok");
        before = found;
    }
    EXPECT_GT(before, 40) << "the child hardly committed: the kills tested little";
}

}  // namespace
}  // namespace peakhaven
