// The saves on a real data.db: types and ids across reopening, the lock, damaged files, refused writes,
// saves that can only be read.
#include "platform/saves.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <limits>

#include "platform/sqlite.h"
#include "scratch.h"

namespace peakhaven {
namespace {

namespace fs = std::filesystem;
using scratch::fileBytes;
using scratch::inChild;
using scratch::openSaves;
using scratch::ScratchFolder;
using scratch::writeFile;

// While it lives, no write of this process reaches any file: to SQLite the disk is full. The kernel applies the
// limit to root as well, which chmod does not.
class WritesRefused {
public:
    // The order matters: the signal is ignored before the limit drops, because a write past
    // RLIMIT_FSIZE otherwise raises SIGXFSZ, whose default action kills the process. With the
    // signal ignored, write() merely fails, and SQLite sees an error it can report.
    WritesRefused() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit goes to 0. The hard limit stays as it was, since a process without
        // privileges could never raise that one again and the destructor could not undo the
        // effect.
        const rlimit none{0, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // Undone in reverse: the limit is lifted while the signal is still ignored, so no write in
    // between can meet the old handler.
    ~WritesRefused() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would put the limit and the handler back a second time, perhaps while another guard
    // still counts on them.
    WritesRefused(const WritesRefused&) = delete;
    WritesRefused& operator=(const WritesRefused&) = delete;

private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
};

// What another program reading data.db would find there, whatever the saves hold in memory.
std::string storedValue(const fs::path& file, const std::string& key) {
    // A connection of its own sees only what has been committed, so comparing its answer with
    // Saves::get tells waiting changes from saved ones. A missing key gives "(absent)", which no
    // test here stores as a value.
    sqlite::Database db{file, sqlite::Database::Mode::readOnly};
    auto statement = db.prepare("SELECT value FROM store WHERE key = ?1");
    statement.bind(1, std::string_view{key});
    if (!statement.step()) return "(absent)";
    return statement.text(0);
}

// Collects the failure messages in the order they arrive. The handler captures `this`, so the
// object must stay where it is and outlive any report the saves may still make.
struct Reports {
    std::vector<std::string> heard;
    void listen(Saves& saves) {
        saves.onFailure([this](std::string_view message) { heard.emplace_back(message); });
    }
};

TEST(Saves, ValuesKeepTheirTypeAcrossReopening) {
    // The length is given because the constructor from a bare literal would stop at the first nul
    // and leave just "a".
    const std::string withNul{"a\0b", 3};
    // Pairs that are easily confused stand side by side: the number 2 and the text "2" must come
    // back as different alternatives. The literal beyond exact integers is 2^60 + 1, which as a
    // double is already 2^60, since doubles are 256 apart there; what must survive is that double.
    // The last entry puts the nul into the key instead of the value.
    const std::vector<std::pair<std::string, Value>> values{
        {"whole", 2.0},
        {"text of a whole", std::string{"2"}},
        {"fraction", 0.1},
        {"negative", -3.0},
        {"beyond exact integers", 1152921504606846977.0},
        {"huge", 1e300},
        {"infinite", std::numeric_limits<double>::infinity()},
        {"empty text", std::string{}},
        {"sql in a text", std::string{"x'); DROP TABLE store; --"}},
        {"utf-8", std::string{"Grüße, 山"}},
        {"nul inside", withNul},
        {withNul, std::string{"a key with a nul"}},
    };
    const ScratchFolder folder;
    {
        // The inner block closes these saves before the folder is opened again; while they live,
        // their lock would make the second openSaves throw.
        auto saves = openSaves(folder.path());
        for (const auto& [key, value] : values) saves->set(key, value);
        ASSERT_TRUE(saves->commit());
    }
    auto saves = openSaves(folder.path());
    // Looking up each key would not notice surplus ones, so the number of keys is compared too.
    EXPECT_EQ(saves->keys().size(), values.size());
    for (const auto& [key, value] : values) {
        const auto read = saves->get(key);
        ASSERT_TRUE(read.has_value()) << key;
        EXPECT_EQ(read->index(), value.index()) << key;
        EXPECT_EQ(*read, value) << key;
    }
}

// SQLite has no NaN and stores a bound one as NULL, so reading has to turn NULL back into a number
// that is not one, and not into a missing key or an empty text.
TEST(Saves, NotANumberIsKeptAsNull) {
    const ScratchFolder folder;
    {
        auto saves = openSaves(folder.path());
        saves->set("nan", std::nan(""));
        ASSERT_TRUE(saves->commit());
    }
    const auto read = openSaves(folder.path())->get("nan");
    // The alternative is asserted first because std::get throws on the wrong one. The value itself
    // needs isnan, as NaN compares unequal even to itself.
    ASSERT_TRUE(read && std::holds_alternative<double>(*read));
    EXPECT_TRUE(std::isnan(std::get<double>(*read)));
}

TEST(Saves, KeyChangesReachTheFileOnlyWithCommit) {
    const ScratchFolder folder;
    auto saves = openSaves(folder.path());
    saves->set("kept", 1.0);
    saves->set("erased", 1.0);
    ASSERT_TRUE(saves->commit());

    // From here to the next commit memory and file disagree on purpose: get() answers with the
    // changes at once, while storedValue still finds the state of the last commit.
    saves->setIfNew("kept", 5.0);  // present: stays
    saves->setIfNew("new", 0.0);
    saves->erase("erased");
    saves->erase("never there");
    EXPECT_EQ(saves->get("kept"), Value{1.0});
    EXPECT_EQ(saves->get("new"), Value{0.0});
    EXPECT_FALSE(saves->get("erased").has_value());
    EXPECT_EQ(storedValue(saves->file(), "erased"), "1");
    EXPECT_EQ(storedValue(saves->file(), "new"), "(absent)");

    ASSERT_TRUE(saves->commit());
    EXPECT_EQ(storedValue(saves->file(), "erased"), "(absent)");
    EXPECT_EQ(storedValue(saves->file(), "new"), "0");

    // The wipe and the new key go into the same commit, so their order has to be kept: a wipe
    // carried out after the key would take "after wipe" along with the rest.
    saves->eraseAllKeys();
    saves->set("after wipe", std::string{"x"});
    ASSERT_TRUE(saves->commit());
    // Gives up the lock, without which the next line could not open the folder.
    saves.reset();
    const auto reopened = openSaves(folder.path());
    EXPECT_EQ(reopened->keys().size(), 1U);
    EXPECT_EQ(reopened->get("after wipe"), Value{std::string{"x"}});
}

// A new id is the largest id now in that table plus one, counted for each table on its own.
// Erasing the last row therefore frees its id, while erasing one further down does not: after
// "rope" (3) goes, "lamp" gets 3; after "key" (2) goes, the largest is still 3 and the new "key"
// gets 4.
TEST(Saves, IdsContinueFromTheLargestAndRestartAfterRecreate) {
    const ScratchFolder folder;
    {
        auto saves = openSaves(folder.path());
        EXPECT_EQ(saves->insert(Table::pockets, "map"), 1);
        EXPECT_EQ(saves->insert(Table::pockets, "key"), 2);
        EXPECT_EQ(saves->insert(Table::pockets, "rope"), 3);
        EXPECT_EQ(saves->insert(Table::clues, "clue blank"), 1);
        saves->eraseNamed(Table::pockets, "rope");
        EXPECT_EQ(saves->insert(Table::pockets, "lamp"), 3);  // the largest left is 2
        saves->eraseNamed(Table::pockets, "key");
        EXPECT_EQ(saves->insert(Table::pockets, "key"), 4);  // a gap below the largest stays a gap
        EXPECT_EQ(saves->insert(Table::pockets, "key"), 5);
        ASSERT_TRUE(saves->commit());
    }
    {
        auto saves = openSaves(folder.path());
        // The gap at 2 survives reopening, and the two rows named "key" stay separate: names need
        // not be unique, only ids.
        EXPECT_EQ(saves->rows(Table::pockets), (std::vector<Row>{{1, "map"}, {3, "lamp"}, {4, "key"}, {5, "key"}}));
        EXPECT_EQ(saves->rows(Table::clues), (std::vector<Row>{{1, "clue blank"}}));
        // Takes rows 4 and 5 together, which leaves 3 as the largest, so "bell" becomes 4. The
        // count follows the rows present, not the highest id ever given out.
        saves->eraseNamed(Table::pockets, "key");  // every row of the name
        EXPECT_EQ(saves->insert(Table::pockets, "bell"), 4);
        // Empties the table and starts its ids at 1 again; the insert that follows in the same
        // commit must land in the new table.
        saves->recreate(Table::clues);
        EXPECT_EQ(saves->insert(Table::clues, "clue one"), 1);
        ASSERT_TRUE(saves->commit());
    }
    auto saves = openSaves(folder.path());
    EXPECT_EQ(saves->rows(Table::pockets), (std::vector<Row>{{1, "map"}, {3, "lamp"}, {4, "bell"}}));
    EXPECT_EQ(saves->rows(Table::clues), (std::vector<Row>{{1, "clue one"}}));
    // The same for rows that were read from the file and not inserted in this session.
    saves->recreate(Table::pockets);
    EXPECT_EQ(saves->insert(Table::pockets, "notes"), 1);
}

// The tables are made by hand with their columns in another order, one column the saves do not
// know, and an item stored as a number. Reading by position would mix up ids and names.
TEST(Saves, RowsAreReadByColumnNameWhateverTheTablesShape) {
    const ScratchFolder folder;
    {
        // Closed at the end of the block, before the saves open the same file.
        sqlite::Database db{folder / "data.db", sqlite::Database::Mode::readWriteCreate};
        db.exec(
            "CREATE TABLE pockets (item, found_in TEXT, id INTEGER PRIMARY KEY);"
            "INSERT INTO pockets (item, found_in, id) VALUES ('map', 'shop', 7), (42, 'street', 2);"
            "CREATE TABLE store (value, key TEXT PRIMARY KEY);"
            "INSERT INTO store (value, key) VALUES (3, 'n'), ('3', 't');");
    }
    auto saves = openSaves(folder.path());
    // The rows come back ordered by id although 7 was inserted before 2, and the integer 42 is
    // read as the text "42".
    EXPECT_EQ(saves->rows(Table::pockets), (std::vector<Row>{{2, "42"}, {7, "map"}}));
    // The `value` column has no declared type, so SQLite keeps 3 and '3' apart as they were
    // stored, and the two keys come back as a number and a text.
    EXPECT_EQ(saves->get("n"), Value{3.0});
    EXPECT_EQ(saves->get("t"), Value{std::string{"3"}});
    // One more than the largest id, 7. The commit also shows that a row can be written without a
    // value for the unknown column.
    EXPECT_EQ(saves->insert(Table::pockets, "rope"), 8);
    EXPECT_TRUE(saves->commit());
}

// The last argument of appendEvent is how many events remain after the call, the oldest being
// dropped first. With 3, five appended events leave numbers 3 to 5; number 3 has no value, the
// others hold n * 1.5, so 6.0 and 7.5.
TEST(Saves, ArchiveAndAchievementsPersistWithTheirLimits) {
    const ScratchFolder folder;
    {
        auto saves = openSaves(folder.path());
        for (int n = 1; n <= 5; ++n)
            saves->appendEvent("event " + std::to_string(n), n == 3 ? std::nullopt : std::optional{n * 1.5}, 3);
        saves->unlockAchievement("first");
        saves->unlockAchievement("second");
        // Unlocking again neither adds a second entry nor moves the first one to the end.
        saves->unlockAchievement("first");
        ASSERT_TRUE(saves->commit());
        saves->appendEvent("event 6", 6, 3);  // not committed: dropped with the saves
    }
    auto saves = openSaves(folder.path());
    using Events = std::vector<std::pair<std::string, std::optional<double>>>;
    EXPECT_EQ(saves->events(), (Events{{"event 3", std::nullopt}, {"event 4", 6.0}, {"event 5", 7.5}}));
    EXPECT_EQ(saves->achievements(), (std::vector<std::string>{"first", "second"}));
    // The limit counts the events read from the file as well: with three of them there already,
    // "event 7" pushes out "event 3".
    saves->appendEvent("event 7", std::nullopt, 3);
    ASSERT_TRUE(saves->commit());
    saves.reset();
    EXPECT_EQ(openSaves(folder.path())->events(),
              (Events{{"event 4", 6.0}, {"event 5", 7.5}, {"event 7", std::nullopt}}));
}

TEST(Saves, NothingChangedMeansNoTransaction) {
    const ScratchFolder folder;
    auto saves = openSaves(folder.path());
    Reports reports;
    // Listening starts before the first change, so a report from any later commit is counted.
    reports.listen(*saves);
    saves->set("a", 1.0);
    ASSERT_TRUE(saves->commit());

    // Another connection holds the write lock: any transaction of ours would fail at once.
    sqlite::Database other{saves->file(), sqlite::Database::Mode::readWriteCreate};
    // BEGIN IMMEDIATE takes the write lock straight away, without waiting for a first write. It
    // comes after our own commit, which it would otherwise block.
    other.exec("BEGIN IMMEDIATE");
    // None of these four calls alters anything, so nothing may be left waiting and commit() must
    // succeed without touching the file. If it began a transaction all the same, the lock held by
    // `other` would make it fail.
    saves->set("a", 1.0);       // the same value is no change
    saves->setIfNew("a", 2.0);  // nor is a present key
    saves->erase("absent");
    saves->eraseNamed(Table::clues, "absent");
    EXPECT_FALSE(saves->waiting());
    EXPECT_TRUE(saves->commit());
    EXPECT_TRUE(reports.heard.empty());

    saves->set("a", 2.0);
    EXPECT_FALSE(saves->commit());  // here a transaction was needed
    // Frees the write lock. The value 2.0 is still waiting from the failed commit, so the next
    // commit saves it without another set().
    other.exec("ROLLBACK");
    EXPECT_TRUE(saves->commit());
    EXPECT_EQ(reports.heard.size(), 1U);
}

// A full disk: the commit fails whole, is reported once, waits, and goes through when the disk takes writes.
TEST(Saves, RefusedWritesRollBackKeepTheChangesAndReportOncePerFailure) {
    const ScratchFolder folder;
    auto saves = openSaves(folder.path());
    Reports reports;
    reports.listen(*saves);
    // Saved while the disk still takes writes, so that the failed commits have an older state of
    // the file to be compared with.
    saves->set("key", 1.0);
    saves->insert(Table::pockets, "map");
    ASSERT_TRUE(saves->commit());

    {
        // The changes touch keys, a table and the archive, so the failed commit has to hold back
        // all three kinds. Reading the file and checking the reports wait until the guard is gone.
        const WritesRefused full;
        saves->set("key", 2.0);
        saves->set("pair", 2.0);
        saves->insert(Table::pockets, "long key");
        saves->appendEvent("found", std::nullopt, 10);
        EXPECT_FALSE(saves->commit());
        saves->insert(Table::clues, "clue blank");  // more changes join those still waiting
        // Tried a second time under the same failure: it returns false again, but the count of
        // reports below has to stay at one.
        EXPECT_FALSE(saves->commit());
        EXPECT_TRUE(saves->waiting());
    }
    ASSERT_EQ(reports.heard.size(), 1U);
    // The message has to name the file, so that a player can tell which disk or folder is meant.
    EXPECT_NE(reports.heard[0].find(saves->file().string()), std::string::npos) << reports.heard[0];
    EXPECT_EQ(storedValue(saves->file(), "key"), "1");  // nothing of the failed commits reached the file
    EXPECT_EQ(storedValue(saves->file(), "pair"), "(absent)");
    EXPECT_EQ(saves->get("key"), Value{2.0});  // while the game goes on with them

    // One commit carries everything gathered over both failed ones, the clue added between them
    // included.
    ASSERT_TRUE(saves->commit());
    EXPECT_FALSE(saves->waiting());
    {
        const WritesRefused full;
        saves->set("key", 3.0);
        EXPECT_FALSE(saves->commit());
    }
    EXPECT_EQ(reports.heard.size(), 2U);  // a new failure after a success is heard again
    ASSERT_TRUE(saves->commit());
    saves.reset();

    const auto reopened = openSaves(folder.path());
    EXPECT_EQ(reopened->get("key"), Value{3.0});
    EXPECT_EQ(reopened->get("pair"), Value{2.0});
    // "long key" keeps id 2, the one it was given while writes were refused; the retries used up
    // no further ids.
    EXPECT_EQ(reopened->rows(Table::pockets), (std::vector<Row>{{1, "map"}, {2, "long key"}}));
    EXPECT_EQ(reopened->rows(Table::clues), (std::vector<Row>{{1, "clue blank"}}));
    // Three commits tried to write this event and it is there once: a failed attempt leaves no
    // part of itself to be doubled.
    EXPECT_EQ(reopened->events().size(), 1U);
}

// A row that this file's own table refuses, written after a key in the same commit: the key must not stay.
TEST(Saves, AFailureMidwayLeavesNothingOfTheCommit) {
    const ScratchFolder folder;
    {
        sqlite::Database db{folder / "data.db", sqlite::Database::Mode::readWriteCreate};
        // The table exists before the saves open, so they work with it as it is. Its CHECK lets a
        // single row fail inside a transaction that is otherwise sound, which a full disk cannot
        // do so precisely.
        db.exec("CREATE TABLE pockets (id INTEGER PRIMARY KEY, item CHECK (item <> 'refused'))");
    }
    auto saves = openSaves(folder.path());
    Reports reports;
    reports.listen(*saves);
    saves->set("key", 1.0);
    saves->insert(Table::pockets, "refused");
    EXPECT_FALSE(saves->commit());
    EXPECT_EQ(storedValue(saves->file(), "key"), "(absent)");
    // The refused row is still waiting, so each further commit fails the same way; this one is not
    // reported again.
    EXPECT_FALSE(saves->commit());
    EXPECT_EQ(reports.heard.size(), 1U);

    // Taking back the row that cannot be written is enough to free the rest: the key has been
    // waiting since the first attempt and now goes through.
    saves->eraseNamed(Table::pockets, "refused");
    EXPECT_TRUE(saves->commit());
    EXPECT_EQ(storedValue(saves->file(), "key"), "1");
}

constexpr uid_t nobody = 65534;

// Root writes whatever the modes say, so each child gives up root before it opens the saves.
std::string asAnotherUser(const std::function<std::string()>& body) {
    // A child, because a process that has given up root cannot take it back, and the later checks
    // and the cleanup still need it.
    return inChild([&]() -> std::string {
        // The group goes first: after setuid the process no longer has the right to change its
        // group. Without root at the start nothing is given up, as the modes already bind that
        // user.
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) return "cannot give up root";
        return body();
    });
}

// The folder and everything in it, given to that user (who may then make them writable again) with these modes.
void handOver(const fs::path& folder, fs::perms folderMode, fs::perms fileMode) {
    for (const auto& entry : fs::directory_iterator{folder}) {
        if (::geteuid() == 0 && ::lchown(entry.path().c_str(), nobody, nobody) != 0) throw std::runtime_error("chown");
        fs::permissions(entry.path(), fileMode);
    }
    if (::geteuid() == 0 && ::lchown(folder.c_str(), nobody, nobody) != 0) throw std::runtime_error("chown");
    fs::permissions(folder, folderMode);
}

constexpr auto readOnly = static_cast<fs::perms>(0444);
constexpr auto writable = static_cast<fs::perms>(0644);
// Files inside can be reached and read, but none can be created, renamed or removed. That rules
// out making a missing lock file, log or index, and moving a damaged file aside.
constexpr auto readOnlyFolder = static_cast<fs::perms>(0555);
constexpr auto writableFolder = static_cast<fs::perms>(0755);

// A `key` without a value stands for a new game, in which get("key") finds nothing.
struct Played {
    std::optional<Value> key;  // the value read when opening
    std::vector<Row> pockets;
};

// Run by the user who may not write the saves: they open with what they hold and say so once, as soon as someone
// listens; every commit fails, unheard, keeping what changed; `makeWritable` comes, and the next commit saves.
std::string playOnUntilWritable(const fs::path& folder, const Played& expected,
                                const std::function<void()>& makeWritable) {
    // Gives back an empty text when all went well and otherwise the first thing that did not. A
    // text is used because the function may run in a child, where a failed EXPECT would be lost to
    // the parent's test.
    auto opened = Saves::open(folder);
    if (auto* error = std::get_if<SavesError>(&opened)) return "refused: " + error->message;
    Saves& saves = *std::get<std::unique_ptr<Saves>>(opened);
    std::vector<std::string> heard;
    saves.onFailure([&](std::string_view message) { heard.emplace_back(message); });
    // Exactly one report, and before any commit: the trouble arose while opening, when nobody
    // could be listening yet, so it has to be kept for the first listener.
    if (heard.size() != 1) return "heard " + std::to_string(heard.size()) + " reports on listening";
    if (heard[0].find(saves.file().string()) == std::string::npos) return "the report names no file: " + heard[0];
    if (saves.get("key") != expected.key) {
        const auto key = saves.get("key");
        return "read the key as " + (key ? formatValue(*key) : "absent");
    }
    if (saves.rows(Table::pockets) != expected.pockets) return "read other pockets";

    saves.set("key", 3.0);
    saves.insert(Table::pockets, "rope");
    // If the first commit fails, the second is tried as well; both have to fail for the test to go
    // on.
    if (saves.commit() || saves.commit()) return "a commit went through";
    if (heard.size() != 1) return "the failed commits were heard again: " + heard.back();
    if (saves.get("key") != Value{3.0}) return "the game lost its own change";

    // Called with the saves still open, so they have to recover by themselves, without being
    // opened again.
    makeWritable();
    if (!saves.commit()) return "no commit once writable";
    if (saves.waiting()) return "changes still wait";
    // The first saves are still alive here. Being refused as locked shows that they hold the lock
    // by now, even where the lock file could not be made or opened at the start.
    auto second = Saves::open(folder);
    const auto* refused = std::get_if<SavesError>(&second);
    if (refused == nullptr || refused->kind != SavesError::Kind::locked) return "the saves were written unlocked";
    return {};
}

// What lies beside data.db when the other user comes: nothing, the log data.db-wal with its index
// data.db-shm, or the log alone. The changes in the log are not in data.db yet, so a reader that
// skipped it would show the older game.
enum class Left : std::uint8_t { nothing, log, logWithoutIndex };

struct ReadOnlyCase {
    const char* what;
    fs::perms folderMode;
    fs::perms fileMode;  // of data.db, its log and index, and the lock file
    Left left;
    // Whether data.lock is still there; in a read-only folder a missing one cannot be created.
    bool lockFile;
};

// A game saved by another user: closed with key 1 and a map; then, unless nothing was left, a launch that died
// left key 2 and a lamp in the log beside the file.
TEST(Saves, SavesThatCannotBeWrittenPlayOnAndAreWrittenOnceTheyCanBe) {
    const std::vector<ReadOnlyCase> cases{
        {"read-only file", writableFolder, readOnly, Left::nothing, true},
        {"read-only file, log left", writableFolder, readOnly, Left::log, true},
        {"read-only file, log left without index", writableFolder, readOnly, Left::logWithoutIndex, true},
        {"read-only folder", readOnlyFolder, readOnly, Left::nothing, false},
        {"read-only folder, log left", readOnlyFolder, readOnly, Left::log, true},
        {"read-only folder, log left without index", readOnlyFolder, readOnly, Left::logWithoutIndex, false},
        {"read-only folder of writable files", readOnlyFolder, writable, Left::nothing, false},
        {"read-only folder of writable files, log left without index", readOnlyFolder, writable, Left::logWithoutIndex,
         true},
    };
    for (const ReadOnlyCase& test : cases) {
        SCOPED_TRACE(test.what);
        const ScratchFolder scratch;
        // mkdtemp makes the folder for its owner alone; the other user has to be able to pass
        // through it to reach the saves.
        fs::permissions(scratch.path(), writableFolder);
        const fs::path folder = scratch / "saves 100% ?#";  // none of it may be taken for a URI's own parts
        {
            auto saves = openSaves(folder);
            saves->set("key", 1.0);
            saves->insert(Table::pockets, "map");
            ASSERT_TRUE(saves->commit());
        }
        Played expected{1.0, {{1, "map"}}};
        if (test.left != Left::nothing) {
            sqlite::Database db{folder / "data.db", sqlite::Database::Mode::readWriteCreate};
            // SQLite normally moves the log into the file and deletes it when the last connection
            // closes. With that turned off, the update to 2 and the lamp stay in data.db-wal, as
            // after a launch that died.
            db.checkpointOnClose(false);
            db.exec("UPDATE store SET value = 2 WHERE key = 'key'; INSERT INTO pockets (id, item) VALUES (2, 'lamp')");
            expected = {2.0, {{1, "map"}, {2, "lamp"}}};
        }
        if (test.left == Left::logWithoutIndex) fs::remove(folder / "data.db-shm");
        // Makes sure the case is what its name says; a log merged by accident would let the test
        // pass without testing anything.
        ASSERT_EQ(fs::exists(folder / "data.db-wal"), test.left != Left::nothing);
        if (!test.lockFile) fs::remove(folder / "data.lock");
        // Comes last, because the preparations above write to the folder.
        handOver(folder, test.folderMode, test.fileMode);

        const std::string said = asAnotherUser(
            [&] { return playOnUntilWritable(folder, expected, [&] { handOver(folder, writableFolder, writable); }); });
        EXPECT_EQ(said, "");
        const auto saves = openSaves(folder);
        EXPECT_EQ(saves->get("key"), Value{3.0});
        // "rope" follows the last row that was read: id 2 after the map alone, id 3 when the lamp
        // was recovered from the log. A log that was ignored would show here as a wrong id or a
        // missing lamp.
        expected.pockets.push_back({expected.pockets.back().id + 1, "rope"});
        EXPECT_EQ(saves->rows(Table::pockets), expected.pockets);
    }
}

TEST(Saves, AFolderThatCannotBeMadeStartsANewGameSavedOnceItCanBe) {
    const ScratchFolder scratch;
    fs::permissions(scratch.path(), writableFolder);
    const fs::path parent = scratch / "parent";
    fs::create_directory(parent);
    // The parent is empty, so the file mode applies to nothing; what counts is that "saves" cannot
    // be created in it.
    handOver(parent, readOnlyFolder, readOnly);
    // `{}` expects no key and no pockets. Once the parent is writable, the next commit has to make
    // the folder as well as the database.
    const std::string said = asAnotherUser(
        [&] { return playOnUntilWritable(parent / "saves", {}, [&] { fs::permissions(parent, writableFolder); }); });
    EXPECT_EQ(said, "");
    const auto saves = openSaves(parent / "saves");
    EXPECT_EQ(saves->get("key"), Value{3.0});
    EXPECT_EQ(saves->rows(Table::pockets), (std::vector<Row>{{1, "rope"}}));
}

// Opening needs no write where the saves already are: the disk is full from the start and later takes writes.
TEST(Saves, AFullDiskAtOpeningPlaysOnAndSavesOnceItTakesWrites) {
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "a saved game" : "a new folder");
        const ScratchFolder folder;
        Played expected;
        if (saved) {
            auto saves = openSaves(folder.path());
            saves->set("key", 1.0);
            saves->insert(Table::pockets, "map");
            ASSERT_TRUE(saves->commit());
            expected = {1.0, {{1, "map"}}};
        }
        // Held in an optional so that the callback can end it in the middle of the play. No child
        // is needed: the limit binds this process whoever runs it.
        std::optional<WritesRefused> full{std::in_place};
        EXPECT_EQ(playOnUntilWritable(folder.path(), expected, [&] { full.reset(); }), "");
        // Does nothing if the callback has run. If the play stopped early, this lifts the limit,
        // so that the opening below is not caught by it too.
        full.reset();
        const auto saves = openSaves(folder.path());
        EXPECT_EQ(saves->get("key"), Value{3.0});
        // With no rows the new id is 1, with the map it is 2.
        expected.pockets.push_back({static_cast<std::int64_t>(expected.pockets.size()) + 1, "rope"});
        EXPECT_EQ(saves->rows(Table::pockets), expected.pockets);
    }
}

