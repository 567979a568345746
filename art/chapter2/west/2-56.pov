// The room west of the Armory square: a hall washed pale rose over a dark red dado, a great bronze shield with the
// vulture hung over its two doorways on the left (to the room before the chest room, and to the room of the snake
// column), and on the right its wide portico on two square pillars, open to the gate court in the sunset, where
// the gate tower stands over the paving.
#include "kit.inc"
#include "armoury.inc"
#include "westrooms.inc"

RoomCamera(1.6, 130, 300)
Ares()
Sky()
Sun()
Haze(160)

#declare Back = 5;
#declare Ceiling = 3.9;
box { <-6, -0.1, -1.5>, <0, 0, Back> WeatheredStone(PavingTint*1.5) }
object { Paving(12, -1.5, Back, PavingTint*1.6) }
Ground(PavingTint)

// The back wall: doorway 1 at x 0 to 70, doorway 2 at x 100 to 190, the portico from x 210 on.
#declare D1 = -4.0; #declare W1 = 1.15; #declare H1 = 2.1;
#declare D2 = -2.33; #declare W2 = 1.5; #declare H2 = 2.27;
#declare P0 = -0.45; #declare P1 = 5.5; #declare PH = 3.27;
object {
  PlasterWall(P0 + 6, Ceiling, RoseWash, DadoRed, union { Opening(D1 + 6, W1, H1, 0) Opening(D2 + 6, W2, H2, 0) })
  translate <-6, 0, Back>
}
object { StoneDoorFrame(W1, H1, StoneTint*1.35) translate <D1, 0, Back> }
object { StoneDoorFrame(W2, H2, StoneTint*1.35) translate <D2, 0, Back> }
// Beyond doorway 1, the room before the chest room, its shelves in lamplight; beyond doorway 2, the room of the
// column, a tall column standing far back.
object { RoomBeyond(D1 - 0.8, D1 + W1 + 0.5, Back + 0.45, Back + 4, 2.8, RoseWash*0.9, <D1 + 0.6, 2.2, Back + 2.5>, 0.9) }
object { Shelves(1.4, 0.4, 0.6, 1.8, 3) translate <D1 - 0.4, 0, Back + 3.9> }
object { RoomBeyond(D2 - 0.6, D2 + W2 + 0.6, Back + 0.45, Back + 5, 3.2, RoseWash*0.85, <D2 + 0.75, 2.5, Back + 2>, 0.8) }
object { Column(3.1, StoneTint*1.2) translate <D2 + W2/2, 0, Back + 4.2> }
// Over the doorway to the column, the great shield of the vulture; a crimson hanging between the doorways.
object { HopliteShield(0.55, <0.06, 0.04, 0.04>, 6) translate <D2 + W2/2, 3.05, Back - 0.12> }
object { CrimsonHanging(0.32, 1.6, CrimsonTint) translate <(D1 + W1 + D2)/2, 3.3, Back - 0.06> }

// The portico: a lintel on two pillars and the ends of the wall, open to the gate court.
object { BattlementedWall(P1 - P0, Ceiling - PH, StoneTint*1.1, NoHoles) translate <P0, PH, Back> }
#for (X, P0 + 1.85, P1, 2.15) Block(<X - 0.22, 0, Back>, <X + 0.22, PH, Back + 0.45>, StoneTint*1.25) #end
box { <-6, Ceiling, -1.5>, <P1, Ceiling + 0.3, Back + 0.5> BoardWood(<0.26, 0.14, 0.08>) }
#for (Z, -1, Back, 1.1) box { <-6, Ceiling - 0.28, Z>, <P1, Ceiling, Z + 0.24> BoardWood(<0.26, 0.14, 0.08>) } #end
object { StoneWall(7, Ceiling, StoneTint) rotate -y*90 translate <P1 + 0.4, 0, -2> }

// The gate court beyond: its paving in the sun, the walls round it, the gate tower at its far side.
object { Paving(16, Back, 34, PavingTint*1.3) translate x*4 }
object { BattlementedWall(14, 5, StoneTint, NoHoles) rotate y*90 translate <-1, 0, Back + 18> }
object { BattlementedWall(22, 6, StoneTint*1.05, ArchHole(9, 3.2, 3)) translate <-4, 0, 32> }
object { ArchRing(9, 3.2, 3, StoneTint*1.15) translate <-4, 0, 32> }
box { <5, 0, 32.6>, <8.2, 5, 33> pigment { rgb <0.08, 0.05, 0.04> } }
object { BattlementedWall(5, 10, StoneTint*1.1, NoHoles) translate <3, 0, 31> }
object { BattlementedWall(5, 10, StoneTint*1.1, NoHoles) translate <8.5, 0, 31> }
object { CrimsonHanging(1.2, 3.2, CrimsonTint*1.2) translate <5.5, 9, 30.9> }
object { CrimsonHanging(1.2, 3.2, CrimsonTint*1.2) translate <11, 9, 30.9> }
object { IronBrazier(1, 1) translate <3.5, 0, Back + 6> }

// Inside, the warmth of a brazier and of the doorway behind the eye.
object { IronBrazier(0.95, 1) translate OnGround(198, 222) }
light_source { <-2, 3, -1> rgb <1, 0.78, 0.6>*0.45 spotlight point_at <-2.5, 1, Back> radius 40 falloff 70 SoftShadow(1) }
object { Grass(OnGround(260, 300), OnGround(470, 300), 8, LeafTint*1.4) }
