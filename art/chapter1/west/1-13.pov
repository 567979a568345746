// The servants' room behind the padlocked door, washed in ochre: a plain bed, a pallet, a chest, tunics and cloaks
// on pegs, a water jar, a high window; low on
// the wall at the left the empty board of a jigsaw in its frame, standing on a bench, its pieces heaped
// beside it.
#include "kit.inc"
#include "court.inc"

RoomCamera(1.6, 120, 330)
Athena()

#declare Back = 3.6;
#declare Side = 2.7;
#declare Ceiling = 3;
#declare Band = <0.5, 0.28, 0.14>;
// The servants' rooms are washed in a warm ochre lime, not the house's white.
#declare Ochre = <0.86, 0.68, 0.42>;

box { <-Side, -0.1, -1>, <Side, 0, Back> WeatheredStone(PavingTint*0.8) }
object { Paving(2*Side, -1, Back, PavingTint*0.95) }
object { PlasterWall(2*Side, Ceiling, Ochre, Band, union { Opening(3.8, 0.6, 0.5, 2.1) }) translate <-Side, 0, Back> }
object { PlasterWall(Back + 1, Ceiling, Ochre*0.96, Band, NoHoles) rotate -y*90 translate <-Side, 0, -1> }
object { PlasterWall(Back + 1, Ceiling, Ochre*0.96, Band, NoHoles) rotate y*90 translate <Side, 0, Back> }
box { <-Side, Ceiling, -1>, <Side, Ceiling + 0.2, Back + 0.5> BoardWood(<0.25, 0.16, 0.09>) }
#for (Z, -0.5, Back, 0.9) box { <-Side, Ceiling - 0.22, Z>, <Side, Ceiling, Z + 0.2> BoardWood(<0.25, 0.16, 0.09>) } #end

// Light: the morning through the high window, and the day through the open door behind the eye.
light_source { <1.4, 5, Back + 4> rgb <1, 0.92, 0.78>*1.5 spotlight point_at <0.5, 0, 1.5> radius 18 falloff 35 SoftShadow(0.6) }
box { <1.05, 2.05, Back + 0.5>, <1.75, 2.65, Back + 0.55> pigment { rgb <0.8, 0.9, 1.15> } finish { emission 1 diffuse 0 } no_shadow }
light_source { <-0.5, 2.3, -1.5> rgb <0.85, 0.86, 0.9>*1.25 spotlight point_at <-0.5, 0.8, 3> radius 50 falloff 80 SoftShadow(1) }

// Left: the bench against the back wall, and on it, leaning on the wall, the jigsaw's frame with its empty
// board; pieces heaped beside it.
#declare Jigsaw = <(45 - 240)*(Back - 0.1)/Focal, 0.2, Back - 0.12>;
box { <-Side + 0.05, 0, Back - 0.45>, <-0.7, 0.2, Back - 0.02> BoardWood(FurnitureTint) }
union {
  box {
    <0, 0, -0.02>, <0.7, 0.86, 0>
    texture {
      pigment { image_map { png "jigsaw-board.png" interpolate 2 } scale <0.7, 0.86, 1> }
      normal { wrinkles 0.1 scale 0.05 }
    }
  }
  difference {
    box { <-0.06, -0.06, -0.05>, <0.76, 0.92, 0> }
    box { <0, 0, -1>, <0.7, 0.86, 1> }
    WoodGrain(<0.26, 0.14, 0.07>, z*90)
  }
  rotate x*-6
  translate Jigsaw
}
#declare PieceTints = array[6] { <0.2, 0.35, 0.6>, <0.62, 0.32, 0.14>, <0.36, 0.42, 0.2>, <0.85, 0.78, 0.55>, <0.72, 0.52, 0.2>, <0.28, 0.2, 0.14> };
#for (I, 0, 12)
  box {
    <-0.07, 0, -0.06>, <0.07, 0.012, 0.06>
    texture {
      pigment { granite scale 0.05 color_map { [0 rgb PieceTints[mod(I, 6)]] [0.6 rgb PieceTints[mod(I + 2, 6)]*0.9] [1 rgb PieceTints[mod(I, 6)]*0.7] } Anywhere() }
      finish { specular 0.1 }
    }
    rotate <6*(rand(Dice) - 0.5), 360*rand(Dice), 6*(rand(Dice) - 0.5)>
    translate <Jigsaw.x + 0.95 + 0.3*rand(Dice), 0.2 + 0.013*I*0.5, Back - 0.28 + 0.2*(rand(Dice) - 0.5)>
  }
#end

// A bed along the right wall, a straw pallet in the middle, a chest with a basket, clothes on pegs.
object { Bed(0.9, 1.9, 0.45, <0.55, 0.42, 0.28>) translate <Side - 0.55, 0, Back - 0.98> }
object { Pillow(0.45, LinenTint, 0) translate <Side - 0.55, 0.54, Back - 0.3> }
// A straw pallet on the floor in the middle, for a third.
box { <0.2, 0, Back - 2.2>, <1.1, 0.12, Back - 0.4> Cloth(<0.62, 0.52, 0.3>) }
box { <0.25, 0.12, Back - 1.5>, <1.05, 0.17, Back - 0.5> Cloth(<0.5, 0.28, 0.2>) }
object { Pillow(0.4, LinenTint, 0) translate <0.65, 0.2, Back - 0.6> }
#for (I, 0, 3)
  cylinder { <Side - 0.02, 1.75, Back - 1.9 - I*0.5>, <Side - 0.14, 1.78, Back - 1.9 - I*0.5>, 0.015 Wood(FurnitureTint) }
