// The room of the carved table, behind the hall of shields: the heavy oak table fills the middle, a key carved
// into its top, between two tall bronze lamps. The low sun comes in through three
// tall arrow slits in the back wall, whose beams lie across the floor; the walls are washed a pale cream over a
// crimson dado.
#include "kit.inc"
#include "household.inc"
#include "townhouse.inc"
#include "fortress.inc"
#declare CarvingPicture = "key-outline.png";
#declare CarvingAspect = 70/229;
#include "table.inc"

RoomCamera(2.2, 20, 330)
Ares()

#declare Back = 5.6;
#declare Left = -3.2;
#declare Right = 3.2;
#declare Ceiling = 4.2;
#declare Wash = <0.74, 0.6, 0.46>;
#declare Dado = <0.5, 0.08, 0.06>;

// The table under its touch area (x 60 to 420, y 50 to 230), its carving at the middle of the top.
#declare TableAt = OnLevel(240, 178, TableHeight);
#declare TableAt = <TableAt.x, 0, TableAt.z>;

box { <Left, -0.1, -2>, <Right, 0, Back + 0.5> WeatheredStone(PavingTint*1.6) }
object { Paving(6.2, -1.5, Back, PavingTint*1.6) }
object {
  PlasterWall(Right - Left, Ceiling, Wash, Dado,
    union { #for (I, -1, 1) Opening(I*1.7 - 0.15 - Left, 0.3, 2.2, 1.1) #end })
  translate <Left, 0, Back>
}
object { PlasterWall(8.5, Ceiling, Wash*0.95, Dado, NoHoles) rotate -y*90 translate <Left, 0, -2.5> }
object { PlasterWall(8, Ceiling, Wash*0.95, Dado, NoHoles) rotate y*90 translate <Right, 0, Back> }
object { BeamCeiling(Left, Right, -2.5, Back, Ceiling, 6) }
box { <Left, Ceiling - 0.55, Back - 0.012>, <Right, Ceiling - 0.35, Back> pigment { rgb 0.05 } }
box { <Left, Ceiling - 0.8, Back - 0.012>, <Right, Ceiling - 0.55, Back> pigment { rgb Dado*1.1 } finish { diffuse 0.8 } }
// The slits' stone frames, and the sunset sky through them.
#for (I, -1, 1)
  Block(<I*1.7 - 0.28, 1.0, Back - 0.1>, <I*1.7 + 0.28, 1.1, Back + 0.46>, StoneTint*1.3)
  Block(<I*1.7 - 0.28, 3.3, Back - 0.1>, <I*1.7 + 0.28, 3.42, Back + 0.46>, StoneTint*1.3)
#end
box { <Left, 0, Back + 3>, <Right, 8, Back + 3.1> pigment { gradient y color_map { [0 rgb <1, 0.6, 0.32>*1.6] [1 rgb <0.8, 0.4, 0.4>*1.2] } scale 8 } finish { emission 1 diffuse 0 } no_shadow }
// The low sun behind the back wall, shining in through the slits.
light_source { <-14, 4.6, Back + 26> rgb <1, 0.6, 0.32>*3 parallel point_at <0, 0, Back - 2> }

object { CarvedTable translate TableAt }
// Light from the hall of shields behind the eye, its braziers' glow.
light_source { <0.5, 2.8, -2.3> rgb <1, 0.66, 0.4>*0.7 spotlight point_at <0, 0.8, 3> radius 50 falloff 85 SoftShadow(1) }

// Tall bronze lamps burning at the table's far corners.
object { LampStand(1.5) translate TableAt + <-TableLength/2 - 0.3, 0, 0.5> }
object { LampStand(1.5) translate TableAt + <TableLength/2 + 0.3, 0, 0.5> }

// Crimson banners between the slits.
#for (I, -1, 1, 2) object { Banner(0.7, 2.2, CrimsonTint, <0.75, 0.55, 0.2>) translate <I*0.85, 3.5, Back - 0.04> } #end

// By the walls: a chest and a stand of spears on the left, a bench with a shield on the right.
object { RoundShield(0.45, CrimsonTint) rotate x*-10 rotate y*60 translate <Right - 0.3, 0, 4.2> }
object { Amphora(0.8, ClayTint) translate <Left + 0.5, 0, Back - 0.5> }
