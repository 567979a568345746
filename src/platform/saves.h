#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace peakhaven {

namespace sqlite {
class Database;
}

// A stored value keeps its type: the number 2 and the text "2" are different values.
using Value = std::variant<double, std::string>;

[[nodiscard]] std::string formatValue(const Value& value);  // numbers in plain decimal, whole ones without point

struct Row {
    std::int64_t id = 0;
    std::string name;
    friend bool operator==(const Row&, const Row&) = default;
};

enum class Table : std::uint8_t { pockets, clues };

// What opening the saves found, for the game to tell the player.
struct OpenReport {
    std::optional<std::filesystem::path> damagedMovedTo;  // the damaged data.db, kept aside under this name
};

struct SavesError {
    enum class Kind : std::uint8_t { locked, cannotOpen } kind;
    std::string message;  // names the file
};

// The saved game: the key-value store and the backpack's and notepad's tables, all in one SQLite database
// "data.db" (WAL) in the data folder. Everything is held in memory and read from there; what changed waits
// until `commit`, which writes all of it in one transaction or none. A failed commit (full or read-only disk)
// keeps it waiting for the next one, reports the failure once, and reports again only after one succeeded.
// Nothing changed: `commit` does nothing. What is still waiting when the saves close is dropped, as an event
// that never ran.
//
// Saves that cannot be written (a read-only file, folder or disk, a full disk, or a folder that cannot be made)
// open all the same, with what they hold, and report that once as a failed commit does: to the listener, as soon
// as one is set. Every commit with something to write then tries again to open them for writing, taking the lock
// first, and once that works writes what waits in one transaction.
class Saves {
public:
    // Takes the lock of the folder (a second copy of the game on the same saves is refused), opens or creates
    // data.db, and moves a damaged one aside (data.db.damaged-1, -2, …; never overwritten) to start anew.
    // Refuses a damaged file that cannot be moved aside, saves that cannot be read (a folder that cannot be
    // reached, a file where the folder or data.db should be), and a lock file that cannot be opened.
    static std::variant<std::unique_ptr<Saves>, SavesError> open(const std::filesystem::path& folder,
                                                                 OpenReport* report = nullptr);
    ~Saves();
    Saves(const Saves&) = delete;
    Saves& operator=(const Saves&) = delete;

    // The key-value store.
    [[nodiscard]] std::optional<Value> get(std::string_view key) const;
    void set(std::string_view key, Value value);
    // Only when the key is absent; an existing value, even 0, stays.
    void setIfNew(std::string_view key, Value value);
    void erase(std::string_view key);
    void eraseAllKeys();
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& keys() const { return keys_; }

    // The tables `pockets` and `clues`: rows in id order; an insert takes one more than the largest id.
    [[nodiscard]] const std::vector<Row>& rows(Table table) const;
    std::int64_t insert(Table table, std::string_view name);
    void eraseNamed(Table table, std::string_view name);  // every row of that name
    void recreate(Table table);                           // dropped and created again: ids start from 1

    // Writes every waiting change in one transaction. False when it failed; `onFailure` heard of it.
    bool commit();
    [[nodiscard]] bool waiting() const;
    // Hears at once of a failure that came before it was set and still lasts, such as saves that open read-only.
    void onFailure(std::function<void(std::string_view message)> report);

    // Small tables of the platform's own services, written with the same commit.
    void appendEvent(std::string_view id, std::optional<double> value, std::size_t keep);  // analytics archive
    [[nodiscard]] std::vector<std::pair<std::string, std::optional<double>>> events() const;
    void unlockAchievement(std::string_view id);
    [[nodiscard]] const std::vector<std::string>& achievements() const { return achievements_; }

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    struct Impl;
    struct Event {
        std::int64_t number = 0;  // its row's id in the archive, counting on across launches
        std::string id;
        std::optional<double> value;
    };

    Saves();
    void load();
    void loadReadOnly();
    void read(sqlite::Database& db);
    [[nodiscard]] std::string reopen();
    void write();
    void fail(std::string_view why);
    std::vector<Row>& rowsOf(Table table);

    std::unique_ptr<Impl> impl_;  // the connection, the lock, and what is still to be written
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> keys_;
    std::vector<Row> pockets_;
    std::vector<Row> clues_;
    std::vector<Event> events_;
    std::vector<std::string> achievements_;
    std::function<void(std::string_view)> onFailure_;
    bool failing_ = false;
    std::optional<std::string> unheard_;  // the failure's report while nobody listens
};

}  // namespace peakhaven
