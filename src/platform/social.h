#pragma once

#include <array>
#include <string_view>

namespace peakhaven {

// Posting to a social service. A desktop has no account to post from, so no service can post and the caller tells
// the player that it could not be posted.
struct SharePost {
    int service = 1;  // the first or the second of the two services the rating screens offer
    std::string_view text;
    std::array<std::string_view, 2> images;  // files of the game's own
    std::string_view link;
};

// Whether a posting pop-up can be shown for that service.
[[nodiscard]] inline bool canPost(int /*service*/) { return false; }
[[nodiscard]] inline bool post(const SharePost&) { return false; }

}  // namespace peakhaven
