#include "platform/saves.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/sqlite.h"

namespace peakhaven {

namespace {

namespace fs = std::filesystem;

// The names are the file's; the SQL around them is ours alone, and every value goes in as a parameter.
struct TableNames {
    const char* table;
    const char* column;
};

constexpr TableNames pocketsNames{"pockets", "item"};
constexpr TableNames cluesNames{"clues", "clue"};

constexpr TableNames names(Table table) { return table == Table::pockets ? pocketsNames : cluesNames; }

// The second column has no declared type, so whatever an older game wrote there reads back unchanged.
constexpr std::string_view schema = R"(
    CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value);
    CREATE TABLE IF NOT EXISTS pockets (id INTEGER PRIMARY KEY, item);
    CREATE TABLE IF NOT EXISTS clues (id INTEGER PRIMARY KEY, clue);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, event TEXT NOT NULL, value REAL);
    CREATE TABLE IF NOT EXISTS achievements (id INTEGER PRIMARY KEY, achievement TEXT NOT NULL UNIQUE);
)";

class FileLock {
public:
    FileLock() = default;
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    void hold(int fd) { fd_ = fd; }  // while none is held
    [[nodiscard]] bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct TableChanges {
    bool recreated = false;
    std::set<std::int64_t> ids;  // rows written or erased since the last commit
    [[nodiscard]] bool any() const { return recreated || !ids.empty(); }
};

// A whole number is stored as INTEGER, so that the file reads naturally in any SQLite tool; the rest as REAL.
// SQLite keeps no NaN: it becomes NULL, and NULL reads back as NaN.
void bindValue(sqlite::Statement& statement, int index, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        statement.bind(index, std::string_view{*text});
        return;
    }
    const double number = std::get<double>(value);
    constexpr double exact = 9007199254740992.0;  // 2^53: every whole number below it is exact in both types
    const bool whole = number == std::trunc(number) && std::abs(number) < exact;
    if (std::isnan(number)) {
        statement.bindNull(index);
    } else if (whole && !(number == 0 && std::signbit(number))) {
        statement.bind(index, static_cast<std::int64_t>(number));
    } else {
        statement.bind(index, number);
    }
}

Value readValue(const sqlite::Statement& statement, int column) {
    switch (statement.type(column)) {
        case sqlite::Type::integer:
            return static_cast<double>(statement.integer(column));
        case sqlite::Type::real:
            return statement.real(column);
        case sqlite::Type::null:
            return std::nan("");
        case sqlite::Type::text:
        case sqlite::Type::blob:
            return statement.text(column);
    }
    return statement.text(column);
}

std::string errnoText() { return std::strerror(errno); }

// Moves a file to a name that must be free; never replaces what is there.
bool moveToFreeName(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a link cannot replace either.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string{suffix};
    return result;
}

bool present(const fs::path& file) {
    std::error_code error;
    return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

// Keeps the damaged database, and its journal files beside it, under the first free data.db.damaged-N.
std::variant<fs::path, std::string> moveAside(const fs::path& file) {
    constexpr std::array<std::string_view, 2> journals{"-wal", "-shm"};
    for (int number = 1; number < 100000; ++number) {
        const fs::path target = withSuffix(file, fmt::format(".damaged-{}", number));
        const bool taken = present(target) || std::any_of(journals.begin(), journals.end(), [&](std::string_view j) {
                               return present(withSuffix(target, j));
                           });
        if (taken) continue;
        if (!moveToFreeName(file, target)) {
            if (errno == EEXIST) continue;
            return fmt::format("cannot move the damaged {} to {}: {}", file.string(), target.string(), errnoText());
        }
        for (const std::string_view journal : journals) {
            const fs::path from = withSuffix(file, journal);
            if (present(from) && !moveToFreeName(from, withSuffix(target, journal))) {
                return fmt::format("cannot move {} beside {}: {}", from.string(), target.string(), errnoText());
            }
        }
        return target;
    }
    return fmt::format("no free name to keep the damaged {}", file.string());
}

}  // namespace

std::string formatValue(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double number = std::get<double>(value);
    if (number == 0) return "0";  // also -0, which the player cannot tell apart
    // Fixed notation with the fewest digits that read back as the same number: no exponent, no trailing zeros.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed);
    if (error != std::errc{}) return fmt::format("{}", number);
    return std::string{buffer.data(), end};
}

