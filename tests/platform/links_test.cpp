// Addresses handed to the desktop's opener, here a script on PATH that writes down how it was started.
#include "platform/links.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "scratch.h"

namespace peakhaven {
namespace {

namespace fs = std::filesystem;
using scratch::fileBytes;
using scratch::ScratchFolder;
using scratch::writeFile;

// Checks which addresses reach the desktop's opener, how the opener is started, and how mail
// addresses are put together. FakeOpener places a script on PATH, DesktopLinks starts it, and
// calls() turns the files it leaves into Call values, each the process id and arguments of one
// start. The opener runs on its own after open returns, so tests wait in calls() instead of
// looking at once. A FakeOpener has to be alive while open is called, since its destructor puts
// the old PATH back.
struct Call {
    pid_t pid = 0;
    std::vector<std::string> arguments;
};

// An xdg-open of our own, first on PATH while it lives. Each start leaves a file with its process id and
// arguments; an address with "slow" in it keeps the opener running, as a browser started by it would.
class FakeOpener {
public:
    explicit FakeOpener(bool installed = true) {
        fs::create_directories(folder_ / "bin");
        fs::create_directories(folder_ / "calls");
        if (installed) {
            const fs::path script = folder_ / "bin" / "xdg-open";
            // The script writes a file whose name starts with a dot and then renames it, so a
            // reader never meets a half-written record under the final name. printf repeats its
            // format for each argument: process 42 started with "a" leaves "42", a zero byte, "a",
            // a zero byte. exec keeps the process id, so the recorded one is also that of the
            // sleep.
            writeFile(script,
                      "#!/bin/sh\n"
                      "calls='" +
                          (folder_ / "calls").string() +
                          "'\n"
                          "printf '%s\\0' \"$$\" \"$@\" > \"$calls/.$$\" && mv \"$calls/.$$\" \"$calls/$$\"\n"
                          "case \"$1\" in *slow*) exec sleep 30;; esac\n");
            fs::permissions(script, fs::perms::owner_all);
        }
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        // The system folders are added for the mv and sleep the script uses. Without an installed
        // script they are left out, or an xdg-open of the machine itself could be found there.
        const std::string searched = (folder_ / "bin").string() + (installed ? ":/usr/bin:/bin" : "");
        ::setenv("PATH", searched.c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", oldPath_.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The starts so far, once there are at least `count` of them, or when `patience` has passed.
    std::vector<Call> calls(std::size_t count, std::chrono::milliseconds patience = std::chrono::seconds{5}) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::vector<Call> found;
        while (true) {
            // Each pass reads the folder from the start, so what the pass before found must go or
            // it would be counted twice.
            found.clear();
            for (const auto& entry : fs::directory_iterator{folder_ / "calls"}) {
                // A record still being written; it counts once it has its final name.
                if (entry.path().filename().string().starts_with(".")) continue;
                std::vector<std::string> parts;
                const std::string bytes = fileBytes(entry.path());
                for (std::size_t at = 0; at < bytes.size();) {
                    // Zero bytes end the parts, because an argument can hold spaces, quotes and
                    // line breaks but no zero byte. The first part is the process id, the rest are
                    // the arguments.
                    const std::size_t end = bytes.find('\0', at);
                    parts.push_back(bytes.substr(at, end - at));
                    at = end + 1;
                }
                found.push_back({static_cast<pid_t>(std::stoi(parts.at(0))), {parts.begin() + 1, parts.end()}});
            }
            // After the deadline fewer than count may come back, so callers check the size before
            // they use an element.
            if (found.size() >= count || std::chrono::steady_clock::now() > deadline) return found;
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
    }
    [[nodiscard]] const fs::path& folder() const { return folder_.path(); }

private:
    ScratchFolder folder_;
    std::string oldPath_;
};

TEST(DesktopLinks, HandsTheAddressOverAsItsOneArgumentWithoutAShell) {
    const FakeOpener opener;
    // A file that exists only if a shell has read the address and run one of the touch commands in
    // it.
    const std::string marker = (opener.folder() / "shell ran").string();
    const std::vector<std::string> urls{
        "https://example.com/a b;$(touch '" + marker + "')&`touch '" + marker + "'`|x='1'\"",
        "mailto:help@example.com?subject=Hi%20there&body=x",
        "HTTP://EXAMPLE.COM/",
        "https:-not-an-option",
    };
    DesktopLinks links;
    for (const std::string& url : urls) EXPECT_TRUE(links.open(url)) << url;
    const std::vector<Call> calls = opener.calls(urls.size());
    ASSERT_EQ(calls.size(), urls.size());
    for (const std::string& url : urls) {
        // The files are listed in no particular order and the openers run side by side, so each
        // address is looked for among all calls and must be the sole argument of exactly one.
        const bool once = std::count_if(calls.begin(), calls.end(), [&](const Call& call) {
                              return call.arguments == std::vector<std::string>{url};
                          }) == 1;
        EXPECT_TRUE(once) << url;
    }
    EXPECT_FALSE(fs::exists(marker));
}

TEST(DesktopLinks, RefusesWhatIsNotMailOrWeb) {
    const FakeOpener opener;
    DesktopLinks links;
    // Near misses are among them: a space or a dash before the scheme, a scheme that only begins
    // like http, and mailto without its colon.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", " https://example.com", "ftp://x",
                            "httpx://example.com", "mailto", "-https://example.com", "market://details?id=x"}) {
        EXPECT_FALSE(links.open(url)) << url;
    }
    // An accepted address after the refused ones: once its start is recorded, the opener is known
    // to work, and a record from a refused address would show up beside it.
    ASSERT_TRUE(links.open("https://example.com/after"));
    ASSERT_EQ(opener.calls(1).size(), 1U);
    const std::vector<Call> calls = opener.calls(2, std::chrono::milliseconds{300});  // a second start, were there one
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"https://example.com/after"});
}

