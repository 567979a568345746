// The room inside the locked house: a painted panel of an olive grove on the back wall, shelves of oil jars and
// sacks of grain below it, a little table with an empty pot on the left, a basket of limes on the right, and at
// the right edge the doorway to the inner room, where the disk board hangs in the light.
#include "kit.inc"
#include "agora.inc"

RoomCamera(1.6, 140, 300)
Athena()

#declare Back = 5;
#declare Left = -3.2;
#declare Right = 4.3;
#declare Ceiling = 4.2;
#declare Beams = <0.25, 0.16, 0.09>;
#declare Band = <0.16, 0.32, 0.55>;

box { <Left, -0.1, -1>, <Right + 3, 0, Back + 3> WeatheredStone(PavingTint*0.8) }
object { Paving(6.1, -0.5, Back, PavingTint*0.95) translate x*-0.15 }
object { PlasterWall(Right - Left, Ceiling, WashTint*0.97, Band, union { Opening(3 - Left, 0.85, 2.4, 0) }) translate <Left, 0, Back> }
// The left wall with a window high up, the morning sun falling through it.
object { PlasterWall(6, Ceiling, WashTint*0.94, Band, union { Opening(2.2, 1, 0.9, 2.3) }) rotate -y*90 translate <Left, 0, -1> }
object { Window(1, 0.9, DoorTint, 1) rotate -y*90 translate <Left + 0.02, 2.3, 1.2> }
light_source { <Left - 30, 30, 1.7 - 10> rgb <1, 0.92, 0.78>*1.6 SoftShadow(4) }
// Daylight through the open front door behind the eye, and the glow of the whitewash all round.
light_source { <0.3, 2.4, -1.2> rgb <1, 0.95, 0.85>*1.05 spotlight point_at <0, 1, 4.5> radius 50 falloff 80 SoftShadow(1) }
// The right wall, and at the back wall's right end the doorway to the inner room (x 425 to 475).
object { PlasterWall(6, Ceiling, WashTint*0.94, Band, NoHoles) rotate y*90 translate <Right, 0, Back> }
#declare DoorLeft = 3.0;
#declare DoorRight = 3.85;
object { Block(<DoorLeft - 0.16, 0, Back - 0.1>, <DoorLeft, 2.4, Back + 0.5>, StoneTint) }
object { Block(<DoorRight, 0, Back - 0.1>, <DoorRight + 0.16, 2.4, Back + 0.5>, StoneTint) }
object { Block(<DoorLeft - 0.25, 2.4, Back - 0.12>, <DoorRight + 0.25, 2.65, Back + 0.5>, StoneTint) }
// The inner room, bright, and on its far wall the board of disks.
difference {
  box { <1.5, -0.1, Back + 0.45>, <8, Ceiling, Back + 4> }
  box { <1.6, 0, Back + 0.3>, <7.9, Ceiling - 0.1, Back + 3.9> }
  Whitewash(WashTint)
}
light_source { <4.5, 3, Back + 2> rgb <1, 0.93, 0.8>*1.8 fade_distance 2 fade_power 2 SoftShadow(0.8) }
// The board as its close-up shows it: a wide oak board, a dark lozenge of walnut and a pale one of bone side by
// side across its middle, and its disks in their cups.
box { <5.5, 1.18, Back + 3.83>, <6.5, 1.72, Back + 3.88> Wood(<0.5, 0.34, 0.18>) }
#for (Side, 0, 1)
  box { <-0.17, -0.17, 0>, <0.17, 0.17, 0.02> rotate z*45 translate <5.82 + Side*0.36, 1.45, Back + 3.815>
    texture { pigment { rgb (Side = 0 ? <0.3, 0.18, 0.1> : <0.86, 0.82, 0.72>) } } }
  #for (I, 0, 3)
    cylinder { <0, 0, Back + 3.80>, <0, 0, Back + 3.785>, 0.055
      translate <5.82 + Side*0.36, 1.45, 0> + vrotate(x*0.13, z*(I*90 + 45))
      texture { pigment { rgb (Side = 0 ? <0.82, 0.78, 0.68> : <0.36, 0.22, 0.12>) } } }
  #end
#end
object { Amphora(0.7, ClayTint) translate <5, 0, Back + 3.2> }
// The ceiling's beams.
box { <Left, Ceiling, -1>, <Right + 0.5, Ceiling + 0.2, Back + 0.5> BoardWood(Beams) }
#for (Z, 0, Back, 1.1) box { <Left, Ceiling - 0.28, Z>, <Right, Ceiling, Z + 0.24> BoardWood(Beams) } #end

