// The lock of the locked house's door, close: the threaded bolt across its bronze plate on the crimson door, and
// the three iron nuts on it. The eye looks straight at the door without perspective, so that a nut looks the same
// wherever it has been screwed to, and every picture of this lock is drawn with the one camera and the one light.
// Part = 0 the door with the bolt and no nuts; 1 to 3 the left, middle and right nut in its eight turns side by
// side; 4 the key lying in the nuts.
#include "kit.inc"
#include "lock.inc"

#ifndef (Part) #declare Part = 0; #end
#ifndef (Frame) #declare Frame = 1; #end
Ares()

// A design unit is a millimetre; the bolt's axis is screen row 165.
#macro LockCamera(X, Y, W, H)
  camera { orthographic location <X, Y, -2> direction z right x*W up y*H }
#end
#macro Screen(X, Y) <X*0.001, (165 - Y)*0.001, 0> #end

// The low sun from the upper left, a warm lamp from the right and a little sky.
light_source { <-2, 3.6, -2.4> rgb <1, 0.78, 0.56>*1.7 parallel point_at 0 }
light_source { <4, -0.5, -3> rgb <0.62, 0.42, 0.34>*0.7 parallel point_at 0 shadowless }
light_source { <0, 3, -4> rgb <0.35, 0.3, 0.36>*0.5 parallel point_at 0 shadowless }

// The door: upright planks painted crimson between black iron bands with studs, and the lock's plate.
#macro Door(Visible)
  union {
    #for (I, 0, 7)
      box { <-0.02 + I*0.07, -0.25, 0.006>, <0.048 + I*0.07, 0.25, 0.05>
        PaintedWood(<0.5, 0.08, 0.06>, <0.3, 0.18, 0.1>) }
    #end
    #for (Y, 0, 1)
      #local Band = (Y = 0 ? 0.135 : -0.135);
      box { <-0.05, Band - 0.018, -0.004>, <0.53, Band + 0.018, 0.01> texture { NutIron } }
      #for (X, 0.02, 0.47, 0.064) sphere { <X, Band, -0.004>, 0.007 texture { NutIron } } #end
    #end
    object { LockPlate(0.012, 0.468, 0.108) }
    #if (!Visible) no_image #end
  }
#end

#switch (Part)
  #case (0)
    LockCamera(0.24, 0.005, 0.48, 0.32)
    Door(true)
    object { LockBolt(0.0585, 0.4415) }
  #break
  #range (1, 3)
    // The eight turns of one nut in a row, each 84 units wide.
    LockCamera(0.336, 0, 0.672, 0.186)
    #declare Key = (2 - Part)*0.08;
    #for (F, 1, 8)
      object { LockNut(Key, (F - 1)*45) translate x*(0.042 + (F - 1)*0.084) }
    #end
    object { Door(false) translate x*0.1 }
  #break
  #case (4)
    LockCamera(0, -0.004, 0.229, 0.07)
    object { KeyFlat translate <0, -0.004, -NutFlat + KeySink - 0.0015> }
    object { Door(false) translate x*-0.24 }
  #break
#end
