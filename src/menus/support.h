#pragma once

#include <string>

namespace peakhaven {

struct World;

// The support mail's text: room for the player's own words, then what the support desk needs to see the player's
// game as it is. Only the words to the player are translated; the rest stays in English.
[[nodiscard]] std::string supportMailBody(const World& world);

// Asks whether to write to the support desk and, on Yes, opens the prepared mail in the mail program.
void supportRequest(World& world);

}  // namespace peakhaven
