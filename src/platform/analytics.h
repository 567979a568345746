#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/saves.h"

namespace peakhaven {

// The game's design events. Nothing leaves the machine: each event goes into a small archive in the saves, the
// newest `archived` of them kept, written with the event's commit. The keys are held for a service to come and
// are never shown, printed or stored.
class Analytics {
public:
    static constexpr std::size_t archived = 500;

    explicit Analytics(Saves& saves) : saves_(saves) {}

    void configure(std::string_view gameKey, std::string_view secretKey, std::string_view buildName);
    // Both keys given: a service could be told of the events.
    [[nodiscard]] bool configured() const { return !gameKey_.empty() && !secretKey_.empty(); }
    [[nodiscard]] const std::string& buildName() const { return buildName_; }

    void designEvent(std::string_view id, std::optional<double> value = std::nullopt);
    // The ids of the events since this launch began, in their order.
    [[nodiscard]] const std::vector<std::string>& sentSinceLaunch() const { return sent_; }

private:
    Saves& saves_;
    std::string gameKey_;
    std::string secretKey_;
    std::string buildName_;
    std::vector<std::string> sent_;
};

}  // namespace peakhaven
