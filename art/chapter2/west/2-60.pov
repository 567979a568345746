// The open chest, looked down into: its lid thrown up against the wall, its floor lined with crimson cloth, old
// arrowheads and a bowstring in a corner, and in the middle the purple gear. WithGear = 1 shows the gear.
#include "kit.inc"
#include "armoury.inc"
#include "westrooms.inc"
#include "chest.inc"
#include "../items/models/purple_gear.inc"

#ifndef (WithGear) #declare WithGear = 0; #end

CloseUpCamera(1.6, 64, 400)
Ares()
#declare Floor = OnLevel(275, 150, 0.12);
light_source { Floor + <-0.8, 1.6, -0.8> rgb <1, 0.86, 0.68>*1 SoftShadow(0.4) }
light_source { Floor + <1, 1, -1> rgb <1, 0.65, 0.45>*0.25 shadowless }

object { LockChest(1.1, 1, 2) translate <Floor.x - 0.05, 0, Floor.z + 0.02> }
box { <-4, -0.1, -2>, <4, 0, 6> WeatheredStone(PavingTint*1.5) }
object { PlasterWall(8, 3, RoseWash, DadoRed, NoHoles) translate <-4, 0, Floor.z + 1.1> }
// Old things in the chest's corners: arrowheads, a coiled bowstring, a broken strap.
#for (K, 0, 6)
  cone { 0, 0.008, <0.045, 0, 0>, 0 rotate y*(rand(Dice)*360) translate <Floor.x - 0.55 + rand(Dice)*0.2, 0.125, Floor.z - 0.15 + rand(Dice)*0.25> Iron(0.9) }
#end
torus { 0.07, 0.004 scale <1, 0.3, 1> translate <Floor.x + 0.5, 0.125, Floor.z + 0.1> pigment { rgb <0.7, 0.62, 0.45> } }
box { <-0.2, 0, -0.02>, <0.2, 0.006, 0.02> rotate y*30 translate <Floor.x + 0.42, 0.122, Floor.z - 0.12> pigment { rgb <0.3, 0.18, 0.1> } }
#if (WithGear)
  object { PurpleGear scale 2.2 rotate y*15 translate Floor + y*0.005 }
#end
