// The hide on the rug room's floor, seen from above: a tawny pelt on red paving, lit by the evening through the
// room's window on the left. Spots = 1 shows its fifteen dark spots, 0 the hide without them, as it lies once the
// puzzle is solved. Key = 1 renders only the four key things, the prize laid on the hide.
#include "kit.inc"
#include "picturepuzzle.inc"

#ifndef (Spots) #declare Spots = 1; #end
#ifndef (Key) #declare Key = 0; #end

Ares()
light_source { BoardPoint(-400, -200, 1.4) rgb <1, 0.82, 0.62>*2 area_light x*0.3, y*0.3, 4, 4 adaptive 1 jitter }
light_source { BoardPoint(600, 500, 2) rgb <0.7, 0.55, 0.55>*0.45 shadowless }

#if (Key)
  #include "../items/models/four_key_things.inc"
  #include "../items/pocket.inc"
  Pocket(FourKeyThings, <-90, 0, 0>, 30)
#else
  BoardCamera()
  // The pelt and the paving under it are one painted plane, the fur lifted a little by its own nap.
  box {
    BoardPoint(-20, -20, 0), BoardPoint(500, 340, -0.002)
    texture {
      BoardPicture(#if (Spots) "hide-spots.png" #else "hide-plain.png" #end)
      normal { wrinkles 0.06 scale <0.003, 0.015, 0.01> }
      finish { diffuse 0.9 ambient 0 specular 0.05 roughness 0.1 }
    }
  }
#end
