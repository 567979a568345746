#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace peakhaven {

// Hands addresses to the desktop: the mail composer, links and the store's pages. Addresses are opened by the
// desktop's URL opener, started directly with the address as its one argument, never through a shell.
class Links {
public:
    virtual ~Links() = default;
    // False when it could not be handed over. An empty address opens nothing.
    virtual bool open(std::string_view url) = 0;
};

// Only mailto:, https: and http: addresses are handed over; the opener runs on its own, and is reaped later.
class DesktopLinks final : public Links {
public:
    DesktopLinks() = default;
    ~DesktopLinks() override;
    DesktopLinks(const DesktopLinks&) = delete;
    DesktopLinks& operator=(const DesktopLinks&) = delete;

    bool open(std::string_view url) override;

private:
    void reapFinished();

    std::vector<int> running_;  // the openers started and not yet reaped, by process id
};

// Keeps every address it was asked to open instead, for the runner and tests, and answers as the desktop would.
class RecordedLinks final : public Links {
public:
    bool open(std::string_view url) override;
    std::vector<std::string> opened;
};

// "mailto:" with the recipient, subject and body percent-encoded (RFC 6068); nothing when the recipient is empty.
[[nodiscard]] std::string mailtoUrl(std::string_view to, std::string_view subject, std::string_view body);
[[nodiscard]] std::string percentEncode(std::string_view text);  // every byte but A-Z a-z 0-9 - . _ ~
// Whether an address is one that links may open: mailto:, https: or http:, in any case.
[[nodiscard]] bool openableUrl(std::string_view url);

}  // namespace peakhaven