// `damaged` says whether data.db is overwritten, `lockFile` whether data.lock stays. `scratchMode`
// decides whether the saves' folder can be reached at all.
struct Unreadable {
    const char* what;
    bool damaged;
    bool lockFile;
    fs::perms scratchMode;  // of the folder that holds the saves' folder
};

// What may hold a game that cannot be read is not taken for a new game; where nothing can be moved, a damaged
// file cannot be kept aside for one.
TEST(Saves, SavesThatCannotBeReadAreRefusedAndLeftAlone) {
    const std::vector<Unreadable> cases{
        {"a damaged file in a read-only folder", true, true, writableFolder},
        {"a damaged file in a read-only folder without a lock file", true, false, writableFolder},
        {"a folder that cannot be reached", false, true, static_cast<fs::perms>(0600)},  // nobody may search it
    };
    for (const Unreadable& test : cases) {
        SCOPED_TRACE(test.what);
        const ScratchFolder scratch;
        const fs::path folder = scratch / "saves";
        {
            auto saves = openSaves(folder);
            saves->set("key", 1.0);
            ASSERT_TRUE(saves->commit());
        }
        if (test.damaged) writeFile(folder / "data.db", "damaged");
        if (!test.lockFile) fs::remove(folder / "data.lock");
        const std::string before = fileBytes(folder / "data.db");
        handOver(folder, readOnlyFolder, readOnly);
        // Set after handOver: without the right to search this folder, a test not run by root
        // could no longer reach the files below it.
        fs::permissions(scratch.path(), test.scratchMode);
        const std::string said = asAnotherUser([&]() -> std::string {
            auto opened = Saves::open(folder);
            const auto* error = std::get_if<SavesError>(&opened);
            if (error == nullptr) return "opened";
            // The kind matters as much as the refusal: with the lock file gone or out of reach,
            // the saves could wrongly be called in use by another game.
            if (error->kind != SavesError::Kind::cannotOpen) return "refused as locked: " + error->message;
            if (error->message.find(folder.string()) == std::string::npos) return "unnamed: " + error->message;
            return {};
        });
        EXPECT_EQ(said, "");
        // Given back before the comparison, which has to reach data.db through this folder again.
        fs::permissions(scratch.path(), writableFolder);
        EXPECT_EQ(fileBytes(folder / "data.db"), before);
    }
}

