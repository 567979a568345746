// The shop on the market street: the counter across the front left with the rattling jar on it, a marble statue
// in the middle, shelves of goods on the right, a painting of a ship on the back wall. The jar is a picture of
// its own (Part = 1, the jar alone); Shards = 1 lays its shards on the counter, and Key = 1 the long key among
// them, as patches; Part = 2 is the key alone, seen from above, for the prize.
#include "kit.inc"
#include "townhouse.inc"

#ifndef (Part) #declare Part = 0; #end
#ifndef (Shards) #declare Shards = 0; #end
#ifndef (Key) #declare Key = 0; #end

#include "shop.inc"
#if (Part = 2)
  // The key alone, lying across the picture's diagonal.
  camera { orthographic location <0, 2, 0> look_at 0 right x*0.3 up z*0.3 }
  #declare Dice = seed(7);
  global_settings { assumed_gamma 1 }
  light_source { <-2, 4, 2> rgb 1.5 }
  light_source { <2, 3, -1> rgb <0.6, 0.65, 0.75> shadowless }
  object { LongKey translate x*-0.13 rotate x*90 rotate y*-45 }
#else
  RoomCamera(1.5, 130, 300)
  Athena()
  #if (Part = 1)
    // The jar alone, lit as in the shop.
    light_source { <0.5, 3.2, -1.2> rgb <1, 0.95, 0.85>*1.2 }
    light_source { <-1, 3, 2.5> rgb <1, 0.9, 0.75>*0.5 shadowless }
    object { RattlingJar(0.34) translate JarAt }
  #else
    object { ShopRoom(0, Shards, Key) }
  #end
#end
