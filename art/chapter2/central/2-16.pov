// The carved table close up: its oak top seen from above, the key's outline carved into the middle of it (its
// touch area x 170 to 320, y 100 to 200), the sunbeam from the slit lying across it as in the room.
#include "kit.inc"

CloseUpCamera(2.9, 55, 420)
Ares()
// The room moved so that the carving's middle, 2.8 m before the room's eye, shows at (245, 150).
#declare RoomShift = OnLevel(245, 150, 0.86) - <0, 0.86, 2.7986>;
#include "carvedroom.inc"
