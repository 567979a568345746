// The altar of Athena, close, from before it: the hollow in its top the size of the painting, a bronze lid with
// the owl in its floor; lamps, olive sprigs and barley about it; behind, the foot of the statue, the hem of her
// robe and the rim of her shield. Laid = 1 puts the painting in the hollow, Glow = 1 lights it with the goddess's
// gold, Open = 1 has the lid slid away on the niche, Medallion = 1 the medallion lying in it.
#include "kit.inc"
#include "shrine.inc"

#ifndef (Laid) #declare Laid = 0; #end
#ifndef (Glow) #declare Glow = 0; #end
#ifndef (Open) #declare Open = 0; #end
#ifndef (Medallion) #declare Medallion = 0; #end

CloseUpCamera(1.5, 32, 340)
Athena()

// The hollow's centre shows at (240, 150), the middle of the painting's area.
#declare Hollow = OnLevel(240, 150, AltarHigh);
#declare Hollow = <Hollow.x, 0, Hollow.z>;

box { <-6, -0.1, -4>, <6, 0, 10> WeatheredStone(PavingTint*0.9) }
object { Paving(8, -3, 8, PavingTint) }
object { PlasterWall(8, 5, <0.7, 0.34, 0.22>, <0.42, 0.12, 0.07>, NoHoles) translate <-4, 0, Hollow.z + 2.6> }
object { ShrineStatue() translate Hollow }
// Light from the opening in the roof above the statue, and the lamps' warmth.
light_source { Hollow + <-0.6, 6, 0.8> rgb <1, 0.94, 0.82>*1.1 SoftShadow(0.7) }
light_source { <0, 2.4, Hollow.z - 2.5> rgb <0.85, 0.85, 0.9>*0.4 SoftShadow(1.2) }
light_source { Hollow + <0, 1.3, -0.1> rgb <1, 0.8, 0.55>*0.15 shadowless }
// Offerings at the altar's foot: a jar of oil, a basket of figs, a wreath.
object { Amphora(0.6, ClayTint) translate Hollow + <-0.8, 0, -0.25> }
object { Basket(0.35, 0.18, WickerTint) translate Hollow + <0.72, 0, -0.45> }
#for (I, 0, 6) sphere { Hollow + <0.72 + 0.1*(rand(Dice) - 0.5), 0.19, -0.45 + 0.1*(rand(Dice) - 0.5)>, 0.035 pigment { rgb <0.35, 0.2, 0.3> } } #end

// States come last, so that the dice of everything above fall the same in every state.
object { ShrineAltar(Open, Laid, Medallion) translate Hollow }
#if (Glow)
  // The goddess's answer: gold light welling up from the painting.
  sphere {
    0, 1 scale <0.16, 0.06, 0.19> translate Hollow + y*(AltarHigh + 0.02)
    hollow texture { pigment { rgbt 1 } }
    interior { media { emission <1, 0.75, 0.3>*3.5 density { spherical color_map { [0 rgb 0] [0.6 rgb 0.6] [1 rgb 1] } } } }
  }
  // Its light falls on the frame alone, so that the glow's patch meets the altar unchanged at its rim.
  light_source { Hollow + y*(AltarHigh + 0.3) rgb <1, 0.75, 0.35>*1.4 spotlight point_at Hollow + y*AltarHigh radius 12 falloff 18 }
#end
