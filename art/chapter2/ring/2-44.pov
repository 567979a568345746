// The hexagon picture on the bathing room's wall, seen straight on: the plaque in its bronze rim on the wall of
// crimson and black tiles, lit by a lamp from the upper left. Tiles = 1 sets the seven tiles into it, whole; 0
// leaves the sockets empty. Tile = 0 to 6 renders that tile alone, turned back by its solving angle.
#include "kit.inc"
#include "hexagons.inc"
#include "bathwall.inc"

#ifndef (Tiles) #declare Tiles = 0; #end
#ifndef (Tile) #declare Tile = -1; #end

Ares()
#if (Tile >= 0)
  PieceCamera(HexX[Tile], HexY[Tile], 0, 0, 110, 110, HexAngle[Tile])
#else
  BoardCamera()
#end

light_source { BoardPoint(-300, -300, 1.2) rgb <1, 0.86, 0.7>*1.6 area_light x*0.3, y*0.3, 4, 4 adaptive 1 jitter }
light_source { BoardPoint(700, 400, 2) rgb <0.6, 0.55, 0.62>*0.35 shadowless }
global_settings { ambient_light rgb 1 }

#if (Tile >= 0)
  HexagonTile(Tile, 0)
#else
  #if (Tiles = 1) object { HexagonPicture(false) } #else object { HexPlaque } #end
  object { BathWall(3, 3) translate BoardPoint(240, 160, 0) }
#end
