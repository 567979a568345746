// The room at the top of the stairs: a high room with a broad arched window on the sunset, over the battlements
// of the city and the mountain of the gods. Stones have fallen from the crumbling parapet, and a big grey rock lies
// on the pale floor. RockThere = 1 shows the rock; 0 the floor without it, for the patch that shows it
// taken.
#include "kit.inc"
#include "household.inc"
#include "fortress.inc"
#include "../../items/models/rock.inc"

#ifndef (RockThere) #declare RockThere = 1; #end

RoomCamera(1.6, 130, 300)
Ares()
Sky()
Sun()

#declare Back = 7.5;
#declare Left = -3.6;
#declare Right = 3.6;
#declare Ceiling = 4.8;
#declare Wash = <0.78, 0.56, 0.42>;
#declare Dado = <0.5, 0.08, 0.06>;

// Far off through the window: the mountain, the city of the gods and, below, the battlements of Ares' city.
object { Mountain(420, 170, 0.74) translate <60, -30, 470> }
object { DistantCity(40, 20, 5) translate <10, 10, 190> }
plane { y, -12 pigment { rgb <0.36, 0.2, 0.16> } }
#for (I, -3, 3)
  object { FortWall(8, 4, StoneTint*0.9, NoHoles) translate <I*8.2 - 4, -12, 60 + 6*abs(I)> }
#end
fog { fog_type 2 distance 400 fog_offset 0 fog_alt 40 rgb PaletteHaze }

// The floor, pale stone, and the walls.
box { <Left, -0.1, -1>, <Right, 0, Back + 0.5> WeatheredStone(PavingTint*1.7) }
object { Paving(7.2, -0.5, Back, PavingTint*1.7) }
#declare WindowLeft = -2.2;
#declare WindowWidth = 3.4;
object {
  PlasterWall(Right - Left, Ceiling, Wash, Dado, union { Opening(WindowLeft - Left, WindowWidth, 2.1, 0.95) cylinder { <WindowLeft - Left + WindowWidth/2, 3.05, -1>, <WindowLeft - Left + WindowWidth/2, 3.05, 1>, WindowWidth/2 } })
  translate <Left, 0, Back>
}
object { PlasterWall(9, Ceiling, Wash*0.95, Dado, NoHoles) rotate -y*90 translate <Left, 0, -1.5> }
object { PlasterWall(9, Ceiling, Wash*0.95, Dado, NoHoles) rotate y*90 translate <Right, 0, Back + 0.4> }
object { BeamCeiling(Left, Right, -1.5, Back, Ceiling, 6) }
// The window's sill and its iron grille of three bars, and a crimson curtain tied back on its left.
Block(<WindowLeft - 0.1, 0.85, Back - 0.15>, <WindowLeft + WindowWidth + 0.1, 0.95, Back + 0.5>, StoneTint*1.3)
#for (I, 1, 3) cylinder { <WindowLeft + I*WindowWidth/4, 0.95, Back + 0.25>, <WindowLeft + I*WindowWidth/4, 4.7, Back + 0.25>, 0.025 Iron(0.5) } #end
object { Banner(0.8, 3.2, CrimsonTint, <0.75, 0.55, 0.2>) translate <WindowLeft - 0.55, 4.2, Back - 0.05> }

// Right of the window the wall has crumbled: its stones lie heaped below, broken from the parapet outside.
object { Rubble(<2.6, 0, Back - 0.6>, 0.9, 24, StoneTint*1.2) }
object { Rubble(<3.1, 0, Back - 0.3>, 0.4, 10, StoneTint*1.3) scale <1, 1.6, 1> }
object { Rubble(<2.4, 0, Back - 1.3>, 0.4, 6, <0.44, 0.42, 0.4>*1.3) }

// Light: the sunset, low through the window, and its glow from behind the eye off the stair's walls.
light_source { <-2, 2.2, -1.5> rgb <1, 0.64, 0.4>*0.5 shadowless }
object { Brazier(0.9, 1) translate <Left + 0.8, 0, 4.6> }
object { RoundShield(0.45, IronTint) rotate y*-90 translate <Left + 0.05, 1.5, 2.5> }

// The rock on the floor, under its touch area (x 215 to 291, y 205 to 275).
#if (RockThere)
  // The blob's bounds are loose: it is set down by where its underside truly lies.
  #declare Big = object { Rock scale 6 rotate y*30 };
  #declare Under = trace(Big, <0, -5, 0>, y);
  object { Big translate OnGround(253, 250) - y*(Under.y - 0.01) }
#end
