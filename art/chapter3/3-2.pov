// The street of the locked door: a smith's house of basalt faces the eye, its tall iron-bound door under a lamp,
// a bronze panel of nine tiles set in the door (the lever picture that locks it). Open = 1 shows the door swung in
// on the grinding-wheel room, lit by its hearth.
#include "forge.inc"
#ifndef (Open) #declare Open = 0; #end

RoomCamera(1.6, 150, 400)
Hephaestus()
Sky()
Sun()
Haze(200)

#declare Wall = 5.8;         // depth of the house front
#declare DoorLeft = -0.72;
#declare DoorWidth = 1.72;
#declare DoorHeight = 2.45;

Ground(PavingTint)
object { Paving(14, 0.5, Wall, PavingTint) }

// The house front, its door, its window and its signs.
object {
  union {
    BasaltWall(13, 3.3, union { Opening(6 + DoorLeft, DoorWidth, DoorHeight, 0) Opening(8.3, 1.3, 1.1, 1.0) Opening(1.6, 1.0, 0.9, 1.4) })
    object { ForgeWindow(1.3, 1.1, 1.1) translate <8.3, 1.0, 0> }
    object { ForgeWindow(1.0, 0.9, 0.6) translate <1.6, 1.4, 0> }
    object { SmithSign(0.62) translate <6 + DoorLeft - 0.75, 2.3, -0.06> }
    object { Chimney(1.4, 0.9) translate <10.5, 3.3, 1> }
    object { Chimney(1.0, 0.6) translate <2.5, 3.3, 1.2> }
    box { <-0.1, 3.3, -0.25>, <13.1, 3.45, 0.5> WeatheredStone(StoneTint*1.2) }
  }
  translate <-6, 0, Wall>
}

// The door: planks bound in iron, the bronze panel of nine tiles at the height of a hand.
#declare PanelSize = 0.66;
object {
  union {
    object { Door(DoorWidth, DoorHeight, <0.26, 0.15, 0.08>, Open) }
    #if (Open = 0)
      union {
        box { <-0.04, -0.04, 0>, <PanelSize + 0.04, PanelSize + 0.04, 0.03> }
        #for (Row, 0, 2) #for (Col, 0, 2)
          superellipsoid { <0.2, 0.2> scale <PanelSize/6.6, PanelSize/6.6, 0.02> translate <(Col + 0.5)*PanelSize/3, (Row + 0.5)*PanelSize/3, -0.02> Bronze(BronzeTint*(0.9 + 0.25*rand(Dice))) }
        #end #end
        Bronze(BronzeTint*0.7)
        translate <(DoorWidth - PanelSize)/2, 1.05, -0.1>
      }
    #end
  }
  translate <DoorLeft, 0, Wall>
}
// Over the roofs: the quarter's taller forges against the red-lit evening.
object { BasaltWall(9, 6.5, Opening(3, 1.2, 1.0, 4.2)) translate <-8, 0, 14> }
object { ForgeWindow(1.2, 1.0, 1.3) translate <-5, 4.2, 14> }
object { BasaltWall(7, 5.2, NoHoles) translate <3, 0, 16> }
object { Chimney(2.5, 1.2) translate <6, 5.2, 16.5> }

// Beyond the door, the grinding-wheel room: its far wall warm with the hearth, the wheel's dark disc.
difference {
  box { <DoorLeft - 1.2, -0.1, Wall + 0.4>, <DoorLeft + DoorWidth + 1.2, 3.1, Wall + 4.1> }
  box { <DoorLeft - 1, 0, Wall + 0.45>, <DoorLeft + DoorWidth + 1, 3, Wall + 3.9> }
  texture { pigment { rgb <0.5, 0.3, 0.2> } }
}
box { <DoorLeft - 1, 0, Wall + 3.9>, <DoorLeft + DoorWidth + 1, 3, Wall + 4> texture { pigment { rgb <0.9, 0.5, 0.25> } finish { emission 0.35 diffuse 0.6 } } }
object { Cog(0.55, 16, 0.15) translate <0.4, 0.95, Wall + 2.4> }
box { <0.3, 0, Wall + 2.3>, <0.5, 0.95, Wall + 2.7> OldWood(<0.2, 0.12, 0.07>) }
light_source { <0.2, 1.6, Wall + 2> rgb <1, 0.6, 0.3>*0.9 fade_distance 2 fade_power 2 }

// The lamp over the door, and the light it throws on the step.
object { OilLamp() translate <DoorLeft + DoorWidth + 0.45, DoorHeight + 0.25, Wall - 0.35> }
light_source { <DoorLeft + DoorWidth + 0.45, DoorHeight + 0.35, Wall - 0.6> rgb <1, 0.65, 0.3>*0.9 fade_distance 2.4 fade_power 2 }

// Along the house: a smith's bench with tongs and a half-made blade; an anvil; a water trough steaming.
object { Table(1.4, 0.6, 0.8) translate <-3.6, 0, Wall - 0.6> }
object { Anvil(1.0) translate <2.6, 0, Wall - 1.0> }
box { <-2.2, 0, Wall - 0.9>, <-1.2, 0.55, Wall - 0.3> WeatheredStone(StoneTint*1.3) }
box { <-2.12, 0.4, Wall - 0.82>, <-1.28, 0.52, Wall - 0.38> WaterMaterial(<0.2, 0.25, 0.25>) }
object { Cog(0.45, 12, 0.08) rotate y*-15 translate <3.9, 0, Wall - 0.5> }
object { Rubble(<-1.5, 0, 3.5>, 0.5, 8, StoneTint) }
