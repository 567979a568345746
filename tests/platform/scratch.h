// Scratch folders, whole files and child processes for the platform's tests.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include "platform/saves.h"

namespace peakhaven::scratch {

// A new empty folder, removed with all it holds, read-only or not, at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string{base != nullptr && *base != '\0' ? base : "/tmp"} + "/peakhaven-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        for (const auto& entry : std::filesystem::recursive_directory_iterator{path_, error}) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
        std::filesystem::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out{file, std::ios::binary | std::ios::trunc};
    out << bytes;
}

// Opens the saves, or throws with the error's message: for tests where opening is not what is tested.
inline std::unique_ptr<Saves> openSaves(const std::filesystem::path& folder, OpenReport* report = nullptr) {
    auto opened = Saves::open(folder, report);
    if (auto* error = std::get_if<SavesError>(&opened)) throw std::runtime_error(error->message);
    return std::move(std::get<std::unique_ptr<Saves>>(opened));
}

// Runs `body` in a child process and gives back what it returned; an empty text means all went as it should.
// The child ends with _exit, so nothing of the test's own state is torn down twice.
inline std::string inChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string said;
        try {
            said = body();
        } catch (const std::exception& error) {
            said = std::string{"threw: "} + error.what();
        }
        const char* at = said.data();
        std::size_t left = said.size();
        while (left > 0) {
            const ssize_t written = ::write(pipeFds[1], at, left);
            if (written <= 0) break;
            at += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got = 0; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        said += " (the child died, status " + std::to_string(status) + ")";
    return said;
}

}  // namespace peakhaven::scratch
