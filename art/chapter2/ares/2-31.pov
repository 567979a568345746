// The room of clay pots before the chest room: rose plaster over a black dado, racks of amphorae and tall storage
// jars crowding the left and the middle, a great cracked jar by the wall. On the right the door of dark wood stands
// open in its stone frame on the chest room, where the great chest shows before the painted frieze.
#include "kit.inc"
#include "chestroom.inc"

RoomCamera(1.6, 150, 300)
Ares()

#declare Back = 5;
#declare Left = -3;
#declare Right = 3.2;
#declare Ceiling = 4;
#declare Rose = <0.86, 0.62, 0.52>;
#declare Black = <0.05, 0.04, 0.04>;

sky_sphere { pigment { gradient y color_map { [0 rgb PaletteSkyLow] [0.3 rgb PaletteSkyHigh] } } }
box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(<0.72, 0.62, 0.5>) }
object { Paving(6.2, -1, Back, <0.74, 0.62, 0.5>) translate x*0.1 }
object { PlasterWall(Right - Left, Ceiling, Rose, Black, union { Opening(4.1, 1.5, 2.9, 0) }) translate <Left, 0, Back> }
object { Door(1.5, 2.9, <0.16, 0.08, 0.05>, 0.78) translate <1.1, 0, Back - 0.02> }
object { PlasterWall(7, Ceiling, Rose*0.95, Black, union { Opening(2.2, 1.2, 1.4, 1.6) }) rotate -y*90 translate <Left, 0, -2> }
object { Window(1.2, 1.4, <0.16, 0.08, 0.05>, 0.9) rotate -y*90 translate <Left - 0.02, 1.6, 0.2> }
object { PlasterWall(7, Ceiling, Rose*0.9, Black, NoHoles) rotate y*90 translate <Right, 0, Back> }
box { <Left, Ceiling, -2>, <Right, Ceiling + 0.2, Back + 0.5> OldWood(<0.22, 0.13, 0.07>) }
#for (Z, -1, Back, 1.1) box { <Left, Ceiling - 0.28, Z>, <Right, Ceiling, Z + 0.24> OldWood(<0.22, 0.13, 0.07>) } #end

// The chest room beyond the door, its chest at the middle of the doorway, cut off where this room's wall stands.
object { ChestRoom() translate <3.23, 0, Back + 0.45> clipped_by { plane { -z, -(Back + 0.3) } } }

// The pots: a rack of amphorae on two shelves against the back wall on the left, storage jars before it, a great
// cracked jar in the corner, and pots all over the floor.
object { Shelves(2.6, 0.45, 0.9, 1.8, 3) translate <-2.9, 0, Back - 0.5> }
#for (I, 0, 5) object { Amphora(0.5, ClayTint*(0.9 + 0.2*rand(Dice))) translate <-2.7 + I*0.44, 0.92, Back - 0.3> } #end
#for (I, 0, 4) object { Amphora(0.46, ClayTint*(0.9 + 0.2*rand(Dice))) translate <-2.6 + I*0.5, 1.82, Back - 0.3> } #end
#for (I, 0, 6) object { Amphora(0.7, ClayTint*(0.85 + 0.25*rand(Dice))) rotate z*(I = 3 ? 70 : 0) translate <-2.6 + I*0.42, (I = 3 ? 0.15 : 0), Back - 0.95> } #end
object { StorageJar(1.7, ClayTint*1.05) translate <-2.4, 0, 2.9> }
object { StorageJar(1.2, ClayTint*0.95) translate <-1.6, 0, 3.1> }
object { StorageJar(1.0, ClayTint*1.1) translate <-0.75, 0, 3.6> }
object { StorageJar(0.8, ClayTint) translate <-0.1, 0, 3.9> }
object { Pot(0.4, ClayTint, 0.3) translate <0.4, 0, 3.3> }
object { Pot(0.3, ClayTint*1.1, 0.3) translate <-0.3, 0, 2.5> }
object { Pot(0.35, <0.1, 0.08, 0.06>, 0.6) translate <2.6, 0, 4.4> }
object { Amphora(0.8, ClayTint) translate <2.7, 0, 3.3> }
object { Rubble(<-0.8, 0, 2.4>, 0.5, 10, ClayTint) }
object { Basket(0.5, 0.3, WickerTint) translate <0.6, 0, 2.2> }

// The low sun through the window, and the light of the court behind the eye.
light_source { <Left - 6, 4.6, 0.6> rgb <1, 0.6, 0.32>*2.2 SoftShadow(0.8) }
light_source { <0.5, 2.8, -1.4> rgb <1, 0.86, 0.72>*0.85 spotlight point_at <0, 1, 4> radius 50 falloff 80 SoftShadow(1) }
