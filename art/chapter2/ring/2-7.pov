// The small panel beside the portrait of Ares: a round picture of the god in a bronze rim, set in a wall of
// dressed red sandstone. Part = 0 renders the panel with the bed of the picture empty; 1 the picture whole in its
// rim; 2 the picture alone, as it lies under the pieces; 3 the centre disc; 4, 5 and 6 the piece numbered Piece
// of the inner, middle and outer ring, alone and turned back by its home slot's angle, as the game draws it.
#include "kit.inc"
#include "ring.inc"

#ifndef (Part) #declare Part = 0; #end
#ifndef (Piece) #declare Piece = 1; #end

Ares()
#switch (Part)
  #case (0) BoardCamera() #break
  #case (1) PieceCamera(240, 160, 0, 0, 300, 300, 0) #break
  #case (2) PieceCamera(240, 160, 0, 0, 280, 280, 0) #break
  #case (3) PieceCamera(240, 160, 0, 0, 80, 80, 0) #break
  #case (4) PieceCamera(240, 160, 38, -38, 76, 76, SlotAngle(1, Piece)) #break
  #case (5) PieceCamera(240, 160, 0, -59, 88, 118, SlotAngle(2, Piece)) #break
  #case (6) PieceCamera(240, 160, 0, -76, 76, 152, SlotAngle(3, Piece)) #break
#end

// The sunset through the hall's windows from the upper left, and the warm glow of a brazier from below right.
light_source { BoardPoint(-300, -300, 1.2) rgb <1, 0.86, 0.7>*1.6 area_light x*0.3, y*0.3, 4, 4 adaptive 1 jitter }
light_source { BoardPoint(700, 500, 1.5) rgb <1, 0.6, 0.35>*0.4 shadowless }

#switch (Part)
  #case (0)
    object { RingRim }
    object { RingBed }
    #include "ringwall.inc"
  #break
  #case (1) object { RingWhole } object { RingRim } #break
  #case (2) object { RingWhole } #break
  #case (3) object { RingCentre } #break
  #else RingWedge(Part - 3, Piece)
#end