TEST(DesktopLinks, NoOpenerOnThePathIsAFailure) {
    const FakeOpener missing{false};
    DesktopLinks links;
    EXPECT_FALSE(links.open("https://example.com"));
}

bool zombie(pid_t pid) {
    const std::string stat = fileBytes("/proc/" + std::to_string(pid) + "/stat");
    // The state letter follows the process name, which stands in parentheses and may contain some
    // itself, so the last one is searched for. In "42 (sleep) Z" it is at 9 and the state at 11.
    const std::size_t name = stat.rfind(')');
    return name != std::string::npos && stat.size() > name + 2 && stat[name + 2] == 'Z';
}

TEST(DesktopLinks, DoesNotWaitForTheOpenerAndReapsItLater) {
    const FakeOpener opener;
    DesktopLinks links;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(links.open("https://example.com/slow"));
    // The opener sleeps for 30 seconds, so returning within 2 shows that open did not wait for its
    // end.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds{2});
    const std::vector<Call> calls = opener.calls(1);
    ASSERT_EQ(calls.size(), 1U);
    const pid_t pid = calls[0].pid;
    EXPECT_EQ(::getpgid(pid), pid);  // its own process group: the terminal's Ctrl-C for the game spares it

    ::kill(pid, SIGKILL);
    // The signal takes effect a little later, so this looks up to 500 times, 2 ms apart, which is
    // about a second.
    for (int tries = 0; tries < 500 && !zombie(pid); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds{2});
    // A dead process stays a zombie until its parent collects it, so this shows that nobody has
    // done so yet.
    ASSERT_TRUE(zombie(pid));
    links.open("");  // any call reaps the openers that ended
    // The entry under /proc goes away with the reaping, even though the address passed to open was
    // empty and refused.
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(pid)));
}

TEST(RecordedLinks, KeepsEveryAddressAndAnswersAsTheDesktopWould) {
    RecordedLinks links;
    EXPECT_TRUE(links.open("https://example.com"));
    EXPECT_FALSE(links.open("market://details?id=x"));
    EXPECT_FALSE(links.open(""));
    // The refused market address is kept as well; the empty one leaves no entry.
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://example.com", "market://details?id=x"}));
}

TEST(MailtoUrl, EncodesEveryPartAsAMailAddressNeeds) {
    struct Case {
        std::string to, subject, body, url;
    };
    // In a body "\n", "\r\n" and a lone "\r" each become %0D%0A, so "a\r\nb\rc\n" has three of
    // them, while a line break in a subject becomes a space. An empty subject or body is left out
    // together with its name, and without a recipient there is no address at all. The comma
    // between recipients and the @ stay as they are.
    const std::vector<Case> cases{
        {"help@example.com", "Peakhaven 1.1", "Hello world\nline 2",
         "mailto:help@example.com?subject=Peakhaven%201.1&body=Hello%20world%0D%0Aline%202"},
        {"help@example.com", "", "a\r\nb\rc\n", "mailto:help@example.com?body=a%0D%0Ab%0D%0Ac%0D%0A"},
        {"help@example.com", "Grüße & ?=#%+", "",
         "mailto:help@example.com?subject=Gr%C3%BC%C3%9Fe%20%26%20%3F%3D%23%25%2B"},
        {"help@example.com", "two\nlines", "", "mailto:help@example.com?subject=two%20lines"},
        {"a@example.com,b@example.com", "", "", "mailto:a@example.com,b@example.com"},
        {"odd?name&x=y@example.com", "", "", "mailto:odd%3Fname%26x%3Dy@example.com"},
        {"", "subject", "body", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(mailtoUrl(c.to, c.subject, c.body), c.url) << c.to << " " << c.subject;
    // Letters, digits and "-._~" stay; any other byte becomes % and two capital hex digits, even
    // 0xFF, which is never part of valid UTF-8.
    EXPECT_EQ(percentEncode("AZaz09-._~ /\x7f\xff"), "AZaz09-._~%20%2F%7F%FF");
}

}  // namespace
}  // namespace peakhaven
