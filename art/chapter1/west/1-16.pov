// The storehouse roof, seen from the top of the ladder: old tiles rising to the ridge, a pair of shears lying
// in a gutter of the tiles on the left, the two cypresses and the mountain beyond. OnRoof = 0 takes the shears
// away; the shears are a patch over the bare roof.
#include "kit.inc"
#include "court.inc"

#ifndef (OnRoof) #declare OnRoof = 1; #end

CloseUpCamera(4.7, 3, 300)
Athena()
Sky()
Sun()
Haze(320)

// The eye stands on the ladder's top rungs, its head over the eaves.
#declare Eye = <0.35, 0, WallFace - 1.1>;

// The point of the roof's tiles that shows at (X, Y): the ray through it meets the slope of the tiles' backs.
#macro OnTiles(X, Y)
  #local D = At(X, Y, 1) - y*EyeHeight;
  #local Base = WallTop + 0.32 - RoofSlope*(WallFace - 0.5 - Eye.z);
  #local T = (Base - EyeHeight)/(D.y - RoofSlope*D.z);
  (y*EyeHeight + D*T)
#end

union {
  Ground(PavingTint)
  object { Paving(9, 3, 9, PavingTint) }
  object { CourtWall() }
  object { CourtBeyond() }
  object { ServantsFront(0) }
  object { HouseFront() }
  // Moss and a broken tile on the roof.
  object { Grass(<-2.2, WallTop + 0.45, WallFace + 0.6>, <-1.7, WallTop + 1.3, WallFace + 2.2>, 20, LeafTint*1.4) }
  object { Grass(<1.1, WallTop + 0.8, WallFace + 1.3>, <1.9, WallTop + 0.9, WallFace + 1.5>, 14, LeafTint*1.4) }
  translate -Eye
}
// Tufts of grass rooted in the tiles' joints.
#for (I, 0, 7)
  object { Grass(OnTiles(260 + 200*rand(Dice), 120 + 140*rand(Dice)) - y*0.04, OnTiles(260 + 200*rand(Dice), 120 + 140*rand(Dice)) - y*0.04, 4, LeafTint*1.5) }
#end

// Lichen in grey-gold crusts on the tiles' backs, thickest towards the eaves.
#for (I, 0, 140)
  #local X = 480*rand(Dice);
  #local Y = 90 + 230*pow(rand(Dice), 0.6);
  sphere { 0, 0.01 + 0.016*rand(Dice) scale <1, 0.2, 1> translate OnTiles(X, Y) + y*(0.005 - 0.02*rand(Dice))
    texture { pigment { rgb <0.42, 0.43, 0.3>*(0.7 + 0.5*rand(Dice)) } normal { bumps 0.8 scale 0.004 } finish { diffuse 0.9 } } }
#end
// A pigeon come to look, on the tiles to the right.
union {
  sphere { 0, 0.1 scale <1.5, 1, 1> }
  sphere { <0.13, 0.1, 0>, 0.055 }
  cone { <0.17, 0.1, 0>, 0.015, <0.21, 0.09, 0>, 0.003 pigment { rgb <0.3, 0.25, 0.2> } }
  cone { <-0.12, 0.02, 0>, 0.06, <-0.28, 0.05, 0>, 0.015 }
  sphere { <0.06, 0.06, 0>, 0.05 scale <1, 1, 1.4> pigment { rgb <0.35, 0.5, 0.45> } }
  pigment { rgb <0.4, 0.41, 0.45> }
  rotate y*200 translate OnTiles(395, 120) + y*0.08
}

// States come last.
#if (OnRoof)
  union {
    object { Scissors(0.21) }
    // A red cord knotted through a finger ring.
    sphere_sweep { b_spline 5, <-0.1, 0.01, -0.03>, 0.008, <-0.13, 0.02, -0.01>, 0.008, <-0.15, 0.015, 0.04>, 0.008, <-0.2, 0.012, 0.06>, 0.008, <-0.25, 0.012, 0.04>, 0.008 pigment { rgb <0.75, 0.1, 0.06> } }
    rotate y*-20 rotate x*-degrees(atan(RoofSlope)) translate OnTiles(108, 174) + y*0.03
  }
#end
