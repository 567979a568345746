// The gear box on the hall's right door, close: the oak board framed in iron on the door's grey planks, its three
// empty pegs ringed in brass, and the gears of the train, each drawn alone so that it can turn: the main gear at
// the bottom right, the small gear at the top, the tan, purple and yellow gears and the crank handle. The eye looks
// straight at the board without perspective, with one light for every piece. Part = 0 the board alone; 1 main,
// 2 tan, 3 purple, 4 yellow, 5 small gear, 6 the crank; 7 the whole train in place.
#include "kit.inc"
#include "gears.inc"

#ifndef (Part) #declare Part = 0; #end
Ares()

#macro Flat(Centre, W, H)
  camera { orthographic location Centre - z*2 direction z right x*W up y*H }
#end

light_source { <-2, 3, -3.2> rgb <1, 0.8, 0.6>*1.5 parallel point_at 0 }
light_source { <3, 1, -3> rgb <0.6, 0.5, 0.45>*0.6 parallel point_at 0 shadowless }
light_source { <0, 0, -4> rgb <0.4, 0.36, 0.34>*0.5 parallel point_at 0 shadowless }

#macro Door(Visible)
  union {
    #for (I, 0, 7)
      box { <-0.32 + I*0.08, -0.3, 0.03>, <-0.242 + I*0.08, 0.3, 0.07> PaintedWood(<0.2, 0.2, 0.22>, <0.3, 0.2, 0.12>) }
    #end
    object { GearBoard(0.38, 0.316, 0) }
    #if (!Visible) no_image #end
  }
#end

#switch (Part)
  #case (0) Flat(<0, 0, 0>, 0.48, 0.32) object { Door(true) } #break
  #case (1) Flat(MainPeg, 0.112, 0.112) object { TrainGear(0) translate MainPeg - z*0.002 } object { Door(false) } #break
  #case (2) Flat(TanPeg, 0.066, 0.066) object { TrainGear(1) translate TanPeg - z*0.002 } object { Door(false) } #break
  #case (3) Flat(PurplePeg, 0.114, 0.114) object { TrainGear(2) translate PurplePeg - z*0.002 } object { Door(false) } #break
  #case (4) Flat(YellowPeg, 0.076, 0.076) object { TrainGear(3) translate YellowPeg - z*0.002 } object { Door(false) } #break
  #case (5) Flat(SmallPeg, 0.066, 0.066) object { TrainGear(4) translate SmallPeg - z*0.002 } object { Door(false) } #break
  #case (6) Flat(MainPeg + x*0.037, 0.074, 0.02) union { TrainCrank() translate MainPeg - z*0.016 } object { Door(false) } #break
  #case (7)
    Flat(<0, 0, 0>, 0.48, 0.32)
    object { Door(true) }
    object { TrainGear(0) translate MainPeg - z*0.002 }
    object { TrainGear(1) translate TanPeg - z*0.002 }
    object { TrainGear(2) translate PurplePeg - z*0.002 }
    object { TrainGear(3) translate YellowPeg - z*0.002 }
    object { TrainGear(4) translate SmallPeg - z*0.002 }
    union { TrainCrank() rotate z*-30 translate MainPeg - z*0.016 }
  #break
#end
