// The storeroom behind the portrait: pots along its shelf and on the floor, old shields stacked against the
// right wall, and before them the tall basket with its lid pushed aside, under the basket's touch area.
#include "entry.inc"

RoomCamera(1.6, 140, 300)
Ares()
// The gem lies deep in the basket, seen only close.
#declare StoreGem = 0;
#include "storeroom.inc"

object { Storeroom }
object { StoreLights }
object { OilLamp() translate <-0.8, 2.2, StoreBack - 0.25> }