#end
box { <Side - 0.12, 1.2, Back - 2.4>, <Side - 0.08, 1.78, Back - 1.95> Cloth(<0.7, 0.3, 0.2>) }
box { <Side - 0.12, 1.3, Back - 3.4>, <Side - 0.08, 1.78, Back - 2.95> Cloth(<0.3, 0.4, 0.55>) }
object { Crate(0.6, 0.5, 0.4) translate <1.5, 0, Back - 2.4> }
object { Basket(0.4, 0.25, WickerTint) translate <1.5, 0.5, Back - 2.4> }
object { Pot(0.35, ClayTint, 0.2) translate OnGround(180, 290) }
// Tunics and cloaks hung on a row of pegs across the back wall, a water jar on its ring below.
#declare Hung = array[4] { <0.62, 0.22, 0.12>, <0.85, 0.8, 0.66>, <0.25, 0.38, 0.55>, <0.5, 0.55, 0.3> };
#for (I, 0, 3)
  #local X = -0.3 + I*0.4;
  #local Long = 0.6 + 0.35*rand(Dice);
  cylinder { <X, 1.95, Back - 0.01>, <X, 1.97, Back - 0.12>, 0.015 Wood(FurnitureTint) }
  mesh2 {
    vertex_vectors { 6, <X - 0.16, 1.95, Back - 0.05>, <X + 0.16, 1.95, Back - 0.05>, <X - 0.19, 1.95 - Long/2, Back - 0.09>,
      <X + 0.18, 1.95 - Long/2, Back - 0.06>, <X - 0.17, 1.95 - Long, Back - 0.07>, <X + 0.2, 1.95 - Long, Back - 0.1> }
    face_indices { 4, <0, 1, 3>, <0, 3, 2>, <2, 3, 5>, <2, 5, 4> }
    Cloth(Hung[I])
  }
#end
torus { 0.15, 0.03 translate <0.1, 0.03, Back - 0.35> Clay(ClayTint*0.8) }
object { Amphora(0.7, <0.7, 0.45, 0.28>) translate <0.1, 0.03, Back - 0.35> }
object { Herbs(0.4, <0.35, 0.42, 0.2>) translate <0.3, Ceiling - 0.22, Back - 0.4> }
object { Sack(0.5, SackTint) translate <-Side + 0.35, 0, Back - 1> }
// The day from the door falls on the jigsaw's corner.
light_source { <-1.2, 1.9, -0.8> rgb <1, 0.95, 0.85>*0.9 spotlight point_at Jigsaw + <0.5, 0.4, 0> radius 12 falloff 22 SoftShadow(0.5) }
// A shelf over the bed with bowls and a lamp, a cloak on a peg by the loom, jars in the corner.
object { Shelves(1.2, 0.25, 1.7, 1.7, 1) translate <Side - 1.3, 0, Back - 0.01> }
#for (I, 0, 2) difference { sphere { <Side - 1.1 + I*0.3, 1.82, Back - 0.13>, 0.09 } box { <-10, 1.82, -10>, <10, 10, 10> } Clay(<0.7, 0.45, 0.25>) } #end
object { OilLamp() scale 1.5 translate <Side - 0.3, 1.76, Back - 0.12> }
cylinder { <0.65, 1.8, Back - 0.01>, <0.65, 1.82, Back - 0.1>, 0.015 Wood(FurnitureTint) }
mesh2 {
  vertex_vectors { 6, <0.45, 1.8, Back - 0.04>, <0.85, 1.8, Back - 0.04>, <0.4, 1.2, Back - 0.08>, <0.9, 1.2, Back - 0.05>, <0.42, 0.7, Back - 0.06>, <0.92, 0.72, Back - 0.08> }
  face_indices { 4, <0, 1, 3>, <0, 3, 2>, <2, 3, 5>, <2, 5, 4> }
  Cloth(<0.45, 0.5, 0.3>)
}
object { Amphora(0.75, ClayTint) translate <-Side + 0.4, 0, Back - 1.6> }
object { Amphora(0.55, ClayTint*1.1) translate <-Side + 0.35, 0, Back - 2.1> }
object { Grass(<-Side + 0.1, 0, Back - 0.6>, <-Side + 0.1, 0, 0.5>, 10, LeafTint*1.2) }
// A painted band under the beams, and a niche with a little clay owl and a lamp for the household's goddess.
object { Frieze(2*Side, 0.26, 0.8) translate <-Side, Ceiling - 0.55, Back - 0.01> }
difference {
  box { <-1.05, 1.45, Back - 0.05>, <-0.55, 1.95, Back + 0.02> }
  box { <-0.98, 1.52, Back - 0.3>, <-0.62, 1.9, Back + 0.01> }
  Whitewash(WashTint*0.9)
}
union {
  sphere { 0, 0.06 scale <0.8, 1.1, 0.7> translate y*0.07 }
  sphere { y*0.16, 0.045 }
  Clay(<0.7, 0.42, 0.22>)
  translate <-0.88, 1.52, Back - 0.1>
}
object { OilLamp() scale 1.3 translate <-0.7, 1.52, Back - 0.12> }
