// The locked house of the arrival street, face on: its blue door in a stone frame, the vine climbing beside it,
// the potted plants, the window with its blue shutters and the washing line, as the street shows them; the two
// black-figure jars and the basket stand before it.
#include "kit.inc"

RoomCamera(1.6, 115, 330)
Athena()
Sky()
Sun()
Haze(320)

// The front, D metres from the house's near corner, as in the street's view of it; its door (d 3.1 to 4.2) lies
// under the door's area (x 190 to 290, y 70 to 250).
#declare Front = 3.9;
#macro Along(D, Height, Out) <D - 3.65, Height, Front - Out> #end

Ground(PavingTint)
object { Paving(14, -0.5, Front, PavingTint) }
object {
  union {
    House(8, 3.4, 6, 3.1, DoorTint)
    object { Frieze(8, 0.32, 0.9) translate y*3.02 }
  }
  translate Along(0, 0, 0)
}
object { PottedPlant(1.1, LeafTint*1.3) translate Along(2.4, 0, 0.4) }
object { PottedPlant(0.8, <0.3, 0.42, 0.16>) translate Along(6.9, 0, 0.35) }
object { Vine(1.4, 3, LeafTint) translate Along(1.2, 0, 0.03) }
#declare Cloths = array[3] { <0.85, 0.82, 0.74>, <0.2, 0.35, 0.6>, <0.75, 0.55, 0.3> };
object { Washing(Along(5.4, 2.5, 0.12), Along(7.6, 2.5, 0.12), 0.12, Cloths) }
// The jars and the basket stand on the street before the house, right of the door.
object { Amphora(0.95, ClayTint) translate Along(5.0, 0, 0.5) }
object { Amphora(0.7, ClayTint) translate Along(6.5, 0, 0.3) }
object { Basket(0.45, 0.32, WickerTint) translate Along(4.55, 0, 0.45) }
// The step before the door, worn, and weeds along the wall's foot.
object { Block(<-0.7, 0, -0.5>, <0.7, 0.12, 0>, StoneTint*1.05) translate Along(3.65, 0, 0) }
object { Grass(Along(0, 0, 0.1), Along(3, 0, 0.1), 30, LeafTint*1.3) }
object { Grass(Along(4.4, 0, 0.1), Along(8, 0, 0.1), 30, LeafTint*1.3) }
object { Rubble(Along(0.6, 0, 0.8), 0.4, 8, StoneTint) }
// Beyond the house's corners, the street's way on: the neighbour's wall on the left, the side street's corner
// house on the right.
object { PlasterWall(5, 3.2, WashTint*0.95, BandTint, NoHoles) translate Along(-5.2, 0, -1) }
object { PlasterWall(4, 3.2, WashTint, BandTint, NoHoles) rotate y*-90 translate Along(8.4, 0, 0.2) }
