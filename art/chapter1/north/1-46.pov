// The library behind the carving door: a quiet room of whitewash and blue bands lit by a tall window, scroll racks
// on the back wall, a tall bookcase on the left, the reading desk in the middle with its open scroll, and at the
// lower right a low bookcase whose middle bay is stacked with big codices. Moved = 1 takes those books away and
// shows the round bronze door of the vault in the wall behind; Opened = 1 shows that door swung in on the empty
// vault. Both are patches under the vault's touch area.
#include "kit.inc"
#include "household.inc"
#include "furnishings.inc"
#include "carving_door.inc"

#ifndef (Moved) #declare Moved = 0; #end
#ifndef (Opened) #declare Opened = 0; #end

RoomCamera(1.6, 104, 300)
Athena()

#declare Back = 3.75;
#declare Ceiling = 3.6;

box { <-4, -0.2, -1>, <4, 0, Back + 1> WeatheredStone(PavingTint*0.85) }
object { Paving(8, -0.5, Back, PavingTint) }
object { Rug(1.5, 2.2, <0.2, 0.3, 0.55>, <0.8, 0.7, 0.45>) translate <-0.2, 0, 2.4> }
object { BeamCeiling(-4, 4, -1, Back + 0.5, Ceiling, 4) }
// The vault's round hole in the back wall, behind the low bookcase's middle bay.
#declare Vault = <1.625, 0.45, Back>;
object {
  PlasterWall(8, Ceiling, WashTint*0.95, BandTint, union { Opening(3.3, 0.9, 1.8, 1.3) cylinder { <Vault.x + 4, Vault.y, -1>, <Vault.x + 4, Vault.y, 1>, 0.25 } })
  translate <-4, 0, Back>
}
object { Frieze(8, 0.3, 0.9) translate <-4, Ceiling - 0.45, Back - 0.01> }
object { PlasterWall(5, Ceiling, WashTint*0.9, BandTint, NoHoles) rotate -y*90 translate <-2.6, 0, -1.2> }
// The tall window, the morning beyond it, and its light across the room.
object { Block(<-0.8, 1.2, Back - 0.12>, <0.3, 1.3, Back + 0.45>, StoneTint*1.05) }
object { Block(<-0.82, 3.1, Back - 0.1>, <0.32, 3.26, Back + 0.45>, StoneTint*1.05) }
object { PottedPlant(0.5, LeafTint*1.4) translate <-0.5, 1.3, Back + 0.2> }
box { <-1.5, 0, Back + 1.5>, <1.5, 4, Back + 1.6> pigment { rgb <0.75, 0.85, 1> } finish { emission 1 diffuse 0 } }
light_source { <-0.25, 2.6, Back + 1.2> rgb <1, 0.93, 0.8>*1.3 spotlight point_at <0.2, 0, 1.6> radius 25 falloff 50 SoftShadow(0.5) }
// Scroll racks either side of the window.
object { ScrollRack(4, 4, 0.26, 0.3) translate <-2.35, 1.1, Back> }
object { ScrollRack(4, 4, 0.26, 0.3) translate <0.55, 1.1, Back> }

// Left: the tall bookcase (x 30 to 120).
object { Bookcase(1.0, 2.45, 0.4, 6) rotate -y*8 translate <-2.45, 0, 2.85> }
// Middle: the reading desk and its stool, a bust of Athena on a pillar behind.
object { ReadingDesk(1.05) rotate y*10 translate OnGround(220, 258) }
object { Stool(0.45) translate OnGround(180, 285) }

