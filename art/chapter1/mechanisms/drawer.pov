// The gem panel in the study's drawer, on one sheet. Part = 0 the drawer seen from above: its wooden box, a bronze
// frame holding the eight picture tiles in two rows of four over a hollow lined in red cloth, where the key lies;
// from its own bronze eye on the frame beside each tile a chain runs out to the sockets of its gems, the top row's
// rising to the left, the bottom row's falling to the right; at the left the blue button in its bronze bezel.
// Part = 1 the picture the tiles are cut from: an olive grove under the mountain in the morning, the sun and the
// birds in the sky, the crowns of the trees, the snowy peak, and below the trunks, a white house, an owl on its
// post and a jar on the grass, so that every tile has sky, a crown, a trunk or the ground to tell which way is up.
// Part = 2 the gems, each a cut stone of its own colour and outline: light a pale round brilliant, medium an
// amber lozenge, dark a deep violet hexagon; the blue glow of a gem and the lit button.
#include "kit.inc"
#include "boards.inc"
#include "townhouse.inc"
#include "sanctuary.inc"
#include "../items/models/parts.inc"

#ifndef (Part) #declare Part = 0; #end
Athena()

// Where the game draws them: tiles 1 to 4 over 5 to 8, and each tile's gems along its chain.
#macro TileCentre(T) <185 + 50*mod(T - 1, 4), (4 >= T ? 115 : 165)> #end
#macro GemCentre(T, G) (TileCentre(T) + (4 >= T ? <-25*G, -45 - 40*G> : <25*G, 45 + 40*G>)) #end
#declare ChainLength = array[9] { 0, 2, 2, 2, 1, 1, 2, 3, 3 };

#switch (Part)
#case (0)
  BoardCamera(1.2, 160, 300, 960, 640)
  ScreenOnly()
  #declare Floor = 0.5;
  #declare Rim = 0.46;
  #macro OnFloor(X, Y) At(X, Y, Floor) #end
  // The drawer: its bottom of boards and its four sides, up to the rim the eye looks over.
  #declare Half = At(480, 0, Rim) - At(240, 160, Rim);
  #declare Mid = At(240, 160, Floor);
  box { <-1, -1, Floor>, <1, 3, Floor + 0.02> WoodGrain(<0.36, 0.22, 0.11>, z*90) translate x*0 }
  #for (S, -1, 1, 2)
    box { <Mid.x + S*Half.x, Mid.y - 1, Rim - 0.02>, <Mid.x + S*(Half.x + 0.2), Mid.y + 1, Floor + 0.01> WoodGrain(<0.42, 0.26, 0.13>, z*90) }
    box { <Mid.x - 1, Mid.y + S*Half.y, Rim - 0.02>, <Mid.x + 1, Mid.y + S*(Half.y + 0.2), Floor + 0.01> WoodGrain(<0.42, 0.26, 0.13>, 0) }
  #end
  // The frame of the panel round the tiles, and the hollow under them lined in red cloth.
  #declare Low = OnFloor(156, 194);
  #declare High = OnFloor(364, 86);
  difference {
    box { <Low.x, Low.y, Floor - 0.012>, <High.x, High.y, Floor> }
    box { Low + <Span(4, Floor), Span(4, Floor), -0.1>, High - <Span(4, Floor), Span(4, Floor), -0.1> }
    Bronze(GoldTint*0.7)
  }
  box { Low + <Span(4, Floor), Span(4, Floor), -0.002>, High - <Span(4, Floor), Span(4, Floor), 0> Cloth(<0.45, 0.05, 0.06>) }
  // bars of the frame between the tiles
  #for (C, 1, 3) box { OnFloor(160 + 50*C - 1.2, 190) - z*0.008, OnFloor(160 + 50*C + 1.2, 90) Bronze(GoldTint*0.7) } #end
  box { OnFloor(160, 141.2) - z*0.008, OnFloor(360, 138.8) Bronze(GoldTint*0.7) }
  // Each tile's eye on the frame, its chain of links out to its sockets, and the sockets.
  #declare LinkLength = Span(11, Floor);
  #macro Chain(From, To)
    #local D = To - From;
    #local N = max(1, floor(vlength(D)/(LinkLength*0.75) + 0.5));
    #local Turn = degrees(atan2(D.y, D.x));
    #for (L, 0, N - 1)
      torus { LinkLength*0.3, LinkLength*0.13 scale <1.5, 1, 0.9> rotate x*(mod(L, 2) ? 0 : 90) rotate z*Turn
        translate From + D*(L + 0.5)/N - z*0.006 Bronze(GoldTint*0.8) }
    #end
  #end
  #for (T, 1, 8)
    #local C = TileCentre(T);
    #local Eye = OnFloor(C.x, C.y + (4 >= T ? -26.5 : 26.5));
    torus { Span(3.2, Floor), Span(1.3, Floor) rotate x*90 translate Eye - z*0.014 Bronze(GoldTint) }
    #local Last = Eye;
    #for (G, 0, ChainLength[T] - 1)
      #local P = GemCentre(T, G);
      #local Socket = OnFloor(P.x, P.y);
      // the chain runs from rim to rim
      #local Dir = vnormalize(Socket - Last);
      Chain(Last + Dir*(G = 0 ? Span(2, Floor) : Span(13, Floor)), Socket - Dir*Span(13, Floor))
      difference {
        cylinder { Socket - z*0.01, Socket, Span(14.5, Floor) }
        cylinder { Socket - z*0.02, Socket + z*0.01, Span(12, Floor) }
        Bronze(GoldTint*0.8)
      }
      cylinder { Socket - z*0.004, Socket, Span(13, Floor) pigment { rgb <0.05, 0.035, 0.02> } }
      #local Last = Socket;
    #end
  #end
  // The blue button, unlit, in its bezel.
  #declare Button = OnFloor(100, 140);
  difference {
    cylinder { Button - z*0.016, Button, Span(32, Floor) }
    cylinder { Button - z*0.03, Button + z*0.01, Span(25, Floor) }
    Bronze(GoldTint*0.75)
  }
  sphere { 0, 1 scale <Span(25, Floor), Span(25, Floor), 0.01> translate Button - z*0.004
    texture { pigment { rgb <0.03, 0.1, 0.32> } finish { specular 0.9 roughness 0.004 reflection 0.12 } } }
  // A scroll and a stylus left in the drawer.
  object { Scroll(0.16, 0.012) rotate z*80 translate OnFloor(418, 70) - z*0.012 }
  cylinder { OnFloor(404, 284) - z*0.004, OnFloor(456, 254) - z*0.004, 0.0025 Wood(<0.5, 0.33, 0.15>) }
  // The study's window light from the upper left, and the room's fill.
  light_source { <-0.5, 1.9, -0.7> rgb <1, 0.93, 0.82>*1.3 SoftShadow(0.4) }
  light_source { <0.6, 1.3, -1.5> rgb <0.78, 0.82, 0.9>*0.4 shadowless }
