// The painting room: a sitting room whose painting of Athena hangs on the back wall at the right, over a couch.
// Painting = 0 shows it broken in eight pieces, three of them fallen onto the couch and the floor; 1 restored;
// 2 the bare wall once it has been taken.
#include "kit.inc"
#include "townhouse.inc"

#ifndef (Painting) #declare Painting = 0; #end

RoomCamera(1.6, 150, 300)
Athena()

#include "paintingroom.inc"
// The painting lies under its area (x 310 to 430, y 20 to 140), the right couch under its box (x 350 to 480,
// y 165 to 250), the left couch under its own (x 0 to 150, y 160 to 270).
object { PaintingRoom(Painting) }
#if (Painting = 0)
  object { FallenPiece(1) rotate y*20 translate <1.7, 0.565, 3.95> }
  object { FallenPiece(4) rotate y*-35 translate <2.7, 0.565, 3.9> }
  object { FallenPiece(6) rotate y*60 translate <1.5, 0.006, 3.5> }
#end