TEST(Saves, TheLockRefusesASecondOpenerHereAndInAnotherProcess) {
    const ScratchFolder folder;
    {
        auto first = openSaves(folder.path());
        // The same process tries first. A POSIX record lock belongs to the process and would let
        // this through, so the lock has to belong to the one opening.
        auto second = Saves::open(folder.path());
        ASSERT_TRUE(std::holds_alternative<SavesError>(second));
        const SavesError& error = std::get<SavesError>(second);
        EXPECT_EQ(error.kind, SavesError::Kind::locked);
        EXPECT_NE(error.message.find(folder.path().string()), std::string::npos) << error.message;

        // The child inherits a copy of `first` but leaves by _exit, so its destructor does not run
        // there and the parent's saves stay open and locked.
        const std::string said = inChild([&]() -> std::string {
            auto opened = Saves::open(folder.path());
            const auto* refused = std::get_if<SavesError>(&opened);
            if (refused == nullptr) return "another process opened the saves";
            if (refused->kind != SavesError::Kind::locked) return "not refused as locked: " + refused->message;
            return {};
        });
        EXPECT_EQ(said, "");
    }
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<Saves>>(Saves::open(folder.path())));  // released
}

TEST(Saves, WhatCannotBeOpenedIsRefusedAndLeftAlone) {
    const ScratchFolder scratch;
    writeFile(scratch / "a file", "not a folder");
    fs::create_directories(scratch / "db is a folder" / "data.db");

    // A file where the folder should be, a path that leads through a file, and a folder where
    // data.db should be. None is a damaged database, so nothing may be moved aside and no new game
    // begun.
    for (const fs::path& folder : {scratch / "a file", scratch / "a file" / "below", scratch / "db is a folder"}) {
        OpenReport report;
        auto opened = Saves::open(folder, &report);
        ASSERT_TRUE(std::holds_alternative<SavesError>(opened)) << folder;
        EXPECT_EQ(std::get<SavesError>(opened).kind, SavesError::Kind::cannotOpen) << folder;
        EXPECT_NE(std::get<SavesError>(opened).message.find(scratch.path().string()), std::string::npos);
        EXPECT_FALSE(report.damagedMovedTo.has_value()) << folder;
    }
    EXPECT_TRUE(fs::is_directory(scratch / "db is a folder" / "data.db"));
    EXPECT_EQ(fileBytes(scratch / "a file"), "not a folder");
}

