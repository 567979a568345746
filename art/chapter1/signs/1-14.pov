// The servants' wall, close: on the whitewashed wall at the left a wooden frame round a bare board, scored where
// each piece of the fresco goes; at the right a cloth of olive wool with blue bands, woven on the house's loom and
// hung from a rod, that the pieces lie on; below it the end of a bench.
#include "kit.inc"

RoomCamera(1.5, 160, 300)
Athena()

#declare Face = 1.2;
#macro OnWall(X, Y) At(X, Y, Face) #end

// The wall.
box { <-3, -1, Face>, <3, 4, Face + 0.3> Plaster(WashTint, WashTint, 0, 0) }

// The frame, and the board in it with its scoring.
#declare Low = OnWall(7, 301);
#declare High = OnWall(233, 23);
difference {
  box { OnWall(1, 309) - z*0.04, OnWall(239, 15) }
  box { Low - z*0.1, High + z*0.01 }
  WoodGrain(<0.4, 0.25, 0.12>, 0)
}
box { OnWall(1, 309) - z*0.044, OnWall(239, 305) - z*0.036 WoodGrain(<0.36, 0.22, 0.11>, z*90) }
box { OnWall(1, 19) - z*0.044, OnWall(239, 15) - z*0.036 WoodGrain(<0.36, 0.22, 0.11>, z*90) }
height_field {
  png "1-14scoring.png" smooth
  texture {
    pigment { gradient y color_map { [0 rgb <0.12, 0.07, 0.035>] [0.5 rgb <0.24, 0.15, 0.07>] [1 rgb <0.36, 0.24, 0.12>] } }
    normal { bozo 0.25 scale <0.05, 1, 0.004> turbulence 0.3 }
    finish { specular 0.06 roughness 0.06 }
  }
  rotate -x*90 scale <High.x - Low.x, High.y - Low.y, 0.004> translate Low - z*0.002
}

// The cloth on its rod: olive wool, a pair of blue bands near each end, a fringe below.
#declare CLow = OnWall(244, 280);
#declare CHigh = OnWall(470, 10);
#declare Wool = texture {
  pigment { gradient y color_map { [0 rgb <0.11, 0.13, 0.045>] [0.5 rgb <0.15, 0.17, 0.06>] [1 rgb <0.11, 0.13, 0.045>] } scale 0.012 }
  normal { average normal_map { [1 gradient y 0.4 scale 0.012] [1 wrinkles 0.3 scale 0.08] } }
  finish { diffuse 0.85 }
};
box { <CLow.x, CLow.y, Face - 0.02>, <CHigh.x, CHigh.y, Face - 0.012> texture { Wool } }
#declare Bands = array[4] { 22, 30, 262, 270 };
#for (Band, 0, 3)
  #local Y = Bands[Band];
  box { <CLow.x, OnWall(0, Y + 2).y, Face - 0.0205>, <CHigh.x, OnWall(0, Y - 2).y, Face - 0.012> Cloth(<0.08, 0.2, 0.45>) }
#end
cylinder { OnWall(238, 8) - z*0.03, OnWall(476, 8) - z*0.03, Span(4, Face) Wood(<0.42, 0.26, 0.12>) }
#for (End, 0, 1) sphere { OnWall((End ? 478 : 236), 8) - z*0.03, Span(5.5, Face) Wood(<0.36, 0.22, 0.1>) } #end
#declare Fringe = seed(14);
#for (X, 248, 468, 5)
  cylinder { OnWall(X, 279) - z*0.016, OnWall(X + 2*(rand(Fringe) - 0.5), 288 + 4*rand(Fringe)) - z*0.014, Span(1.1, Face) texture { Wool } }
#end

// The bench below the cloth.
box { OnWall(236, 320) - z*0.45, OnWall(480, 294) - z*0.0 WoodGrain(<0.42, 0.26, 0.12>, z*90) translate -y*0 }

// Morning light from the room's window at the left, and the room's fill.
light_source { <-2, 3, -0.5> rgb <1, 0.93, 0.8>*1.3 SoftShadow(0.6) }
light_source { <1, 2, -1.5> rgb <0.78, 0.82, 0.9>*0.45 shadowless }
