/*
 * Records each named event twice, in the saves' archive and in launch memory.
 */
#include "platform/analytics.h"

namespace peakhaven {

void Analytics::configure(std::string_view gameKey, std::string_view secretKey, std::string_view buildName) {
    gameKey_ = gameKey;
    secretKey_ = secretKey;
    buildName_ = buildName;
}

void Analytics::designEvent(std::string_view id, std::optional<double> value) {
    if (id.empty()) return;
    saves_.appendEvent(id, value, archived);
    // Unlike the archive, this list is never trimmed; repeated ids stay.
    sent_.emplace_back(id);
}

}  // namespace peakhaven
