// The wall safe of the painting room, close up and straight on: the niche in the ochre wall, framed in iron, shut
// by the board of nine squares with its four knights. Each part of the puzzle is drawn from this one view, so
// that everything meets where the game lays it:
//   Part = 0  the niche, empty, or with the scroll lying in it (Rolled = 1)
//   Part = 1  the board, shutting the niche (Glow = N lights square N gold)
//   Part = 2  a knight alone, on a clear ground
//   Part = 3  the scroll alone, lifted out of the niche and towards the eye as the clock runs
#include "kit.inc"
#include "safe.inc"

#ifndef (Part) #declare Part = 0; #end
#ifndef (Rolled) #declare Rolled = 0; #end

// Square 1's centre shows at (160, 80) and square 8's at (240, 238): squares 79 units apart, 0.24 m.
CloseUpCamera(0, 0, 600)
#declare Depth = 0.24*600/79;
#declare BoardSize = 0.24*3/0.956;
#declare Centre = At(240, 160, Depth);
#declare Hole = 0.7;
#declare Wash = <0.8, 0.64, 0.46>;
Ares()

light_source { Centre + <-1.4, 1.6, -2.4> rgb <1, 0.86, 0.7>*0.9 SoftShadow(0.6) }
light_source { Centre + <1.6, -0.4, -2.6> rgb <1, 0.7, 0.5>*0.2 shadowless }

#if (Part = 0 | Part = 1)
  object {
    PlasterWall(5, 4, Wash, <0.08, 0.05, 0.04>, object { SafeHole(Hole) translate <2.5, 2, 0> })
    translate Centre + <-2.5, -2, 0>
  }
  object { SafeNiche(Hole, 0.42) translate Centre }
  // The niche's own light, so that its floor and the scroll read.
  light_source { Centre + <-0.1, 0.25, 0.05> rgb <1, 0.8, 0.6>*0.35 fade_distance 0.3 fade_power 2 shadowless }
  #if (Part = 0 & Rolled)
    object { ScrollInNiche(Hole) translate Centre + <0.03, -Hole/2, 0.2> }
  #end
  #if (Part = 1)
    object { KnightBoardPlate(BoardSize*1.02) translate Centre - z*0.05 }
  #end
#end

#if (Part = 2)
  object { KnightToken(0.24*0.9) translate At(160, 80, Depth) - z*0.07 }
#end

#if (Part = 3)
  // Lifted by a hand out of frame: up and towards the eye, turning a little.
  #declare Lift = clock;
  object {
    ScrollInNiche(Hole)
    rotate x*-Lift*25
    translate Centre + <0.03, -Hole/2, 0.2> + <0, Lift*0.32, -Lift*0.45>
  }
#end
