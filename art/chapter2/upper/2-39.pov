// The butcher's bowl, close: the pale glazed basin on the scarred block, seen from above, and in it, while it is
// there, the black horseshoe magnet with its bright poles. Magnet = 1 shows it; the bowl without it is the base.
#include "kit.inc"
#include "butcher.inc"
#include "../../items/models/black_magnet.inc"

#ifndef (Magnet) #declare Magnet = 1; #end

CloseUpCamera(2.0, 56, 430)
Ares()

#declare Top = 1.12;
#declare BowlAt = OnLevel(226, 150, Top);

// The block's top, the tiled wall behind it, the floor far below.
object { ButcherBlock(1.6, 1.1, Top) translate BowlAt + <0.1, -Top, 0.15> }
box { <-3, -0.1, -2>, <3, 0, 4> WeatheredStone(<0.72, 0.6, 0.5>) }
box {
  <-3, 0.28, BowlAt.z + 0.8>, <3, 2.5, BowlAt.z + 0.82>
  texture {
    pigment { checker rgb CrimsonTint*1.1, rgb <0.86, 0.76, 0.64> scale 0.14 }
    normal { gradient x 0.2 scale 0.14 }
    finish { specular 0.35 roughness 0.03 }
  }
}

light_source { BowlAt + <-2.4, 3, -1.2> rgb <1, 0.72, 0.48>*1.1 SoftShadow(0.5) }
light_source { BowlAt + <0.8, 2.4, -1.6> rgb <0.8, 0.72, 0.64>*0.8 shadowless }

object { ButcherBowl(0.6) translate BowlAt }
object { Cleaver(0.45) rotate y*-25 translate BowlAt + <0.42, 0, 0.12> }
// A few peppercorns and a bay leaf scattered on the block, and a knife.
#for (I, 0, 8) sphere { BowlAt + <-0.38 + 0.05*rand(Dice), 0.006, -0.22 + 0.1*rand(Dice)>, 0.006 pigment { rgb 0.06 } } #end
box { <0, 0, -0.012>, <0.22, 0.004, 0.012> PolishedMetal(<0.62, 0.62, 0.64>) rotate y*40 translate BowlAt + <-0.5, 0, 0.1> }
cylinder { <-0.11, 0.008, 0>, <0, 0.008, 0>, 0.012 Wood(<0.3, 0.16, 0.08>) rotate y*40 translate BowlAt + <-0.5, 0, 0.1> }

#if (Magnet)
  object { BlackMagnet scale 1.05 rotate y*-30 translate OnLevel(222, 142, Top + 0.02) }
#end