// Upper middle: the painted panel in its frame (x 170 to 310, y 20 to 100).
#declare P1 = At(172, 22, Back - 0.05);
#declare P2 = At(308, 98, Back - 0.05);
box {
  <0, 0, 0>, <1, 1, 0.01>
  texture { pigment { image_map { png "grove.png" interpolate 2 } } finish { diffuse 0.85 specular 0.05 } }
  scale <P2.x - P1.x, P1.y - P2.y, 1> translate <P1.x, P2.y, Back - 0.08>
}
box { <P1.x - 0.08, P2.y - 0.08, Back - 0.06>, <P2.x + 0.08, P1.y + 0.08, Back> Wood(<0.3, 0.18, 0.08>) }

// The middle: a rack of oil jars and, beneath, sacks and open bowls of grain (x 170 to 310, y 120 to 230).
#declare R1 = At(175, 120, Back - 0.3);
#declare R2 = At(305, 120, Back - 0.3);
object { Shelves(R2.x - R1.x, 0.45, 0.7, 1.5, 3) translate <R1.x, 0, Back - 0.02> }
#for (I, 0, 4) object { Amphora(0.36, <0.58, 0.32, 0.13>) translate <R1.x + 0.22 + I*0.44, 1.56, Back - 0.22> } #end
#for (I, 0, 3) object { Pot(0.3, <0.62, 0.42, 0.24>, 0.5) translate <R1.x + 0.3 + I*0.55, 1.13, Back - 0.22> } #end
#for (I, 0, 2) object { Sack(0.6 + 0.08*I, SackTint*(0.9 + 0.08*I)) translate <R1.x + 0.45 + I*0.7, 0, Back - 0.55> } #end
#for (I, 0, 1)
  union {
    object { Basket(0.38, 0.18, WickerTint) }
    cylinder { y*0.12, y*0.16, 0.17 pigment { granite scale 0.01 color_map { [0 rgb <0.8, 0.68, 0.4>] [1 rgb <0.6, 0.5, 0.3>] } } }
    translate <R1.x + 0.8 + I*0.75, 0.72, Back - 0.22>
  }
#end

// Lower left: the little table with its empty pot (x 20 to 150, y 180 to 260).
object { Table(0.9, 0.6, 0.72) rotate y*8 translate OnGround(85, 252) }
object { Pot(0.32, ClayTint, 0.3) translate OnGround(85, 252) + y*0.72 }
object { Vine(0.8, 1.4, LeafTint) rotate -y*90 translate <Left + 0.03, 0, 2.6> }

// Lower right, left of the doorway: the basket of limes (x 320 to 410, y 180 to 255).
#declare Dice = seed(9);
object {
  union {
    object { Basket(0.56, 0.32, WickerTint) }
    #for (I, 0, 16)
      #local A = I*137.5;
      #local Rr = 0.21*sqrt((I + 0.5)/17);
      sphere { 0, 1 scale <0.05, 0.045, 0.045> rotate y*A translate <Rr*cos(radians(A)), 0.3 + 0.07*(1 - Rr/0.22), Rr*sin(radians(A))>
        texture { pigment { rgb <0.3, 0.55, 0.1>*(0.85 + 0.3*rand(Dice)) } normal { dents 0.5 scale 0.01 } finish { specular 0.4 roughness 0.03 } } }
    #end
  }
  translate OnGround(360, 246)
}
// About the room: a loom leaning on the left wall, a jar by the door, a mat on the floor, rubble in a corner.
object { Crate(0.7, 0.5, 0.45) rotate y*-10 translate <Left + 0.8, 0, Back - 0.6> }
object { OilLamp() translate <Left + 0.8, 0.5, Back - 0.6> }
box { <-0.9, 0, -0.6>, <0.9, 0.012, 0.6> rotate y*6 translate OnGround(240, 270) texture { pigment { gradient x scale 0.3 color_map { [0 rgb <0.55, 0.2, 0.12>] [0.5 rgb <0.55, 0.2, 0.12>] [0.5 rgb <0.8, 0.7, 0.5>] [1 rgb <0.8, 0.7, 0.5>] } } normal { gradient z 0.3 scale 0.02 } } }
#for (I, 0, 3)
  cylinder { <-2.4 + I*0.45, Ceiling - 0.28, 4.3>, <-2.4 + I*0.45, Ceiling - 0.75, 4.3>, 0.004 pigment { rgb <0.5, 0.4, 0.25> } }
  object { Herbs(0.4, <0.35, 0.42, 0.2>*(0.9 + 0.1*I)) translate <-2.4 + I*0.45, Ceiling - 0.75, 4.3> }
#end
// Over the table, a wall shelf of turned bowls.
#declare W1 = At(110, 128, Back - 0.05);
object { Shelves(1.1, 0.3, W1.y, W1.y, 1) translate <W1.x, 0, Back - 0.01> }
#for (I, 0, 2) object { Bowl(0.26, <0.5, 0.32, 0.16>) rotate x*-75 translate <W1.x + 0.2 + I*0.34, W1.y + 0.2, Back - 0.1> } #end
object { Rubble(<Left + 0.4, 0, Back - 0.4>, 0.35, 6, StoneTint) }
