// The chest's lock, close up: the chest's iron-bound front with its two lock plates, each a round recessed hole
// whose bolt runs up into a hasp of the lid. Left = 1 puts a magnet in the left hole and Right = 1 in the right,
// each drawing its bolt back.
#include "kit.inc"
#include "armoury.inc"
#include "westrooms.inc"
#include "chest.inc"

#ifndef (Left) #declare Left = 0; #end
#ifndef (Right) #declare Right = 0; #end

// The holes show at (35, 160) and (360, 160): 400 units to the metre, the chest's middle at x 198.
CloseUpCamera(HoleHeight, 0, 500)
#declare Depth = 500/400;
#declare Middle = At(197.5, 160, Depth);
Ares()
light_source { Middle + <-1, 1.2, -2> rgb <1, 0.85, 0.68>*0.9 SoftShadow(0.5) }
light_source { Middle + <1.5, 0.2, -2> rgb <1, 0.65, 0.45>*0.25 shadowless }

object { LockChest(0, Left, 2*Right) translate <Middle.x, 0, Depth + ChestDeep/2 + 0.016 + 0.012> }
box { <-4, -0.1, -1>, <4, 0, 6> WeatheredStone(PavingTint*1.5) }
object { PlasterWall(8, 3, RoseWash, DadoRed, NoHoles) translate <-4, 0, Depth + ChestDeep + 0.6> }
