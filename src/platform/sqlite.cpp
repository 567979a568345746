#include "platform/sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace peakhaven::sqlite {

namespace {

std::string describe(sqlite3* db, int code) {
    const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return message != nullptr ? message : sqlite3_errstr(code);
}

// A URI's path ends at "?" or "#", and "%" begins an escape; everything else is taken as it is.
std::string uriOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    std::string uri = "file://";
    for (const char c : (error ? file : absolute).string()) {
        if (c == '?' || c == '#' || c == '%') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

// A connection that failed to open is closed all the same; the destructor does not run after a constructor threw.
[[noreturn]] void giveUp(sqlite3* db, int code, const std::string& message) {
    sqlite3_close(db);
    throw Error{code, message};
}

}  // namespace

Error Error::damage(const std::string& message) { return Error{SQLITE_CORRUPT, message}; }

bool Error::damaged() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool Error::unwritable() const {
    switch (code_ & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return true;
        default:
            return false;
    }
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    const int code = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (code != SQLITE_OK) fail(code);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::fail(int code) const { throw Error{code, describe(db_, code)}; }

Statement& Statement::bind(int index, std::int64_t value) {
    if (const int code = sqlite3_bind_int64(statement_, index, value); code != SQLITE_OK) fail(code);
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (const int code = sqlite3_bind_double(statement_, index, value); code != SQLITE_OK) fail(code);
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT: SQLite copies the text, so the view may end before the statement runs.
    const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) fail(code);
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (const int code = sqlite3_bind_null(statement_, index); code != SQLITE_OK) fail(code);
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    sqlite3_reset(statement_);
    fail(code);
}

void Statement::run() {
    while (step()) {
    }
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int Statement::column(std::string_view name) const {
    const int count = sqlite3_column_count(statement_);
    for (int index = 0; index < count; ++index) {
        const char* found = sqlite3_column_name(statement_, index);
        if (found != nullptr && sqlite3_stricmp(found, std::string{name}.c_str()) == 0) return index;
    }
    return -1;
}

int Statement::needColumn(std::string_view name) const {
    const int index = column(name);
    if (index < 0) {
        const char* sql = sqlite3_sql(statement_);
        throw Error::damage(fmt::format("no column {} in the result of \"{}\"", name, sql != nullptr ? sql : ""));
    }
    return index;
}

Type Statement::type(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return Type::integer;
        case SQLITE_FLOAT:
            return Type::real;
        case SQLITE_TEXT:
            return Type::text;
        case SQLITE_BLOB:
            return Type::blob;
        default:
            return Type::null;
    }
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::text(int column) const {
    // The bytes are asked for after the text, so that they count the text's conversion, not the stored form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int bytes = sqlite3_column_bytes(statement_, column);
    if (text == nullptr) return {};
    return std::string{text, static_cast<std::size_t>(bytes)};
}

Database::Database(const std::filesystem::path& file, Mode mode) {
    std::string name = file.string();
    int flags = SQLITE_OPEN_EXRESCODE;
    bool log = false;
    switch (mode) {
        case Mode::readWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Mode::readOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::readOnlyInPlace: {
            // Immutable reads the file alone, as if it had no log; so it serves only where none was left. With a
            // log, the unix-none VFS takes no lock, which lets exclusive locking mode keep the log's index in
            // memory instead of in a -shm file beside it.
            std::error_code error;
            log = std::filesystem::exists(name + "-wal", error);
            name = uriOf(file) + (log ? "?mode=ro&vfs=unix-none" : "?immutable=1");
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            break;
        }
    }
    const int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) giveUp(db_, code, describe(db_, code));
    sqlite3_extended_result_codes(db_, 1);
    if (mode == Mode::readWriteCreate && sqlite3_db_readonly(db_, "main") == 1) {
        giveUp(db_, SQLITE_READONLY, "the file may only be read");
    }
    // Before the first read, which is when SQLite opens the log.
    if (log) {
        const int exclusive = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        if (exclusive != SQLITE_OK) giveUp(db_, exclusive, describe(db_, exclusive));
    }
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::exec(std::string_view sql) {
    const std::string text{sql};
    char* message = nullptr;
    const int code = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (code == SQLITE_OK) return;
    const std::string described = message != nullptr ? message : describe(db_, code);
    sqlite3_free(message);
    throw Error{code, described};
}

std::string Database::single(std::string_view sql) {
    Statement statement{db_, sql};
    if (!statement.step()) return {};
    return statement.text(0);
}

void Database::checkpointOnClose(bool fold) {
    const int code = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
    if (code != SQLITE_OK) throw Error{code, describe(db_, code)};
}

bool Database::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

}  // namespace peakhaven::sqlite
