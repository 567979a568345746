// The vault behind the library's books, close: the low bookcase's middle bay with its books taken away, and in the
// whitewashed wall behind it the round door of pale stone in its dark rim, a bronze ring of gold studs round its
// edge, twelve round sockets sunk in it for the signs (eight on the outer ring, four on the inner) and a small box
// lined in bronze low in its middle. Gem = 1 shows the orange gem on the box's red cushion.
#include "kit.inc"
#include "furnishings.inc"
#include "../items/models/orange_gem.inc"

#ifndef (Gem) #declare Gem = 0; #end

RoomCamera(1, 160, 300)
Athena()

#declare Face = 0.55;  // the door's face, from the eye
#declare Middle = At(240, 160, Face);
#macro OnDoor(X, Y) At(X, Y, Face) #end
#declare Radius = Span(134, Face);

// The wall, whitewashed, and the bays of shelves let into it either side of the door, with books and scrolls.
#declare Wall = Face + 0.03;
#declare Side = Span(150, Face);
difference {
  box { <-2, -1, Wall>, <2, 3, Wall + 0.2> }
  cylinder { Middle - z, Middle + z*2, Span(148, Face) }
  #for (S, -1, 1, 2) box { <S*(Side + 0.025), 0, Wall - 0.1>, <S*1.5, 2, Wall + 0.26> } #end
  Plaster(WashTint*0.95, WashTint*0.95, 0, 0)
}
box { <-1.5, 0, Wall + 0.25>, <1.5, 2, Wall + 0.3> WoodGrain(<0.3, 0.19, 0.1>, 0) }
difference {
  cylinder { Middle + z*0.0, Middle + z*0.4, Span(148, Face) }
  cylinder { Middle - z, Middle + z*2, Span(140, Face) }
  pigment { rgb 0.05 }
}
#for (S, -1, 1, 2)
  box { <0, 0, Wall - 0.004>, <0.025, 2, Wall + 0.26> WoodGrain(<0.4, 0.25, 0.12>, 0) translate x*(S < 0 ? -Side - 0.025 : Side) }
  #for (Y, 0.42, 1.6, 0.29)
    box { <S*(Side + 0.025), Y - 0.02, Wall - 0.004>, <S*1.5, Y, Wall + 0.26> WoodGrain(<0.4, 0.25, 0.12>, z*90) }
    #declare Dice = seed(Y*100 + S*7 + 50);
    object { BookRow(0.6, 0.24, 0.2) translate <(S < 0 ? -Side - 0.63 : Side + 0.03), Y, Wall + 0.03> }
  #end
#end

// The door.
#declare VaultDoor = union {
  difference {
    cylinder { <0, 0, 0>, <0, 0, 0.05>, Radius }
    // the grooves of the two rings
    torus { Span(64, Face), 0.0018 rotate x*90 }
    torus { Span(118, Face), 0.0018 rotate x*90 }
    // the twelve sockets
    #declare Places = array[12] { <275, 76>, <324, 125>, <324, 195>, <275, 244>, <205, 244>, <156, 195>, <156, 125>, <205, 76>,
                                  <211, 131>, <269, 131>, <269, 189>, <211, 189> }
    #for (N, 0, 11)
      #local P = OnDoor(Places[N].x, Places[N].y) - Middle;
      cylinder { P - z*0.01, P + z*0.006, Span((N < 8 ? 29 : 22), Face) }
    #end
    StoneTexture(StoneTint*0.98)
    Stains(0.5)
  }
  // the sockets' floors darker, worn by the signs turning in them
  #for (N, 0, 11)
    #local P = OnDoor(Places[N].x, Places[N].y) - Middle;
    cylinder { P + z*0.0055, P + z*0.0062, Span((N < 8 ? 29 : 22), Face) StoneTexture(StoneTint*0.6) }
  #end
  torus { Radius - 0.002, 0.006 rotate x*90 Bronze(BronzeTint) }
  torus { Span(126, Face), 0.004 rotate x*90 Bronze(GoldTint*0.8) }
  #for (I, 0, 23)
    sphere { <Span(126, Face)*cos(radians(I*15)), Span(126, Face)*sin(radians(I*15)), -0.004>, 0.0026 Bronze(GoldTint) }
  #end
  translate Middle
}
object { VaultDoor }

// The box: a bronze frame round a dark niche with a red cushion in it.
#declare BoxLow = OnDoor(204, 222);
#declare BoxHigh = OnDoor(276, 180);
union {
  difference {
    superellipsoid { <0.15, 0.15> scale <(BoxHigh.x - BoxLow.x)/2, (BoxHigh.y - BoxLow.y)/2, 0.016> translate <Middle.x, (BoxLow.y + BoxHigh.y)/2, Face + 0.004> }
    box { <BoxLow.x + 0.012, BoxLow.y + 0.012, Face - 0.03>, <BoxHigh.x - 0.012, BoxHigh.y - 0.012, Face + 0.01> }
    Bronze(GoldTint*0.75)
  }
  box { <BoxLow.x + 0.012, BoxLow.y + 0.012, Face - 0.004>, <BoxHigh.x - 0.012, BoxHigh.y - 0.012, Face - 0.002> pigment { rgb <0.16, 0.03, 0.02> } }
  sphere { 0, 1 scale <(BoxHigh.x - BoxLow.x)*0.34, (BoxHigh.y - BoxLow.y)*0.26, 0.01> translate <Middle.x, (BoxLow.y + BoxHigh.y)/2 - 0.002, Face - 0.004> Cloth(<0.55, 0.08, 0.06>) }
}
#if (Gem)
  object { OrangeGem scale 1.3 rotate x*-80 translate <Middle.x, (BoxLow.y + BoxHigh.y)/2 + 0.001, Face - 0.012> }
  light_source { <Middle.x + 0.02, BoxHigh.y, Face - 0.06> rgb <1, 0.7, 0.4>*0.12 fade_distance 0.05 fade_power 2 shadowless }
#end

// The library's light from the street door behind the eye, high and to the left, and the room's soft fill.
light_source { <-0.5, 1.9, -0.8> rgb <1, 0.94, 0.84>*1.25 SoftShadow(0.5) }
light_source { <0.6, 1.2, -1.5> rgb <0.75, 0.78, 0.86>*0.4 shadowless }
