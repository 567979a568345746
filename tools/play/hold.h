#pragma once

#include <string_view>

#include "play/runner.h"

namespace peakhaven::play {

// Takes an item into the hand by touches alone, as a player would: waits for the backpack to rest, opens it if
// it is closed, turns to the item's page and taps its pocket.
Outcome holdItem(Runner& runner, std::string_view item);

}  // namespace peakhaven::play
