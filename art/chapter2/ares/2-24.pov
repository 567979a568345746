// The guardroom before the chamber of the tan pot: walls washed a cool grey-blue over a dark crimson dado, a row of
// crested helmets on pegs over the arch and a rack of spears on the left. Through the arch, the middle of the picture,
// the chamber shows with the tan pot on its plinth under the crimson banner, lit by its brazier; the low sun falls in
// through the window on the left.
#include "kit.inc"
#include "townhouse.inc"
#include "potroom.inc"

RoomCamera(1.6, 150, 300)
Ares()
Sun()

#declare Back = 6;
#declare Left = -2.9;
#declare Right = 2.9;
#declare Ceiling = 4.9;
#declare Wash = <0.42, 0.52, 0.66>;
#declare Dado = <0.4, 0.05, 0.05>;
#declare Beams = <0.22, 0.13, 0.07>;

// The sky the window looks out on.
sky_sphere { pigment { gradient y color_map { [0 rgb PaletteSkyLow] [0.3 rgb PaletteSkyHigh] } } }

box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(<0.72, 0.62, 0.5>) }
object { Paving(7, -0.5, Back, <0.74, 0.62, 0.5>) }
object {
  PlasterWall(Right - Left, Ceiling, Wash, Dado,
    union { box { <-1.1, 0, -1>, <1.1, 2.2, 1> } cylinder { <0, 2.2, -1>, <0, 2.2, 1>, 1.1 } translate x*-Left })
  translate <Left, 0, Back>
}
object { Arch(2.2, 2.2, 0.5, StoneTint*1.1) translate <-1.1, 0, Back - 0.03> }
// The left wall with its window on the sunset; the right wall plain.
object {
  PlasterWall(7, Ceiling, Wash*0.94, Dado, union { Opening(1.6, 1.2, 1.5, 1.4) })
  rotate -y*90 translate <Left, 0, -1>
}
object { Window(1.2, 1.5, <0.3, 0.08, 0.05>, 0.9) rotate -y*90 translate <Left - 0.02, 1.4, 0.6> }
object { PlasterWall(7, Ceiling, Wash*0.9, Dado, NoHoles) rotate y*90 translate <Right, 0, Back> }
box { <Left, Ceiling, -1>, <Right, Ceiling + 0.2, Back + 0.5> BoardWood(Beams) }
#for (Z, 0, Back, 1.2) box { <Left, Ceiling - 0.3, Z>, <Right, Ceiling, Z + 0.26> BoardWood(Beams) } #end

// The chamber beyond the arch, placed so that its pot stands at the middle of the way in.
object { PotChamber() translate <0.32, 0, Back> }

// Over the arch, a row of bronze helmets on their pegs, their crests crimson.
object { HelmetPegs(4.6, 7, CrimsonTint) translate <-2.3, 3.95, Back - 0.02> }
// Torches either side of the arch.
object { Torch() translate <-1.75, 2.3, Back - 0.12> }
object { Torch() translate <1.75, 2.3, Back - 0.12> }

// Left: the rack of spears against the wall, a helmet on a peg beside it.
object { SpearStand(1.4, 6, 2.4) rotate -y*90 translate <Left + 0.15, 0, 4.9> }
object { CrestedHelm(0.3, CrimsonTint) rotate y*-70 translate <Left + 0.22, 1.7, 3.95> }
// Right: a bench along the wall with a shield leaning on it; a water jar.
object { StoneBench(1.6) rotate y*90 translate <Right - 0.3, 0, 4.6> }
object { HopliteShield(0.4, <0.5, 0.04, 0.04>, 5) rotate x*-15 rotate y*80 translate <Right - 0.5, 0.42, 3.7> }
object { Amphora(0.8, ClayTint) translate <Right - 0.4, 0, 4.9> }
object { Rubble(<-1.6, 0, 2.2>, 0.4, 6, StoneTint) }

// The low sun through the window, and the light of the day from behind the eye.
light_source { <Left - 6, 4.5, 1.4> rgb <1, 0.6, 0.32>*2.4 SoftShadow(0.8) }
light_source { <0.5, 2.8, -1.4> rgb <1, 0.85, 0.7>*0.9 spotlight point_at <0, 1, 4> radius 50 falloff 80 SoftShadow(1) }