// A database with saved rows in it, closed, so that everything is in data.db itself.
std::string realDatabase() {
    // The 200 rows make the file more than three pages long, enough for the damage done to it
    // later. A failed commit returns no bytes, which the caller's check of the size catches.
    const ScratchFolder folder;
    {
        auto saves = openSaves(folder.path());
        for (int n = 0; n < 200; ++n) saves->insert(Table::pockets, "item " + std::to_string(n));
        saves->set("key", 1.0);
        if (!saves->commit()) return {};
    }
    return fileBytes(folder / "data.db");
}

struct Damage {
    const char* what;
    std::function<std::string(std::string)> damage;  // from the bytes of a real database
};

TEST(Saves, ADamagedFileIsKeptAsItWasAndANewGameBegins) {
    const std::string real = realDatabase();
    // An assertion, since the damage below relies on it: replacing the page at offset 8192 needs a
    // third page, and cutting at 4608 bytes has to shorten the file.
    ASSERT_GT(real.size(), 3U * 4096);
    // From obvious to hidden: the first two lose the header by which SQLite knows its files; the
    // third keeps the header and spoils a page further in; the last ends 512 bytes into the second
    // page. The last two are noticed only by looking past the start.
    const std::vector<Damage> damages{
        {"not a database at all", [](const std::string&) { return std::string(5000, 'x'); }},
        {"a header of nonsense", [](std::string bytes) { return bytes.replace(0, 16, "Not SQLite at all"); }},
        {"a table page overwritten",
         [](std::string bytes) { return bytes.replace(std::size_t{2} * 4096, 4096, std::string(4096, '\xee')); }},
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, 4096 + 512); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const ScratchFolder folder;
        const std::string damaged = damage.damage(real);
        writeFile(folder / "data.db", damaged);
        OpenReport report;
        {
            // Opening succeeds, the damage showing only in the report. The new game has to be
            // writable at once, not merely empty.
            auto saves = openSaves(folder.path(), &report);
            EXPECT_TRUE(saves->keys().empty());
            EXPECT_TRUE(saves->rows(Table::pockets).empty());
            saves->set("new game", 1.0);
            EXPECT_TRUE(saves->commit());
        }
        EXPECT_EQ(report.damagedMovedTo, folder / "data.db.damaged-1");
        // Compared byte for byte, so that whatever can still be rescued from the file is left as
        // it was.
        EXPECT_EQ(fileBytes(folder / "data.db.damaged-1"), damaged);
        // A second opening finds the new, sound file: its report stays empty and the new game is
        // not moved aside in turn.
        OpenReport again;
        EXPECT_EQ(openSaves(folder.path(), &again)->get("new game"), Value{1.0});
        EXPECT_FALSE(again.damagedMovedTo.has_value());
    }
}