#break

#case (1)
  // The picture lies at the sheet's (480, 0), 200 by 100: the screen positions 140 to 340 and 110 to 210.
  WindowCamera(1.7, 170, 160, 960, 640, 340, -110)
  WindowOnly(140, 110, 340, 210)
  Sky()
  Sun()
  light_source { <-30, 40, -60> rgb <0.7, 0.75, 0.85>*0.4 shadowless }
  plane { y, 0 texture { pigment { granite scale 2 color_map { [0 rgb <0.3, 0.36, 0.12>] [0.6 rgb <0.42, 0.44, 0.16>] [1 rgb <0.55, 0.46, 0.24>] } } normal { bumps 0.4 scale 0.2 } } }
  // the sun, high at the left, and birds
  sphere { At(262, 124, 400), 16 texture { pigment { rgb <1, 0.95, 0.7> } finish { emission 1.6 diffuse 0 } } no_shadow }
  #for (I, 0, 2)
    #local B = At(296 + 14*I, 118 + 4*mod(I, 2), 60);
    union {
      cylinder { <-0.5, 0, 0>, <0, -0.18, 0>, 0.06 } cylinder { <0, -0.18, 0>, <0.5, 0, 0>, 0.06 }
      pigment { rgb 0.06 } translate B no_shadow
    }
  #end
  // the mountain, snowy, at the right
  object { Mountain(220, 75, 0.5) translate At(322, 171, 300) - y*At(322, 171, 300).y }
  // the grove: two olive trees, their crowns in the sky, their trunks on the ground
  // (solid crowns, so that they read on a tile fifty units across)
  #macro GroveTree(Height, Seed)
    #local R = seed(Seed);
    union {
      cone { 0, Height*0.06, y*Height*0.5, Height*0.035 rotate z*6 Bark(<0.36, 0.28, 0.2>) }
      cylinder { y*Height*0.42, <-Height*0.16, Height*0.62, 0>, Height*0.022 Bark(<0.36, 0.28, 0.2>) }
      cylinder { y*Height*0.4, <Height*0.18, Height*0.6, 0>, Height*0.022 Bark(<0.36, 0.28, 0.2>) }
      blob {
        threshold 0.5
        #for (I, 0, 9)
          sphere { <(rand(R) - 0.5)*Height*0.6, Height*(0.62 + 0.25*rand(R)), (rand(R) - 0.5)*Height*0.3>, Height*0.2, 1 }
        #end
        texture {
          pigment { granite scale Height*0.08 color_map { [0 rgb <0.12, 0.17, 0.06>] [0.6 rgb <0.2, 0.26, 0.1>] [1 rgb <0.34, 0.4, 0.2>] } }
          normal { bumps 0.8 scale Height*0.02 }
        }
      }
    }
  #end
  object { GroveTree(4.4, 3) translate OnGround(176, 205) }
  object { GroveTree(3.8, 8) translate OnGround(226, 203) }
  // the house, the owl on its post and the jar
  object { House(3.2, 2.6, 3, 1.0, DoorTint) translate OnGround(262, 198) - x*1.6 }
  union {
    cylinder { 0, y*0.9, 0.06 Wood(<0.4, 0.26, 0.12>) }
    object { PerchedOwl(0.45, <0.5, 0.38, 0.24>) translate y*0.9 }
    translate OnGround(300, 206)
  }
  object { Amphora(0.8, ClayTint) translate OnGround(326, 207) }
