// The gate at the end of Athena's part of the city, on its terrace: towers of pale stone, blue leaves under
// bronze bands, the ring lock across their meeting with its hollow for a medallion, owls on pillars to either
// side, cypresses. Open = 1 swings the leaves in on the road that climbs beyond, towards the red stone of the
// god of war in the low light.
#include "kit.inc"
#include "gate.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 200, 250)
Athena()
Sky()
Sun()
Haze(400)

// The gate's foot meets the ground at row 262, its middle at x 240.
#declare GateZ = 1.6*250/(262 - 200);

Ground(PavingTint)
object { Paving(16, -0.5, GateZ + 1, PavingTint) }
object { ChapterGate(Open*80) translate z*GateZ }
// The wall of the terrace runs off to either side of the gate's towers.
#for (S, -1, 1, 2)
  object { StoneWall(8, 5.6, StoneTint) translate <S*(GateWide/2 + 1.4) + (S - 1)*4, 0, GateZ - 0.2> }
  object { Grass(<S*2, 0, GateZ - 0.9>, <S*6, 0, GateZ - 0.9>, 40, LeafTint*1.3) }
  object { PottedPlant(1.1, LeafTint*1.3) translate <S*3.4, 0, GateZ - 1.8> }
#end
object { Rubble(<-2.8, 0, GateZ - 2.2>, 0.5, 8, StoneTint) }
object { Amphora(0.8, ClayTint) rotate z*84 translate <1.9, 0.2, GateZ - 2.4> }
object { OliveTree(4) translate <-6.5, 0, GateZ - 1> }

object { BeyondTheGate() translate z*GateZ }
// Beyond the gate the light is another god's: low and red.
light_source { <20, 12, GateZ + 60> rgb <1, 0.6, 0.35>*1.2 SoftShadow(2) }
