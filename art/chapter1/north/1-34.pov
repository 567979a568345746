// The bowl of the cabinet room from above: cream-glazed on its stand on the pedestal's top, the big purple gem
// lying in it. Gem = 1 shows the gem, a patch over the empty bowl.
#include "kit.inc"
#include "cabinet.inc"

#ifndef (Gem) #declare Gem = 0; #end

CloseUpCamera(1.25, 55, 420)
Athena()

// The bowl's floor shows at the middle of the gem's touch area (240, 160).
#declare Centre = OnLevel(240, 160, 0.85 + BowlFloor);
#declare Centre = <Centre.x, 0, Centre.z>;

// The pedestal's capital and, below and beyond, the floor and the foot of the steps.
object { Column(0.85, StoneTint*1.1) scale <0.6, 1, 0.6> translate Centre }
box { <-4, -0.1, -2>, <4, 0, 8> WeatheredStone(PavingTint*0.9) }
object { Paving(8, -1, 8, PavingTint*1.05) }
object { Stairs(2.1, 8, 1.39/8, 0.3, StoneTint*0.95) translate Centre + <-0.78, 0, 0.9> }
object { TheBowl translate Centre + y*0.85 }
// A few olive leaves and a sprig fallen on the capital, and a clay lamp beside the bowl.
#for (I, 0, 5)
  sphere { 0, 1 scale <0.022, 0.002, 0.007> rotate y*360*rand(Dice)
    pigment { rgb <0.32, 0.4, 0.16>*(0.8 + 0.4*rand(Dice)) } finish { specular 0.3 }
    translate Centre + <0.13 + 0.06*rand(Dice), 0.852, -0.12 + 0.08*rand(Dice)> }
#end

// Sun from the high window on the left, and the room's soft light.
light_source { Centre + <-3, 6, -1> rgb <1, 0.92, 0.78>*1.8 SoftShadow(0.3) }
light_source { Centre + <1.5, 2.2, -2> rgb <0.7, 0.76, 0.88>*0.5 shadowless }

#if (Gem)
  object { PurpleGem scale GemScale rotate y*28 rotate z*6 translate Centre + y*(0.85 + BowlFloor - 0.002) }
#end
