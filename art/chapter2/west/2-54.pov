// The Armory: a long hall of red stone under dark beams, lit by braziers and the sunset through a high window.
// On a stone ledge along the back wall stand three shields before the blade box, and helmets in a row; chest armour
// on stands along a bench in front; spears and shields in a great rack on the right; over all, the crimson banner
// of the guard with its bronze disc. Moved = 1 stacks the shields aside and shows the blade box with its blades;
// Solved = 1 takes the blades and the lid away, Sword = 1 with the sword lying in it.
#include "kit.inc"
#include "household.inc"
#include "armoury.inc"
#include "bladebox.inc"

#ifndef (Moved) #declare Moved = 0; #end
#ifndef (Solved) #declare Solved = 0; #end
#ifndef (Sword) #declare Sword = 1; #end

RoomCamera(1.6, 150, 300)
Ares()

#declare Back = 5.5;
#declare Left = -5;
#declare Right = 4.2;
#declare Ceiling = 4.6;
#declare Ledge = 1.35;

box { <Left, -0.1, -2>, <Right, 0, Back> WeatheredStone(PavingTint*1.6) }
object { Paving(9.2, -1, Back, PavingTint*1.7) translate x*-0.4 }
// The back wall of dressed stone with a high window, the side walls, the beams.
difference {
  object { StoneWall(Right - Left, Ceiling, StoneTint*1.15) scale <1, 1, 1.2> }
  box { <3.2, 3, -1>, <4.1, 4.1, 1> }
  translate <Left, 0, Back>
}
box { <Left + 3, 2.8, Back + 0.8>, <Left + 4.3, 4.3, Back + 0.9> pigment { gradient y color_map { [0 rgb <1, 0.5, 0.25>] [1 rgb <0.55, 0.3, 0.4>] } scale 1.5 translate y*2.8 } finish { emission 0.9 diffuse 0 } }
#for (X, Left + 3.35, Left + 4.1, 0.22) cylinder { <X, 3, Back + 0.3>, <X, 4.1, Back + 0.3>, 0.025 Iron(0.5) } #end
light_source { <Left + 3.65, 3.6, Back + 1.5> rgb <1, 0.6, 0.3>*1.1 spotlight point_at <Left + 4, 0, 2> radius 25 falloff 45 SoftShadow(0.4) }
object { StoneWall(8, Ceiling, StoneTint*1.05) rotate -y*90 translate <Left, 0, -2.5> }
object { StoneWall(8, Ceiling, StoneTint*1.05) rotate y*90 translate <Right, 0, Back> }
box { <Left, Ceiling, -2.5>, <Right, Ceiling + 0.2, Back + 0.5> BoardWood(<0.26, 0.14, 0.08>) }
#for (Z, -1.5, Back, 1.1) box { <Left, Ceiling - 0.3, Z>, <Right, Ceiling, Z + 0.24> BoardWood(<0.26, 0.14, 0.08>) } #end
// The ledge along the back wall, from the left wall to x 350.
box { <Left, Ledge - 0.12, Back - 0.42>, <At(350, 150, Back).x, Ledge, Back> WeatheredStone(StoneTint*1.3) }

// Warm light from braziers and from the door behind the eye.
light_source { <0, 3, -2> rgb <1, 0.8, 0.62>*0.55 spotlight point_at <-0.5, 1.3, Back> radius 45 falloff 75 SoftShadow(1) }
light_source { <1, 3.2, 2> rgb <1, 0.7, 0.45>*0.12 shadowless }
object { IronBrazier(0.95, 1) translate OnGround(20, 250) }
object { IronBrazier(0.95, 1) translate OnGround(330, 238) }

// The great banner from the beams, the Armory's own mark.
object { CrimsonHanging(1.1, 2.1, CrimsonTint*1.1) translate <At(262, 150, Back).x, Ceiling - 0.3, Back - 0.35> }

// The blade box hung on the back wall, its middle at (135, 140).
#declare BoxAt = At(135, 140, Back - 0.05);
#declare BoxAt = <BoxAt.x, BoxAt.y, Back - 0.05>;
object { BladeBoxWhole(!Solved, !Solved, (Solved & Sword)) translate BoxAt }
// The shields on the ledge before it, or stacked aside at its left.
#declare ShieldSize = 0.3;
#declare ShieldPaint = array[3] { <0.06, 0.05, 0.05>, CrimsonTint, <0.06, 0.05, 0.05> };
#if (!Moved)
  #for (K, 0, 2)
    #local P = At(84 + K*31, 140, Back - 0.2);
    object { HopliteShield(ShieldSize, ShieldPaint[K], 3 + K) rotate x*-6 translate <P.x, Ledge + ShieldSize + 0.01, Back - 0.18 - 0.04*K> }
  #end
