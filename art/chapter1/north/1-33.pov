// The cabinet room behind the door of the market street: a tall hall of whitewash and blue bands. The cabinet is
// built into the thick wall on the left; steps at the back climb to the doorway of the fire room, warm with its
// fire; before them the bowl stands on its pedestal in a shaft of morning light; on the right a painting of the
// olive groves hangs over a long table of jars and cloth.
// Open = 0 the cabinet shut; open, 1 with small keys on its board, 2 with the fancy key alone, 3 empty.
#include "kit.inc"

RoomCamera(1.6, 110, 300)
Athena()
#include "cabinet_room.inc"
