// The gate's lock seen face on: the iron plate in its bronze frame on the gate's dark planks, the round hollow for
// the medallion and the five slots. Part chooses what is drawn: 0 the plate alone, 1 the five pegs side by side,
// 2 the iron bar, 3 the medallion in the hollow; the last three are sprites the lock lays over the plate.
#include "kit.inc"
#include "peglock.inc"

#ifndef (Part) #declare Part = 0; #end

Ares()
#switch (Part)
  #case (0) #declare Centre = <0, 0, 0>; #declare Wide = 480*U; #declare High = 320*U; #break
  #case (1) #declare Centre = <0, 0, 0>; #declare Wide = 480*U; #declare High = 528*U; #break
  #case (2) #declare Centre = <0, -1, 0>*U; #declare Wide = 280*U; #declare High = 40*U; #break
  #case (3) #declare Centre = HollowCentre; #declare Wide = 72*U; #declare High = 72*U; #break
#end
camera { orthographic location Centre - z*8 direction z right x*Wide up y*High }

// The low sun from the upper left, a warm fill from a brazier on the right, and the sky's glow.
light_source { <-6, 5, -8> rgb <1, 0.72, 0.48>*1.5 SoftShadow(1.5) }
light_source { <7, -1.5, -6> rgb <1, 0.55, 0.3>*0.5 shadowless }
light_source { <0, 2, -12> rgb <0.55, 0.45, 0.55>*0.45 shadowless }

#switch (Part)
  #case (0)
    object { LockPlate() }
    // The gate's planks behind the plate, bound in black iron.
    #for (I, -6, 5)
      superellipsoid { <0.1, 0.1> scale <39, 400, 20>*U translate <I*80 + 40, 0, 50>*U PaintedWood(<0.2, 0.11, 0.06>*(0.85 + 0.3*rand(Dice)), <0.16, 0.09, 0.05>) }
    #end
    #for (S, -1, 1, 2)
      box { <-300, S*125 - 18, 20>*U, <300, S*125 + 18, 30>*U Iron(0.5) }
      #for (I, -5, 5) sphere { <I*45, S*125, 20>*U, 6*U Iron(0.3) } #end
    #end
  #break
  #case (1) #for (N, 1, 5) object { LockPeg(N) translate x*PegX(N) } #end #break
  #case (2) object { LockBar() } #break
  #case (3) object { LockMedallion() } #break
#end
