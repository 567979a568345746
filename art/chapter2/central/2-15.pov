// The room of the carved table, behind the hall of shields, seen from its door: the table fills the middle (its
// touch area x 60 to 420, y 50 to 230), the key carved in its top at about (240, 178).
#include "kit.inc"

RoomCamera(2.2, 20, 330)
Ares()
#include "carvedroom.inc"