#break

#case (2)
  // A stone of Count sides, Radius across its sides, a flat table towards the eye and a bevel all round.
  #macro Faceted(Count, Radius, Turn)
    intersection {
      #for (I, 0, Count - 1)
        plane { x, Radius rotate z*(I*360/Count + Turn) }
        plane { <cos(radians(I*360/Count + Turn)), sin(radians(I*360/Count + Turn)), -1.6>, 0 translate -z*9 }
      #end
      plane { -z, 9 } plane { z, 2 }
    }
  #end
  SheetCamera(960, 640)
  SheetLight(<-1, 1.1>, 1.2)
  // light: a pale round brilliant, table towards the eye
  object { CutGem(14.5) rotate x*-90 GemStone(<0.8, 0.9, 0.88>) scale PieceUnit translate Sheet(20, 340) }
  // medium: an amber lozenge, its table and four bevels
  object { Faceted(4, 13, 45) scale <0.75, 1, 1> GemStone(<0.95, 0.5, 0.05>) scale PieceUnit translate Sheet(60, 340) }
  // dark: a deep violet hexagon, its table and six bevels
  object { Faceted(6, 15, 30) GemStone(<0.3, 0.06, 0.5>) scale PieceUnit translate Sheet(100, 340) }
  // the blue glow laid over a gem: a soft ring of light
  disc {
    Sheet(140, 340), -z, 20*PieceUnit
    texture { pigment { spherical color_map { [0 rgbt <0.3, 0.6, 1, 1>] [0.2 rgbt <0.35, 0.65, 1, 0.3>] [0.35 rgbt <0.5, 0.8, 1, 0.15>] [0.5 rgbt <0.6, 0.85, 1, 0.6>] [1 rgbt <0.6, 0.85, 1, 0.75>] }
      scale 20*PieceUnit translate Sheet(140, 340) } finish { emission 1 diffuse 0 } }
  }
  // the lit button: the blue stone bright in a halo
  sphere { 0, 1 scale <25, 25, 10>*PieceUnit translate Sheet(192, 352)
    texture { pigment { rgb <0.3, 0.6, 1> } finish { emission 0.8 specular 0.9 roughness 0.004 reflection 0.1 } } }
  disc {
    Sheet(192, 352) + z*0.002, -z, 32*PieceUnit
    texture { pigment { spherical color_map { [0 rgbt <0.4, 0.7, 1, 1>] [0.25 rgbt <0.55, 0.8, 1, 0.5>] [0.3 rgbt <0.7, 0.9, 1, 0.15>] [1 rgbt <0.8, 0.95, 1, 0.1>] }
      scale 32*PieceUnit translate Sheet(192, 352) } finish { emission 1 diffuse 0 } }
    no_shadow
  }
#break
#end
