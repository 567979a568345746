// The stair room, right of the central square's middle: a broad flight of red steps climbs the left half of the
// room to a landing and a bright doorway at its top, where the sunset fills the room above. On the right, Ares'
// vulture in bronze hunches on a tall pillar before a rack of spears; the walls are washed warm ochre.
#include "kit.inc"
#include "household.inc"
#include "fortress.inc"
#include "vulture.inc"

RoomCamera(1.6, 170, 300)
Ares()

#declare Back = 7;
#declare Left = -3.2;
#declare Right = 3.4;
#declare Ceiling = 5.2;
#declare Wash = <0.74, 0.5, 0.36>;
#declare Dado = <0.5, 0.08, 0.06>;

// The stairs under their touch area (x 0 to 250): from the front of the room to a landing at the back, 2.4 m up.
#declare StairRight = -0.2;
#declare Steps = 12;
#declare Rise = 0.2;
#declare Tread = 0.38;
#declare StairFoot = 1.6;
#declare Landing = StairFoot + Steps*Tread;

box { <Left, -0.1, -1>, <Right, 0, Back + 0.5> WeatheredStone(PavingTint*1.6) }
object { Paving(6.6, -0.5, Back, PavingTint*1.6) translate x*0.1 }
object { Stairs(StairRight - Left, Steps, Rise, Tread, StoneTint*1.25) translate <Left, 0, StairFoot> }
// The landing, and the stair's open side edged with a low parapet.
Block(<Left, 0, Landing>, <StairRight, Steps*Rise, Back>, StoneTint*1.2)
#for (I, 0, Steps - 1)
  Block(<StairRight, 0, StairFoot + I*Tread>, <StairRight + 0.22, (I + 1)*Rise + 0.5, StairFoot + (I + 1)*Tread + 0.02>, StoneTint*1.05)
#end

object {
  PlasterWall(Right - Left, Ceiling, Wash, Dado, union { Opening(0.3, 1.6, 2.3, Steps*Rise) })
  translate <Left, 0, Back>
}
object { PlasterWall(8.5, Ceiling, Wash*0.95, Dado, NoHoles) rotate -y*90 translate <Left, 0, -1.5> }
object { PlasterWall(8.5, Ceiling, Wash*0.95, Dado, NoHoles) rotate y*90 translate <Right, 0, Back + 0.4> }
object { BeamCeiling(Left, Right, -1.5, Back, Ceiling, 6) }
object { DoorFrame(1.6, 2.3, StoneTint*1.2) translate <Left + 0.3, Steps*Rise, Back - 0.02> }

// The room above, seen through its doorway: bright with the sunset through a window of its own.
#declare Above = Steps*Rise;
difference {
  box { <Left - 0.5, Above - 0.1, Back + 0.4>, <Left + 3, Above + 3.4, Back + 4> }
  box { <Left - 0.4, Above, Back + 0.3>, <Left + 2.9, Above + 3.3, Back + 3.9> }
  Plaster(<0.86, 0.62, 0.46>, Dado, 0.05, 0.6)
}
light_source { <Left + 1.1, Above + 2.4, Back + 2> rgb <1, 0.66, 0.38>*1.8 fade_distance 2 fade_power 2 }

// On the right: the vulture on its pillar, and a rack of spears on the wall behind.
#declare PillarAt = OnGround(385, 262);
object { Plinth(0.6, 0.6, 1.5, StoneTint*1.15) translate PillarAt }
object { PerchedVulture(1.05, BronzeTint*0.75) rotate y*-20 translate PillarAt + y*1.5 }
object { SpearRack(2.4, 7) translate <0.6, 0, Back - 0.02> }
object { RoundShield(0.42, CrimsonTint) rotate y*90 translate <Right - 0.05, 1.7, 4.4> }
object { Banner(0.9, 2.4, CrimsonTint, <0.75, 0.55, 0.2>) rotate y*90 translate <Right - 0.03, 4.3, 4.6> }

// Light: the sunset from the square through the door behind the eye, and a brazier at the foot of the stairs.
light_source { <1.5, 2.4, -1.6> rgb <1, 0.62, 0.36>*0.8 spotlight point_at <-0.5, 1, 5> radius 45 falloff 80 SoftShadow(1) }
object { Brazier(0.95, 1) translate OnGround(300, 262) }
object { Rubble(<Right - 0.5, 0, 1.6>, 0.4, 8, StoneTint) }
