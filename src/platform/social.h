#pragma once

#include <string_view>

namespace peakhaven {

// Posting to a social service. A desktop has no account to post from, so a post is refused and the caller tells
// the player that it could not be posted.
struct SharePost {
    int service = 1;  // the first or the second of the two services the rating screens offer
    std::string_view text;
    std::string_view image;
    std::string_view link;
};

[[nodiscard]] inline bool canPost() { return false; }
[[nodiscard]] inline bool post(const SharePost&) { return false; }

}  // namespace peakhaven