struct Saves::Impl {
    [[nodiscard]] bool changed() const {
        return keysCleared || !keys.empty() || pockets.any() || clues.any() || eventsChanged || !achievements.empty();
    }
    void forget() {
        keysCleared = false;
        keys.clear();
        pockets = {};
        clues = {};
        eventsChanged = false;
        achievements.clear();
    }
    TableChanges& changes(Table table) { return table == Table::pockets ? pockets : clues; }

    FileLock lock;  // declared before the connection, so that it is released only after the file was closed
    std::optional<sqlite::Database> db;  // none while the saves can only be read

    // What is still to be written. Only which keys and rows changed is noted; the commit writes their values
    // as they are then, so a retry after a failure writes the latest state and the list never outgrows it.
    bool keysCleared = false;
    std::set<std::string, std::less<>> keys;
    TableChanges pockets;
    TableChanges clues;
    bool eventsChanged = false;
    std::int64_t eventsWritten = 0;  // the number of the newest event in the file
    std::int64_t nextEvent = 1;
    std::vector<std::string> achievements;
};

Saves::Saves() = default;
Saves::~Saves() = default;

std::vector<Row>& Saves::rowsOf(Table table) { return table == Table::pockets ? pockets_ : clues_; }

const std::vector<Row>& Saves::rows(Table table) const { return table == Table::pockets ? pockets_ : clues_; }

namespace {

struct Lock {
    int fd = -1;      // none where no lock file can be made,
    std::string why;  // for this reason
};

// flock belongs to the open file, so a second opener is refused in this process as in another one, and the lock
// goes when the process does, however it ends.
std::variant<Lock, SavesError> takeLock(const fs::path& folder) {
    using Kind = SavesError::Kind;
    const fs::path lockFile = folder / "data.lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that this user may only read locks as well: flock asks for no right to write.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    // There is none, and a read-only or full folder cannot have one made. Then no other copy of the game has
    // written these saves, and none can while that lasts: they are only read, without a lock, and the commit
    // that finds them writable takes it before it writes.
    if (fd < 0 && (errno == ENOENT || errno == ENOSPC || errno == EDQUOT)) {
        return Lock{-1, fmt::format("cannot make the lock file {}: {}", lockFile.string(), errnoText())};
    }
    if (fd < 0) {
        return SavesError{Kind::cannotOpen,
                          fmt::format("cannot open the lock file {}: {}", lockFile.string(), errnoText())};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock{fd, {}};
    const bool held = errno == EWOULDBLOCK;
    const std::string why = errnoText();
    ::close(fd);
    if (!held) return SavesError{Kind::cannotOpen, fmt::format("cannot lock {}: {}", lockFile.string(), why)};
    return SavesError{Kind::locked, fmt::format("the saves in {} are in use by another copy of the game (it holds {})",
                                                folder.string(), lockFile.string())};
}

// A folder that this user, or this disk, cannot take a new file into; not a file standing where it should be.
bool unwritableFolder(const std::error_code& error) {
    const int number = error.value();
    return number == EACCES || number == EPERM || number == EROFS || number == ENOSPC || number == EDQUOT;
}

// Makes the file one that the game writes: WAL, with all of its tables.
void prepareForWriting(sqlite::Database& db) {
    // WAL: a commit is one append to the log, and a kill at any point leaves the last whole commit. FULL syncs
    // the log at every commit, so that a commit that returned survives a power cut too; commits come at the
    // pace of a player's touches, where that costs nothing one would notice.
    db.exec("PRAGMA journal_mode=WAL");
    db.exec("PRAGMA synchronous=FULL");
    db.exec(fmt::format("BEGIN; {} COMMIT;", schema));
    db.checkpointOnClose(true);
}

}  // namespace

std::variant<std::unique_ptr<Saves>, SavesError> Saves::open(const fs::path& folder, OpenReport* report) {
    using Kind = SavesError::Kind;
    std::unique_ptr<Saves> saves{new Saves};
    saves->impl_ = std::make_unique<Impl>();
    saves->file_ = folder / "data.db";
    const std::string name = saves->file_.string();

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        const std::string why = fmt::format("cannot make the saves folder {}: {}", folder.string(), error.message());
        // Under a read-only folder, or on a full disk: a new game, saved once the folder can be made. A folder
        // that cannot be reached may hold a game, which that would overwrite.
        std::error_code unknown;
        const bool absent = fs::symlink_status(folder, unknown).type() == fs::file_type::not_found;
        if (!unwritableFolder(error) || !absent) return SavesError{Kind::cannotOpen, why};
        saves->fail(why);
        return saves;
    }
    auto lock = takeLock(folder);
    if (auto* refused = std::get_if<SavesError>(&lock)) return std::move(*refused);

