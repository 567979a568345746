// The portrait wall of the west hall, close: the portrait of the war god in its frame of red stone, set in the
// wall of dressed red sandstone, and on its left the small panel with the round picture cut in rings. Unsolved
// (Solved = 0) the rings are turned out of true; Solved = 1 shows the picture whole, and Open = 1 the portrait
// swung aside on the passage to the storeroom.
#include "entry.inc"

#ifndef (Solved) #declare Solved = 0; #end
#ifndef (Open) #declare Open = 0; #end
#declare HallOpen = Open;
#declare RingPicture = "ares-roundel.png";
#if (Solved)
  #declare RingTurns = array[4] { 0, 0, 0, 0 };
#else
  #declare RingTurns = array[4] { 160, 90, -135, 120 };
#end

RoomCamera(1.6, 171, 225)
Ares()
#include "hall.inc"

// The hall moved so that the portrait's middle shows at (255, 145), 3 m before the eye.
#declare Move = <3.5, 0, 3 - (HallBack - 0.4)>;
object { Hall translate Move }
object { HallLights translate Move }
light_source { <-1, 2.6, 0.2> rgb <1, 0.8, 0.6>*0.35 SoftShadow(0.4) }
