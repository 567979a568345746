/*
 * Passes achievements to the saves while signed in, and lists this launch's unlocks.
 */
#include "platform/gameservice.h"

#include <algorithm>

namespace peakhaven {

bool GameService::signIn(std::string_view platformName) {
    // A later call with another name signs out.
    signedIn_ = platformName == "iPhone OS";
    return signedIn_;
}

bool GameService::unlock(std::string_view id) {
    if (!signedIn_ || id.empty()) return false;
    saves_.unlockAchievement(id);
    // Checked separately, since the saves ignore ids already stored.
    if (!unlockedSinceLaunch(id)) sinceLaunch_.emplace_back(id);
    return true;
}

bool GameService::unlockedSinceLaunch(std::string_view id) const {
    return std::find(sinceLaunch_.begin(), sinceLaunch_.end(), id) != sinceLaunch_.end();
}

}  // namespace peakhaven