    saves->impl_->lock.hold(std::get<Lock>(lock).fd);
    std::string unwritable = std::get<Lock>(lock).why;  // why the saves can only be read, when they can
    if (saves->impl_->lock.held()) {
        try {
            saves->load();
            return saves;
        } catch (const sqlite::Error& failure) {
            if (!failure.damaged() && !failure.unwritable()) {
                return SavesError{Kind::cannotOpen, fmt::format("cannot open {}: {}", name, failure.what())};
            }
            if (!failure.damaged()) unwritable = failure.what();
        }
    }
    if (!unwritable.empty()) {
        try {
            saves->loadReadOnly();
            saves->fail(unwritable);
            return saves;
        } catch (const sqlite::Error& failure) {
            if (!failure.damaged()) {
                return SavesError{Kind::cannotOpen, fmt::format("cannot open {}: {}", name, failure.what())};
            }
            // Nothing may be moved or made without the lock.
            if (!saves->impl_->lock.held()) {
                return SavesError{Kind::cannotOpen,
                                  fmt::format("{} is damaged ({}), and {}", name, failure.what(), unwritable)};
            }
        }
    }

    // Damaged: kept aside as it is, and a new game begins in a new file.
    saves->impl_->db.reset();
    auto moved = moveAside(saves->file_);
    if (auto* why = std::get_if<std::string>(&moved)) return SavesError{Kind::cannotOpen, *why};
    if (report != nullptr) report->damagedMovedTo = std::get<fs::path>(moved);
    try {
        saves->load();
    } catch (const sqlite::Error& failure) {
        return SavesError{Kind::cannotOpen, fmt::format("cannot make a new {}: {}", name, failure.what())};
    }
    return saves;
}

// Reads the whole file before writing anything to it: a file found damaged, or not ours, is left as it was.
void Saves::load() {
    impl_->db.reset();
    sqlite::Database& db = impl_->db.emplace(file_, sqlite::Database::Mode::readWriteCreate);
    db.checkpointOnClose(false);
    read(db);
    prepareForWriting(db);
}

// Saves that cannot be written are read where they are, and closed again: a commit opens them anew. No file yet
// is a new game.
void Saves::loadReadOnly() {
    impl_->db.reset();
    if (!present(file_)) return;
    sqlite::Database db{file_, sqlite::Database::Mode::readOnlyInPlace};
    read(db);
}

// Starts from nothing, so that it may be tried again after a failure.
void Saves::read(sqlite::Database& db) {
    Impl& impl = *impl_;
    keys_.clear();
    pockets_.clear();
    clues_.clear();
    events_.clear();
    achievements_.clear();
    if (const std::string check = db.single("PRAGMA quick_check"); check != "ok") {
        throw sqlite::Error::damage("quick_check: " + check);
    }
    std::set<std::string, std::less<>> tables;
    for (auto statement = db.prepare("SELECT name FROM sqlite_schema WHERE type = 'table'"); statement.step();) {
        tables.insert(statement.text(0));
    }

    if (tables.contains("store")) {
        auto statement = db.prepare("SELECT * FROM store");
        const int key = statement.needColumn("key"), value = statement.needColumn("value");
        while (statement.step()) keys_.insert_or_assign(statement.text(key), readValue(statement, value));
    }
    for (const Table which : {Table::pockets, Table::clues}) {
        const TableNames name = names(which);
        if (!tables.contains(name.table)) continue;
        auto statement = db.prepare(fmt::format("SELECT * FROM {} ORDER BY id", name.table));
        const int id = statement.needColumn("id"), item = statement.needColumn(name.column);
        while (statement.step()) rowsOf(which).push_back({statement.integer(id), statement.text(item)});
    }
    if (tables.contains("events")) {
        auto statement = db.prepare("SELECT * FROM events ORDER BY id");
        const int id = statement.needColumn("id"), event = statement.needColumn("event");
        const int value = statement.needColumn("value");
        while (statement.step()) {
            std::optional<double> number;
            if (statement.type(value) != sqlite::Type::null) number = statement.real(value);
            events_.push_back({statement.integer(id), statement.text(event), number});
        }
    }
    impl.eventsWritten = events_.empty() ? 0 : events_.back().number;
    impl.nextEvent = impl.eventsWritten + 1;
    if (tables.contains("achievements")) {
        auto statement = db.prepare("SELECT * FROM achievements ORDER BY id");
        const int achievement = statement.needColumn("achievement");
        while (statement.step()) achievements_.push_back(statement.text(achievement));
    }
}

