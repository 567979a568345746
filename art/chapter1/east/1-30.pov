// The market street of the upper city. In the middle the shop's wide doorway under a striped awning, its
// counter, jar and statue showing within; on the left, beyond a tall painted column, the street runs down past
// more stalls; on the right an arched way leads off to a door in shade.
#include "kit.inc"
#include "townhouse.inc"

RoomCamera(1.6, 150, 300)
Athena()
Sky()
Sun()
Haze(300)

Ground(PavingTint)
object { Paving(18, 0, 30, PavingTint) }

// The shop's front at 6 m, its doorway under the shop's area (x 185 to 295, y 80 to 240).
#declare Front = 6;
object {
  union {
    PlasterWall(5, 4.6, WashTint*1.02, BandTint, union { Opening(1.9, 2.2, 2.8, 0) })
    Block(<1.7, 0, -0.12>, <1.9, 2.8, 0.5>, StoneTint*1.05)
    Block(<4.1, 0, -0.12>, <4.3, 2.8, 0.5>, StoneTint*1.05)
    Block(<1.6, 2.8, -0.14>, <4.2, 3.05, 0.5>, StoneTint*1.05)
    object { Frieze(5, 0.3, 0.9) translate <0, 4, -0.01> }
    object { TiledRoof(5.3, 5, RoofTint) translate <-0.15, 4.7, 0> }
    object { Awning(3, 1.3, 3.4, <0.85, 0.8, 0.7>, <0.7, 0.22, 0.12>) translate x*1.4 }
  }
  translate <-3, 0, Front>
}
#include "shop.inc"
// The shop within, trimmed to the house that holds it.
intersection { object { ShopRoom(1, 0, 0) translate <0.4, 0, Front + 1.55> } box { <-3, -1, Front + 0.05>, <1.95, 6, Front + 7> } }
// Goods set out before the shop.
object { GoodsBasket(0.45, <0.8, 0.45, 0.08>, 16) translate <-1.6, 0, Front - 0.5> }
object { GoodsBasket(0.4, <0.5, 0.6, 0.12>, 14) translate <-1.1, 0, Front - 0.7> }
object { Amphora(0.8, ClayTint) translate <1.5, 0, Front - 0.45> }
object { Amphora(0.65, ClayTint*0.9) translate <1.9, 0, Front - 0.35> }
object { Crate(0.6, 0.45, 0.45) rotate y*10 translate <1.3, 0, Front - 1.2> }
object { GoodsBasket(0.4, <0.55, 0.1, 0.1>, 14) translate <1.3, 0.45, Front - 1.2> }

// The left: the street going on past more stalls, beyond the shop's corner, under the left edge's box (x 30 to 85).
object {
  union {
    PlasterWall(3, 4.4, WashTint, BandTint, union { Opening(1, 0.8, 0.9, 1.4) })
    object { Window(0.8, 0.9, DoorTint*1.15, 0.8) translate <1, 1.4, 0> }
    object { TiledRoof(3.3, 5, RoofTint) translate <-0.15, 4.5, 0> }
  }
  translate <-8.3, 0, 3.2>
}
object { PlasterWall(14, 4.4, WashTint*0.96, BandTint, union { Opening(4, 1.1, 2.1, 0) Opening(9, 1.1, 2.1, 0) }) rotate -y*90 translate <-5.4, 0, 6> }
object { PlasterWall(14, 4.2, WashTint, BandTint, NoHoles) rotate y*90 translate <-3.45, 0, Front + 14> }
// Stalls down the street, facing the eye, their awnings bright in the sun.
object { MarketStall(1.5, <0.85, 0.8, 0.7>, <0.2, 0.35, 0.62>) translate <-4.45, 0, 8.2> }
object { MarketStall(1.6, <0.85, 0.8, 0.7>, <0.65, 0.2, 0.12>) translate <-4.6, 0, 12.5> }
object { MarketStall(1.6, <0.8, 0.7, 0.5>, <0.25, 0.45, 0.3>) translate <-4.6, 0, 16.5> }
object { Washing(<-5.3, 3.6, 9>, <-2.7, 3.5, 12>, 0.3, array[3] { <0.85, 0.82, 0.74>, <0.7, 0.3, 0.2>, <0.2, 0.35, 0.6> }) }
object { Cypress(7) translate <-4, 0, 24> }
object { Vine(1.6, 3.8, LeafTint*1.2) rotate -y*90 translate <-5.4, 0, 6.6> }
object { Amphora(0.8, ClayTint) translate <-4.9, 0, 7.2> }

// The tall column left of the middle, under the pillar's box (x 115 to 170), 4 m off: painted bands on its shaft
// and a bowl of flowers on its capital.
#declare Pillar = OnGround(142, 270);
object { Column(3.1, StoneTint*1.15) translate Pillar }
object { Block(<-0.45, 0, -0.45>, <0.45, 0.3, 0.45>, StoneTint) translate Pillar }
#for (Band, 0, 1) torus { 0.255 - Band*0.02, 0.025 translate y*(0.9 + Band*1.4) pigment { rgb BandTint } translate Pillar } #end
union {
  object { Pot(0.3, ClayTint, 0.4) scale <1.6, 1, 1.6> }
  object { Crown(y*0.38, 0.32, 220, <0.3, 0.45, 0.18>) }
  #for (Flower, 0, 14) sphere { vrotate(<0.28*rand(Dice), 0.42 + 0.15*rand(Dice), 0>, y*360*rand(Dice)), 0.035 pigment { rgb <0.9, 0.3 + 0.5*rand(Dice), 0.3> } } #end
  translate Pillar + y*3.1
}

// The right: the next house, and an arched way through it under the right side's area (x 340 to 480), leading to
// a door in shade at the end of a short passage.
object {
  union {
    PlasterWall(6, 4.8, WashTint*1.03, BandTint, union { Opening(0.4, 2.2, 2.4, 0) })
    object { Arch(2.2, 2.4, 0.5, StoneTint*1.05) translate <0.4, 0, -0.05> }
    object { Frieze(6, 0.3, 0.9) translate <0, 4.2, -0.01> }
    object { TiledRoof(6.3, 5, RoofTint) translate <-0.15, 4.9, 0> }
    object { Vine(1.2, 3.6, LeafTint*1.2) translate <3.4, 0, 0> }
  }
  translate <2, 0, Front>
}
// The passage beyond the arch, turned along the eye's line so that its door shows at its end.
object {
  union {
    difference { box { <-1.2, -0.05, 0>, <1.2, 3.6, 6> } box { <-1.1, 0, -0.1>, <1.1, 3.5, 5.9> } Whitewash(WashTint*0.85) }
    box { <-1.1, 0, 0>, <1.1, 0.01, 5.9> WeatheredStone(PavingTint*0.75) }
    object { Door(1.1, 2.15, DoorTint*1.1, 0) translate <-0.55, 0, 5.85> }
    object { Torch() translate <0.85, 2.1, 5.6> }
    object { Amphora(0.6, ClayTint) translate <-0.8, 0, 4.8> }
    light_source { <0, 3, 3> rgb <1, 0.92, 0.8>*0.7 fade_distance 2.5 fade_power 2 }
  }
  rotate y*30 translate <3.5, 0, Front + 0.45>
}
object { PottedPlant(1, LeafTint*1.4) translate <4.75, 0, Front - 0.4> }
object { Sack(0.6, SackTint) translate <5.4, 0, Front - 0.5> }

object { Grass(<-2.6, 0, Front - 0.1>, <5, 0, Front - 0.1>, 40, LeafTint*1.3) }
object { Rubble(<0.8, 0, 3>, 0.5, 10, StoneTint) }