// Lower right: the low bookcase, its middle bay under the vault's touch area (x 340 to 400).
#declare CaseLeft = 0.7;
#declare CaseWidth = 1.6;
#declare CaseDeep = 0.25;
#declare Bay = <1.19, 1.85>;
#declare BayLow = 0.15;
#declare BayHigh = 0.81;
union {
  difference {
    box { <CaseLeft, 0, Back - CaseDeep>, <CaseLeft + CaseWidth, 1.1, Back - 0.02> }
    #for (S, 0, 2)
      box { <CaseLeft + 0.05, 0.12 + S*0.33, Back - 0.4>, <Bay.x - 0.04, 0.42 + S*0.33, Back - 0.04> }
      box { <Bay.y + 0.04, 0.12 + S*0.33, Back - 0.4>, <CaseLeft + CaseWidth - 0.05, 0.42 + S*0.33, Back - 0.04> }
    #end
    box { <Bay.x, BayLow, Back - 0.4>, <Bay.y, BayHigh, Back + 0.1> }
    BoardWood(<0.33, 0.2, 0.1>)
  }
  #for (S, 0, 2)
    object { BookRow(Bay.x - 0.04 - CaseLeft - 0.08, 0.28, 0.2) translate <CaseLeft + 0.05, 0.12 + S*0.33, Back - CaseDeep + 0.02> }
    object { BookRow(CaseLeft + CaseWidth - Bay.y - 0.12, 0.28, 0.2) translate <Bay.y + 0.04, 0.12 + S*0.33, Back - CaseDeep + 0.02> }
  #end
}
object { Amphora(0.35, <0.58, 0.32, 0.13>) translate <CaseLeft + 0.25, 1.1, Back - 0.13> }
object { Pot(0.22, ClayTint, 0.5) translate <CaseLeft + 1.4, 1.1, Back - 0.13> }
#for (I, 0, 2) box { <CaseLeft + 0.65 + 0.02*I, 1.1 + 0.05*I, Back - 0.22>, <CaseLeft + 1.0 + 0.02*I, 1.15 + 0.05*I, Back - 0.04> pigment { rgb <0.45, 0.12, 0.08>*(0.8 + 0.2*I) } } #end

// The vault: a round bronze door set in the wall, its twelve studs in two rings, and a dark chamber behind.
difference {
  cylinder { Vault + z*0.02, Vault + z*0.7, 0.3 }
  cylinder { Vault, Vault + z*0.6, 0.25 }
  pigment { rgb 0.05 }
}
box { Vault + <-0.1, -0.24, 0.3>, Vault + <0.1, -0.14, 0.5> WoodGrain(<0.4, 0.25, 0.12>, z*90) }
#if (!Opened)
  // Its face pale within a dark rim and a bronze ring, eight round signs on the outer ring and four on the inner.
  union {
    cylinder { <0, 0, 0>, <0, 0, 0.04>, 0.245 pigment { rgb <0.82, 0.78, 0.68> } finish { specular 0.1 } }
    torus { 0.235, 0.014 rotate x*90 pigment { rgb <0.2, 0.15, 0.1> } }
    torus { 0.205, 0.006 rotate x*90 Bronze(GoldTint*0.8) }
    #for (I, 0, 7) cylinder { <0.15*cos(radians(I*45 + 22.5)), 0.15*sin(radians(I*45 + 22.5)), -0.006>, <0.15*cos(radians(I*45 + 22.5)), 0.15*sin(radians(I*45 + 22.5)), 0>, 0.036 pigment { rgb <0.42, 0.38, 0.3> } } #end
    #for (I, 0, 3) cylinder { <0.065*cos(radians(I*90 + 45)), 0.065*sin(radians(I*90 + 45)), -0.006>, <0.065*cos(radians(I*90 + 45)), 0.065*sin(radians(I*90 + 45)), 0>, 0.022 pigment { rgb <0.42, 0.38, 0.3> } } #end
    box { <-0.03, -0.1, -0.008>, <0.03, -0.06, 0> Bronze(GoldTint) }
    translate Vault + z*0.02
  }
#else
  // Swung in on its hinge at the left, the door shows its edge inside the chamber.
  cylinder { <0, 0, 0>, <0, 0, 0.04>, 0.245 Bronze(GoldTint*0.8) rotate y*-80 translate Vault + <-0.24, 0, 0.04> }
#end
light_source { Vault + <0.3, 0.3, -0.8> rgb <1, 0.9, 0.75>*0.25 fade_distance 0.5 fade_power 2 shadowless }
// The big codices stacked and standing in the middle bay, before the vault.
#if (!Moved)
  #for (I, 0, 3)
    box { <Bay.x + 0.05 + 0.01*I, BayLow + I*0.075, Back - 0.23>, <Bay.y - 0.06 - 0.015*I, BayLow + 0.07 + I*0.075, Back - 0.03>
      texture { pigment { rgb (mod(I, 2) ? <0.45, 0.12, 0.08> : <0.16, 0.26, 0.42>)*(0.85 + 0.1*I) } normal { wrinkles 0.3 scale 0.01 } } }
  #end
  object { BookRow(0.6, 0.34, 0.2) translate <Bay.x + 0.02, BayLow + 0.3, Back - 0.23> }
#end

// Light from the street through the door behind the eye, and the room's soft fill.
light_source { <0, 2.2, -1.2> rgb <0.8, 0.82, 0.88>*0.9 spotlight point_at <0.5, 0.6, 3.5> radius 45 falloff 80 SoftShadow(0.8) }
light_source { <0.5, 3, 1.5> rgb <0.7, 0.72, 0.78>*0.3 shadowless }