// After a read-only start: makes the folder, takes the lock and opens data.db for writing, or tells why not.
// Memory keeps what was read and what changed since, and the file is taken to be still the one that was read.
std::string Saves::reopen() {
    const fs::path folder = file_.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return fmt::format("cannot make the saves folder {}: {}", folder.string(), error.message());
    if (!impl_->lock.held()) {
        auto lock = takeLock(folder);
        if (const auto* refused = std::get_if<SavesError>(&lock)) return refused->message;
        if (std::get<Lock>(lock).fd < 0) return std::get<Lock>(lock).why;
        impl_->lock.hold(std::get<Lock>(lock).fd);
    }
    try {
        prepareForWriting(impl_->db.emplace(file_, sqlite::Database::Mode::readWriteCreate));
    } catch (const sqlite::Error& failure) {
        impl_->db.reset();
        return failure.what();
    }
    return {};
}

void Saves::onFailure(std::function<void(std::string_view message)> report) {
    onFailure_ = std::move(report);
    if (!onFailure_ || !unheard_) return;
    const std::string message = std::move(*unheard_);
    unheard_.reset();
    onFailure_(message);
}

// Once a failure, until a commit succeeds.
void Saves::fail(std::string_view why) {
    if (failing_) return;
    failing_ = true;
    std::string message = fmt::format("cannot save to {}: {}", file_.string(), why);
    if (onFailure_) {
        onFailure_(message);
    } else {
        unheard_ = std::move(message);
    }
}

std::optional<Value> Saves::get(std::string_view key) const {
    const auto found = keys_.find(key);
    if (found == keys_.end()) return std::nullopt;
    return found->second;
}

void Saves::set(std::string_view key, Value value) {
    const auto found = keys_.find(key);
    if (found != keys_.end() && found->second == value) return;
    keys_.insert_or_assign(std::string{key}, std::move(value));
    impl_->keys.emplace(key);
}

void Saves::setIfNew(std::string_view key, Value value) {
    if (keys_.contains(key)) return;
    set(key, std::move(value));
}

void Saves::erase(std::string_view key) {
    const auto found = keys_.find(key);
    if (found == keys_.end()) return;
    keys_.erase(found);
    impl_->keys.emplace(key);
}

void Saves::eraseAllKeys() {
    if (keys_.empty()) return;
    keys_.clear();
    impl_->keysCleared = true;
    impl_->keys.clear();
}

std::int64_t Saves::insert(Table table, std::string_view name) {
    std::vector<Row>& rows = rowsOf(table);
    // Rows are kept in id order, so the last has the largest id.
    const std::int64_t id = rows.empty() ? 1 : rows.back().id + 1;
    rows.push_back({id, std::string{name}});
    impl_->changes(table).ids.insert(id);
    return id;
}

void Saves::eraseNamed(Table table, std::string_view name) {
    std::vector<Row>& rows = rowsOf(table);
    TableChanges& changes = impl_->changes(table);
    std::erase_if(rows, [&](const Row& row) {
        if (row.name != name) return false;
        changes.ids.insert(row.id);
        return true;
    });
}

void Saves::recreate(Table table) {
    rowsOf(table).clear();
    TableChanges& changes = impl_->changes(table);
    changes.recreated = true;
    changes.ids.clear();
}

void Saves::appendEvent(std::string_view id, std::optional<double> value, std::size_t keep) {
    events_.push_back({impl_->nextEvent++, std::string{id}, value});
    if (events_.size() > keep) events_.erase(events_.begin(), events_.end() - static_cast<std::ptrdiff_t>(keep));
    impl_->eventsChanged = true;
}

std::vector<std::pair<std::string, std::optional<double>>> Saves::events() const {
    std::vector<std::pair<std::string, std::optional<double>>> result;
    result.reserve(events_.size());
    for (const Event& event : events_) result.emplace_back(event.id, event.value);
    return result;
}