#else
  #for (K, 0, 2)
    #local P = At(72 + K*7, 140, Back - 0.2);
    object { HopliteShield(ShieldSize, ShieldPaint[K], 3 + K) rotate y*(50 + K*6) rotate x*-6 translate <P.x, Ledge + ShieldSize + 0.01, Back - 0.22 - 0.06*K> }
  #end
#end

// Helmets along the ledge (x 200 to 350) and on pegs above them.
#for (K, 0, 4)
  #local P = At(212 + K*30, 150, Back - 0.2);
  object { CrestedHelm(0.3, <0.55, 0.05, 0.05>*(0.8 + 0.1*mod(K, 3))) rotate y*(rand(Dice) - 0.5)*30 translate <P.x, Ledge, Back - 0.2> }
#end
object { HelmetPegs(At(350, 150, Back).x - At(200, 150, Back).x, 5, <0.1, 0.08, 0.06>) translate <At(200, 150, Back).x, 2.35, Back - 0.02> }

// The bench of chest armour in front (x 60 to 300, y 180 to 260).
#declare BenchAt = OnGround(180, 250);
box { <BenchAt.x - 2.1, 0.38, BenchAt.z - 0.25>, <BenchAt.x + 2.1, 0.45, BenchAt.z + 0.25> BoardWood(<0.36, 0.22, 0.12>) }
#for (X, -1.9, 2, 1.25) box { <BenchAt.x + X, 0, BenchAt.z - 0.22>, <BenchAt.x + X + 0.08, 0.38, BenchAt.z + 0.22> BoardWood(<0.3, 0.18, 0.1>) } #end
// A bronze breastplate on its wooden stand: a chest broad at the shoulders with the neck and arm holes cut out,
// its muscles worked in it, and a skirt of crimson leather strips below.
#macro BenchCuirass()
  union {
    difference {
      intersection {
        cone { y*0.12, 0.15, y*0.62, 0.25 scale <1, 1, 0.62> }
        sphere { y*0.22, 0.44 scale <1, 1, 0.7> }
      }
      cone { y*0.1, 0.13, y*0.64, 0.23 scale <1, 1, 0.55> }
      cylinder { y*0.5, y*0.8, 0.1 scale <1, 1, 0.8> }
      sphere { <-0.27, 0.56, 0>, 0.14 }
      sphere { <0.27, 0.56, 0>, 0.14 }
      Bronze(BronzeTint*0.9)
    }
    #for (Side, -1, 1, 2)
      torus { 0.07, 0.008 rotate x*90 scale <1, 0.7, 1> translate <Side*0.07, 0.42, -0.135> PolishedMetal(BronzeTint*1.2) }
    #end
    torus { 0.165, 0.012 scale <1, 1, 0.64> translate y*0.12 PolishedMetal(BronzeTint*1.2) }
    #for (K, -5, 5)
      box { <-0.018, 0, -0.006>, <0.018, 0.14, 0.006> translate <0, -0.02, -0.17> rotate y*K*16 Cloth(CrimsonTint) }
    #end
    cylinder { -y*0.45, y*0.5, 0.025 OldWood(<0.36, 0.22, 0.12>) }
    box { <-0.2, -0.45, -0.12>, <0.2, -0.42, 0.12> OldWood(<0.36, 0.22, 0.12>) }
    translate y*0.45
  }
#end
#for (K, 0, 3)
  object { BenchCuirass() scale 1.25 rotate y*(rand(Dice) - 0.5)*16 translate <BenchAt.x - 1.6 + K*1.05, 0.45 - 0.56, BenchAt.z> }
#end

// The rack of spears and shields on the right (x 350 to 480, y 80 to 240).
#declare RackAt = OnGround(415, 252);
object { SpearStand(1.7, 9, 2.6) translate <RackAt.x - 0.85, 0, RackAt.z> }
#for (K, 0, 2)
  object { HopliteShield(0.34, <0.05, 0.04, 0.04>, 6) translate <RackAt.x - 0.55 + K*0.55, 0.6, RackAt.z - 0.12> }
#end
object { ArmourStand(1.9, CrimsonTint) translate OnGround(470, 275) }
