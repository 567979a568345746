// The yard's dust seen close: the yellow gear lying among pebbles and straw at the foot of a thorn bush, in the
// last sun. Lying = 0 draws the ground without it.
#include "kit.inc"
#include "yard.inc"

#ifndef (Lying) #declare Lying = 1; #end

CloseUpCamera(1.6, 48, 520)
Ares()
Sky()
Sun()

object { YardGround() translate <0, 0, -2> }
object { ThornBush(0.5) translate At(420, 120, 1.4) * <1, 0, 1> }
object { ThornBush(0.35) translate At(40, 70, 1.6) * <1, 0, 1> }
#for (I, 0, 6) sphere { At(60 + I*60, 280 - mod(I, 3)*70, 1.5)*<1, 0, 1>, 0.02 + 0.015*rand(Dice) WeatheredStone(StoneTint) } #end
light_source { <-1.5, 2.5, -0.5> rgb <1, 0.75, 0.5>*0.5 shadowless }

#if (Lying) object { LyingGear() translate OnGround(210, 225) } #end