void Saves::unlockAchievement(std::string_view id) {
    if (std::find(achievements_.begin(), achievements_.end(), id) != achievements_.end()) return;
    achievements_.emplace_back(id);
    impl_->achievements.emplace_back(id);
}

bool Saves::waiting() const { return impl_->changed(); }

bool Saves::commit() {
    if (!impl_->changed()) return true;
    if (!impl_->db) {
        if (const std::string why = reopen(); !why.empty()) {
            fail(why);
            return false;
        }
    }
    sqlite::Database& db = *impl_->db;
    try {
        db.exec("BEGIN IMMEDIATE");
        write();
        db.exec("COMMIT");
    } catch (const sqlite::Error& failure) {
        // SQLite may have rolled back already (a full disk does that); otherwise nothing of it may stay.
        if (db.inTransaction()) {
            try {
                db.exec("ROLLBACK");
            } catch (const sqlite::Error&) {
                // The connection undoes an unfinished transaction itself when it is next used or closed.
            }
        }
        fail(failure.what());
        return false;
    }
    impl_->forget();
    impl_->eventsWritten = impl_->nextEvent - 1;
    failing_ = false;
    unheard_.reset();  // nothing is lost any more
    return true;
}

// Inside the open transaction: the present values of what changed.
void Saves::write() {
    Impl& impl = *impl_;
    sqlite::Database& db = *impl.db;

    if (impl.keysCleared) db.exec("DELETE FROM store");
    if (!impl.keys.empty()) {
        auto upsert = db.prepare(
            "INSERT INTO store (key, value) VALUES (?1, ?2) "
            "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        auto remove = db.prepare("DELETE FROM store WHERE key = ?1");
        for (const std::string& key : impl.keys) {
            const auto found = keys_.find(key);
            if (found == keys_.end()) {
                remove.bind(1, std::string_view{key}).run();
                continue;
            }
            upsert.bind(1, std::string_view{key});
            bindValue(upsert, 2, found->second);
            upsert.run();
        }
    }

    for (const Table which : {Table::pockets, Table::clues}) {
        const TableChanges& changes = impl.changes(which);
        if (!changes.any()) continue;
        const TableNames name = names(which);
        if (changes.recreated) {
            db.exec(fmt::format("DROP TABLE IF EXISTS {0}; CREATE TABLE {0} (id INTEGER PRIMARY KEY, {1});", name.table,
                                name.column));
        }
        auto upsert =
            db.prepare(fmt::format("INSERT INTO {0} (id, {1}) VALUES (?1, ?2) "
                                   "ON CONFLICT (id) DO UPDATE SET {1} = excluded.{1}",
                                   name.table, name.column));
        auto remove = db.prepare(fmt::format("DELETE FROM {} WHERE id = ?1", name.table));
        const std::vector<Row>& rows = rowsOf(which);
        for (const std::int64_t id : changes.ids) {
            const auto found = std::lower_bound(rows.begin(), rows.end(), id,
                                                [](const Row& row, std::int64_t wanted) { return row.id < wanted; });
            if (found == rows.end() || found->id != id) {
                remove.bind(1, id).run();
                continue;
            }
            upsert.bind(1, id).bind(2, std::string_view{found->name}).run();
        }
    }

    if (impl.eventsChanged) {
        auto append = db.prepare("INSERT OR REPLACE INTO events (id, event, value) VALUES (?1, ?2, ?3)");
        for (const Event& event : events_) {
            if (event.number <= impl.eventsWritten) continue;
            append.bind(1, event.number).bind(2, std::string_view{event.id});
            if (event.value) {
                append.bind(3, *event.value);
            } else {
                append.bindNull(3);
            }
            append.run();
        }
        // The archive keeps what memory keeps: everything older than its oldest event goes.
        const std::int64_t oldest = events_.empty() ? impl.nextEvent : events_.front().number;
        db.prepare("DELETE FROM events WHERE id < ?1").bind(1, oldest).run();
    }

    if (!impl.achievements.empty()) {
        auto unlock = db.prepare("INSERT OR IGNORE INTO achievements (achievement) VALUES (?1)");
        for (const std::string& id : impl.achievements) unlock.bind(1, std::string_view{id}).run();
    }
}

}  // namespace peakhaven
