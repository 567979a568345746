// The table of the courtyard's house, close: its linen runner with the blue border, the lamp, the bowl of olives,
// the scroll and the spindle, and in the middle, in the sun from the window, the green gem. Gem = 1 shows the
// gem; its patch lies over the table without it.
#include "kit.inc"
#include "house.inc"
#include "../items/models/green_gem.inc"

#ifndef (Gem) #declare Gem = 0; #end

CloseUpCamera(1.2, 60, 420)
Athena()

// The gem shows at the middle of its touch area (240, 160); the table is set so that it lies on the bare board beside the runner.
#declare GemAt = OnLevel(240, 160, TableHigh + 0.005);
#declare TableAt = <GemAt.x, 0, GemAt.z> - GemSpot;

box { <-4, -0.1, -3>, <4, 0, 8> WeatheredStone(PavingTint*0.85) }
object { Paving(8, -2, 8, PavingTint*0.95) }
object { EastHouseTable() translate TableAt }
// The sun from the window on the left; the room's soft light from the door behind.
light_source { TableAt + <-5, 5, 1.2> rgb <1, 0.92, 0.78>*2 SoftShadow(0.4) }
light_source { <0.5, 2.6, -1.5> rgb <0.8, 0.82, 0.88>*0.6 SoftShadow(1) }
// Crumbs of bread, a fallen olive leaf, a worn knot in the board.
#for (I, 0, 12) sphere { TableAt + <0.5*(rand(Dice) - 0.5), TableHigh + 0.006, 0.35*(rand(Dice) - 0.5)>, 0.003 pigment { rgb <0.75, 0.6, 0.4> } } #end
sphere { 0, 1 scale <0.03, 0.002, 0.008> rotate y*30 translate TableAt + <0.12, TableHigh + 0.006, 0.16> pigment { rgb LeafTint*1.3 } }

// States come last, so that the dice of everything above fall the same in every state.
#if (Gem)
  // Set a little larger than life, so that the stone reads at the size of its patch.
  object { GreenGem scale 1.5 rotate y*20 translate GemAt }
  // A glint of sun in the stone, and its green light on the board.
  light_source { GemAt + <0, 0.06, 0> rgb <0.2, 0.7, 0.35>*0.25 fade_distance 0.05 fade_power 2 shadowless }
#end
