#include "platform/links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

namespace peakhaven {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    return std::equal(start.begin(), start.end(), text.begin(), [](char wanted, char c) {
        return wanted == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    });
}

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Percent-encodes every byte but the unreserved ones and those in `keep`.
std::string encode(std::string_view text, std::string_view keep) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte) || keep.find(c) != std::string_view::npos) {
            encoded += c;
            continue;
        }
        encoded += '%';
        encoded += hex[byte >> 4];
        encoded += hex[byte & 0x0f];
    }
    return encoded;
}

// Every line break, whether LF, CR LF or a lone CR, as `lineBreak`.
std::string withLineBreaks(std::string_view text, std::string_view lineBreak) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
            result += lineBreak;
        } else if (text[at] == '\n') {
            result += lineBreak;
        } else {
            result += text[at];
        }
    }
    return result;
}

// A spawned opener must not inherit what the game ignores, nor stand in the game's process group, where the
// terminal's Ctrl-C would end the browser along with the game.
struct SpawnSettings {
    SpawnSettings() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        posix_spawnattr_setpgroup(&attributes, 0);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
    }
    ~SpawnSettings() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
};

}  // namespace

bool openableUrl(std::string_view url) {
    return startsWithIgnoringCase(url, "mailto:") || startsWithIgnoringCase(url, "https:") ||
           startsWithIgnoringCase(url, "http:");
}

DesktopLinks::~DesktopLinks() { reapFinished(); }

// Openers that are still running when the game ends are left to the system, which reaps orphans.
void DesktopLinks::reapFinished() {
    std::erase_if(running_, [](int pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // ECHILD: SIGCHLD is ignored, so the system reaped it already.
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

bool DesktopLinks::open(std::string_view url) {
    reapFinished();
    if (!openableUrl(url)) return false;
    std::string address{url};
    std::array<char*, 3> arguments{const_cast<char*>("xdg-open"), address.data(), nullptr};
    const SpawnSettings settings;
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", &settings.actions, &settings.attributes, arguments.data(), environ) != 0) {
        return false;
    }
    running_.push_back(pid);
    return true;
}

bool RecordedLinks::open(std::string_view url) {
    if (url.empty()) return false;
    opened.emplace_back(url);
    return openableUrl(url);
}

std::string percentEncode(std::string_view text) { return encode(text, ""); }

std::string mailtoUrl(std::string_view to, std::string_view subject, std::string_view body) {
    if (to.empty()) return {};
    // "@" and the comma between recipients stay as they are; a line break has no place in a subject.
    std::string url = "mailto:" + encode(to, "@,");
    char separator = '?';
    if (!subject.empty()) {
        url += separator + std::string{"subject="} + percentEncode(withLineBreaks(subject, " "));
        separator = '&';
    }
    if (!body.empty()) url += separator + std::string{"body="} + percentEncode(withLineBreaks(body, "\r\n"));
    return url;
}

}  // namespace peakhaven