// A number is free only if neither the file nor its log bears it. 1 is taken by a file and 2 by a
// log alone, so this one becomes 3. Using 2 would pair the file with a log that belongs to another
// database.
TEST(Saves, ADamagedFileTakesTheFirstFreeNameWithItsJournals) {
    const ScratchFolder folder;
    writeFile(folder / "data.db", "damaged three");
    writeFile(folder / "data.db-wal", "its log");
    writeFile(folder / "data.db.damaged-1", "damaged one");
    writeFile(folder / "data.db.damaged-2-wal", "the log of damaged two");  // its name is taken too

    OpenReport report;
    // The saves are closed again at once; only the report and the files left behind matter.
    openSaves(folder.path(), &report);
    EXPECT_EQ(report.damagedMovedTo, folder / "data.db.damaged-3");
    EXPECT_EQ(fileBytes(folder / "data.db.damaged-3"), "damaged three");
    // The log moves under the same new name. Left where it was, it would lie beside the new
    // data.db.
    EXPECT_EQ(fileBytes(folder / "data.db.damaged-3-wal"), "its log");
    EXPECT_EQ(fileBytes(folder / "data.db.damaged-1"), "damaged one");
    EXPECT_EQ(fileBytes(folder / "data.db.damaged-2-wal"), "the log of damaged two");
    EXPECT_FALSE(fs::exists(folder / "data.db.damaged-2"));
}

// No exponent at either end of the range, no ".0" on whole numbers, and no sign on a negative
// zero. One third takes sixteen digits, enough to read back as the same double. The text "2" and
// the number 2 look alike here, so the result cannot tell their types apart.
TEST(FormatValue, PlainDecimalsAndTextAsItIs) {
    const std::vector<std::pair<Value, std::string>> cases{
        {2.0, "2"},
        {-3.0, "-3"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-0.0, "0"},
        {1e21, "1000000000000000000000"},
        {1e-7, "0.0000001"},
        {1.0 / 3, "0.3333333333333333"},
        {std::string{"2"}, "2"},
        {std::string{}, ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatValue(value), text);
}

}  // namespace
}  // namespace peakhaven
