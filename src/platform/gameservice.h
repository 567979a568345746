#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/saves.h"

namespace peakhaven {

// The phone's game service, kept on this machine: a player signs in only on "iPhone OS", and an achievement
// unlocked while signed in is stored in the saves, written with the event's commit.
class GameService {
public:
    explicit GameService(Saves& saves) : saves_(saves) {}

    // True when signed in; on any other platform there is no service to sign in to.
    bool signIn(std::string_view platformName);
    [[nodiscard]] bool signedIn() const { return signedIn_; }

    // False, storing nothing, when nobody is signed in.
    bool unlock(std::string_view id);
    // Every achievement ever unlocked on these saves, in the order of unlocking.
    [[nodiscard]] const std::vector<std::string>& unlocked() const { return saves_.achievements(); }
    // Whether it was unlocked in this launch, also when it had been before.
    [[nodiscard]] bool unlockedSinceLaunch(std::string_view id) const;

private:
    Saves& saves_;
    bool signedIn_ = false;
    std::vector<std::string> sinceLaunch_;
};

}  // namespace peakhaven
