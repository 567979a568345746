// The high wall at the end of the alley, close to: the storehouse's blank side, far too high to climb, its roof
// above, a big painted jar in the corner on the left. LadderUp = 1 stands the ladder against it, a patch over
// the bare wall.
#include "kit.inc"
#include "court.inc"

#ifndef (LadderUp) #declare LadderUp = 0; #end

RoomCamera(1.6, 140, 250)
Athena()
Sky()
Sun()
Haze(320)

// The eye stands where the alley opens into the storehouse's yard, a little left of the ladder's place.
#declare Eye = <-0.33, 0, 4.1>;

union {
  Ground(PavingTint)
  object { Paving(7, 3.5, 9, PavingTint) translate x*-0.2 }
  object { CourtWall() }
  object { CourtBeyond() }
  // The yard's sides: the back of the servants' house on the left, the west house's side on the right.
  object { PlasterWall(WallFace - 3.5, 3.1, WashTint*0.9, <0.5, 0.28, 0.14>, NoHoles) rotate -y*90 translate <-3.1, 0, 3.5> }
  object { PlasterWall(WallFace - 3.5, 3.6, WashTint*0.94, BandTint, union { Opening(1.2, 0.6, 0.6, 1.8) }) rotate y*90 translate <2.6, 0, WallFace> }
  object { Window(0.6, 0.6, DoorTint, 0.6) rotate y*90 translate <2.6, 1.8, 4.7> }
  // The big painted jar in the left corner, on a stone.
  Block(<-3.15, 0, 6.75>, <-2.4, 0.08, 7.6>, StoneTint)
  object { Amphora(1.0, <0.7, 0.32, 0.12>) translate <-2.8, 0.08, 7.18> }
  object { Pot(0.45, ClayTint, 0.3) translate <-2.3, 0, 7.7> }
  object { Grass(<-3, 0, 5>, <-3, 0, 8.1>, 50, LeafTint*1.3) }
  object { Grass(<-2.5, 0, 8.15>, <2.4, 0, 8.15>, 60, LeafTint*1.3) }
  object { Grass(<2.5, 0, 5>, <2.5, 0, 8.1>, 40, LeafTint*1.3) }
  object { Rubble(<1.6, 0, 7.6>, 0.6, 12, StoneTint) }
  object { Firewood(0.9, 3) rotate y*10 translate <1.9, 0, 7.7> }
  object { Vine(1.2, 2.8, LeafTint*1.2) rotate y*90 translate <2.58, 0, 6.4> }
  object { Basket(0.5, 0.3, WickerTint) translate <1.4, 0, 7.3> }
  // States come last.
  #if (LadderUp) object { CourtLadder() } #end
  translate -Eye
}
