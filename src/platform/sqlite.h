#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace peakhaven::sqlite {

// A failed call, with SQLite's result code and its message. Only the saves see it; they turn it into a report.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // What SQLite itself would say of a file whose content contradicts itself.
    [[nodiscard]] static Error damage(const std::string& message);
    [[nodiscard]] int code() const { return code_; }
    // The file is not a database, or its pages contradict each other.
    [[nodiscard]] bool damaged() const;
    // This user, or this file system, may not write the file or make its journals beside it, or the disk is full
    // (which SQLite may also see as a failed write). A file that cannot even be read may fail this way as well.
    [[nodiscard]] bool unwritable() const;

private:
    int code_;
};

enum class Type : std::uint8_t { integer, real, text, blob, null };

// One prepared statement. Values are bound as parameters, from 1; columns are found by their names, so that a
// table with its columns in another order, or with more of them, reads the same.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bindNull(int index);

    // True while there is a row to read; false when the statement is done.
    bool step();
    // Runs the statement to its end and makes it ready to run again with new values.
    void run();

    // The index of a column of the result, or -1 when it has none of that name.
    [[nodiscard]] int column(std::string_view name) const;
    [[nodiscard]] int needColumn(std::string_view name) const;  // throws, naming the column, when absent
    [[nodiscard]] Type type(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] std::string text(int column) const;

private:
    [[noreturn]] void fail(int code) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// One connection. Closes itself; throws `Error` where a call fails.
class Database {
public:
    enum class Mode : std::uint8_t {
        // Throws where the file may only be read, where SQLite itself would quietly open it for reading only.
        readWriteCreate,
        readOnly,
        // Reads without writing or making any file beside it, where even SQLite's index of the log could not be
        // made: a log left beside the file is read into memory. It takes no lock either, so it is only for a file
        // that nobody writes meanwhile.
        readOnlyInPlace,
    };

    Database(const std::filesystem::path& file, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);
    [[nodiscard]] Statement prepare(std::string_view sql) { return Statement{db_, sql}; }
    // The first column of the first row, as text.
    [[nodiscard]] std::string single(std::string_view sql);
    [[nodiscard]] bool inTransaction() const;
    // Whether closing the last connection folds the log into the file and deletes it, as it does by default.
    // Off while a file is only being looked at, so that a damaged one and its log stay as they were.
    void checkpointOnClose(bool fold);
    [[nodiscard]] sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace peakhaven::sqlite
