// The room of shelves: tall shelves of dark wood along its back wall, laden with jars, boxes, rolls of cloth and
// old arms, under a row of crimson-dyed fleeces hung to dry from the beams; in the near right the long chest bound
// in black iron with its two lock plates. Open = 1 shows the chest unlocked, its lid raised.
#include "kit.inc"
#include "armoury.inc"
#include "westrooms.inc"
#include "household.inc"
#include "chest.inc"

#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 130, 300)
Ares()

#declare Back = 4.2;
#declare Ceiling = 3.4;
box { <-4, -0.1, -1.5>, <4, 0, Back> WeatheredStone(PavingTint*1.5) }
object { Paving(8, -1.5, Back, PavingTint*1.6) }
object { PlasterWall(8, Ceiling, RoseWash, DadoRed, NoHoles) translate <-4, 0, Back> }
object { PlasterWall(6, Ceiling, RoseWash*0.92, DadoRed, NoHoles) rotate -y*90 translate <-3.2, 0, -1.5> }
object { PlasterWall(6, Ceiling, RoseWash*0.92, DadoRed, NoHoles) rotate y*90 translate <3.4, 0, Back> }
box { <-4, Ceiling, -1.5>, <4, Ceiling + 0.2, Back + 0.5> BoardWood(<0.26, 0.14, 0.08>) }
#for (Z, -1, Back, 1.1) box { <-4, Ceiling - 0.26, Z>, <4, Ceiling, Z + 0.22> BoardWood(<0.26, 0.14, 0.08>) } #end

// The shelves (x 140 to 460, y 40 to 200), four boards high, and what lies on them.
#declare ShelfLeft = At(140, 130, Back).x;
#declare ShelfRight = At(470, 130, Back).x;
#declare ShelfWide = ShelfRight - ShelfLeft;
object { Shelves(ShelfWide, 0.45, 0.35, 2.75, 5) translate <ShelfLeft, 0, Back - 0.01> }
#for (Level, 0, 4)
  #local Y = 0.35 + Level*0.6 + 0.03;
  #local X = ShelfLeft + 0.12;
  #while (X < ShelfRight - 0.3)
    #local Pick = mod(int(X*7 + Level*3), 5);
    #switch (Pick)
      #case (0) object { Pot(0.34, ClayTint*(0.85 + 0.3*rand(Dice)), 0.3) translate <X + 0.15, Y, Back - 0.22> } #local X = X + 0.38; #break
      #case (1) object { Crate(0.4, 0.32, 0.35) translate <X + 0.2, Y, Back - 0.22> } #local X = X + 0.46; #break
      #case (2) cylinder { <X, Y + 0.1, Back - 0.25>, <X + 0.5, Y + 0.1, Back - 0.25>, 0.1 Cloth(<0.6, 0.46, 0.3>*(0.8 + 0.3*rand(Dice))) } #local X = X + 0.56; #break
      #case (3) object { CrestedHelm(0.3, <0.1, 0.08, 0.06>) translate <X + 0.16, Y, Back - 0.22> } #local X = X + 0.36; #break
      #else object { Pot(0.22, <0.14, 0.1, 0.08>, 0.8) translate <X + 0.1, Y, Back - 0.2> } #local X = X + 0.26; #break
    #end
  #end
#end
// The fleeces dyed crimson, hung over a pole under the beams: the room's own.
cylinder { <-3.2, 3, 2.6>, <3.4, 3, 2.6>, 0.03 OldWood(<0.3, 0.18, 0.1>) }
#for (K, 0, 4)
  box { <-2.6 + K*1.25, 2.55, 2.58>, <-2.05 + K*1.25, 3.02, 2.62> normal { wrinkles 0.8 scale 0.06 } Cloth(CrimsonTint*(1 + 0.1*mod(K, 2))) }
#end
// On the left, a ladder to the top shelves and a basket of arrows.
object { LeaningLadder(3, 9, 0.8) translate <ShelfLeft - 0.4, 0, Back - 0.9> }
object { Basket(0.5, 0.45, WickerTint) translate OnGround(60, 260) }
#for (K, 0, 8) cylinder { 0, <0, 0.75, 0>, 0.008 rotate <(rand(Dice) - 0.5)*20, 0, (rand(Dice) - 0.5)*20> translate OnGround(60, 260) + y*0.2 OldWood(AshTint) } #end

// The chest, near right (x 300 to 470, y 220 to 320).
#declare ChestAt = OnGround(352, 301);
object { LockChest(Open*0.45, Open, 2*Open) translate ChestAt }

light_source { <0.5, 3, -1.2> rgb <1, 0.8, 0.6>*0.55 spotlight point_at <0.5, 1, Back> radius 45 falloff 75 SoftShadow(1) }
light_source { <-1, 2.8, 2> rgb <1, 0.7, 0.45>*0.12 shadowless }
object { OilLamp() translate <ShelfLeft + 0.3, 1.58, Back - 0.2> }
object { IronBrazier(0.9, 1) translate OnGround(80, 212) }
