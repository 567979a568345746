// The servants' door close to, up its three steps: old grey planks, iron bands, the big padlock on its hasp.
// Frame 1 to 6 steps through its opening: shut and locked; the key turned and the shackle free; then the lock
// gone and the door swinging in, until the room behind shows.
#include "kit.inc"
#include "court.inc"

#ifndef (Frame) #declare Frame = 1; #end
#declare Swing = array[6] { 0, 0, 0.12, 0.35, 0.62, 0.95 };

RoomCamera(1.6, 150, 330)
Athena()
Sky()
Sun()
Haze(320)

#declare Eye = <ServantsDoor + 0.54, 0, ServantsFace - 3.3>;

union {
  Ground(PavingTint)
  object { Paving(14, -0.5, 6, PavingTint) translate x*-3 }
  object { ServantsInside() }
  object { Amphora(0.9, ClayTint) translate <-3.45, 0, ServantsFace - 0.55> }
  object { PottedPlant(1.2, LeafTint*1.3) translate <-0.9, 0, ServantsFace - 0.5> }
  object { Grass(<-4.5, 0, 3.7>, <-2.7, 0, 3.7>, 30, LeafTint*1.3) }
  object { Crate(0.9, 0.42, 0.4) translate <-5, 0, ServantsFace - 0.35> }
  object { CourtWall() }
  object { CourtBeyond() }
  object { HouseFront() }
  object { ServantsFront(Swing[Frame - 1]) }
  #if (Frame < 3) object { DoorPadlock((Frame = 2 ? 1 : 0)) } #end
  #if (Frame = 2)
    // The round headed striped key in the lock.
    union {
      cylinder { 0, -z*0.07, 0.008 }
      difference { cylinder { -z*0.07, -z*0.085, 0.03 } cylinder { -z, z, 0.013 } }
      #for (I, -1, 1) box { <-0.03, I*0.011 - 0.002, -0.087>, <0.03, I*0.011 + 0.002, -0.068> pigment { rgb <0.85, 0.68, 0.3> } finish { specular 0.6 metallic } } #end
      Iron(0.4)
      rotate z*90
      translate <ServantsDoor + 1.1, Podium + 0.98, ServantsFace - 0.3>
    }
  #end
  translate -Eye
}
