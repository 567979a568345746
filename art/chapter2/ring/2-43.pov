// The bathing room of the bath-house: a sunken pool of warm water across the middle, the back wall tiled crimson
// and black to the beams, and high on it, to the right, the round plaque of the hexagon picture. Solved = 0 hangs
// the picture with its tiles turned away, as a visit finds them; 1 shows it whole. Evening light falls from a
// high window on the left; lamps burn on the ledge by the pool.
#include "kit.inc"
#include "bathhouse.inc"
#include "hexagons.inc"

#ifndef (Solved) #declare Solved = 0; #end

RoomCamera(1.6, 70, 220)
Ares()

#declare Back = 3.4;
#declare Left = -3.2;
#declare Right = 3.4;
#declare Ceiling = 3.5;

// The pool, its marble rim level with the floor, under the detail box (x 80 to 420, y 120 to 260).
#declare PoolAt = OnGround(250, 212);
object { BathRoom(Left, Right, Back, Ceiling, Ceiling, Opening(0, 0, 0, -5), box { <-1.9, -1, -0.55>, <1.9, 1, 0.55> translate PoolAt }) }
object { Bath(3.8, 1.1, 0.7, <0.8, 0.7, 0.62>, <0.3, 0.55, 0.5>) translate PoolAt }
// Steps down into it on the near side, and a ledge with lamps along the back wall.
object { Block(<Left, 0, Back - 0.3>, <Right, 0.3, Back>, <0.8, 0.7, 0.62>) }
#for (I, 0, 3) object { OilLamp() translate <-2.3 + I*1.6, 0.3, Back - 0.15> } #end
#for (I, 0, 3) light_source { <-2.2 + I*1.6, 0.5, Back - 0.3> rgb <1, 0.7, 0.4>*0.2 fade_distance 1 fade_power 2 } #end

// The hexagon picture on the back wall, high on the right.
object { HexagonPicture((Solved = 0 ? true : false)) scale 1.35 translate At(355, 60, Back) - z*0.001 }

// Towels of crimson on a stool, an amphora of oil by the pool.
object { Stool(0.45) translate OnGround(440, 230) }
object { Amphora(0.7, ClayTint) translate OnGround(40, 200) }

// The window high on the left wall, the sunset through it, and a warm light to lift the room.
light_source { <Left - 6, 6, 1.5> rgb PaletteSun*0.9 area_light z*1, y*1, 4, 4 adaptive 1 jitter }
light_source { <0.5, 3, -1.5> rgb <1, 0.85, 0.7>*0.55 shadowless }
