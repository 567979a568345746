// The token panel of the fire room and its tokens, on one sheet. Part = 0 the panel: a round stone let into the
// wall in a bronze rim, a ring groove joining its four outer cells and one straight groove from the left cell
// through the centre to the right cell; nothing joins the centre to the top or the bottom. Each outer cell is
// inlaid in its token's colour round a sign of that colour, so that colour and shape both tell where a token
// belongs: blue and a disc at the top, red and a triangle at the right, green and a square at the bottom, yellow
// and a star at the left; the centre is bare stone. Part = 1 the four tokens, each its colour with its sign
// inlaid in white. (The glow of the solved panel is drawn in tokensglow.svg over the same grooves.)
#include "kit.inc"
#include "boards.inc"

#ifndef (Part) #declare Part = 0; #end
Athena()

#declare Cells = array[5] { <240, 63>, <337, 160>, <240, 257>, <143, 160>, <240, 160> };
#declare Tints = array[4] { <0.1, 0.25, 0.62>, <0.68, 0.1, 0.06>, <0.12, 0.42, 0.12>, <0.85, 0.6, 0.06> };
// The sign of token N (0 to 3) as a flat shape Size across, Thick deep from z = -Thick to 0, in any units.
#macro Sign(N, Size, Thick)
  #switch (N)
    #case (0) cylinder { -z*Thick, 0, Size*0.5 } #break
    #case (1) Plate(array[3] { <0, 0.56>, <0.53, -0.36>, <-0.53, -0.36> }, 3, Thick/Size) scale <Size, Size, Size> #break
    #case (2) box { <-0.4, -0.4, -Thick/Size>, <0.4, 0.4, 0> scale Size } #break
    #case (3)
      #local Star = array[10];
      #for (I, 0, 9) #local R = (mod(I, 2) = 0 ? 0.6 : 0.25); #local Star[I] = <R*sin(radians(I*36)), R*cos(radians(I*36))>; #end
      Plate(Star, 10, Thick/Size) scale Size
    #break
  #end
#end

#switch (Part)
#case (0)
  BoardCamera(1.2, 160, 300, 960, 640)
  ScreenOnly()
  #declare Face = 0.8;
  #macro OnFace(X, Y) At(X, Y, Face) #end
  #declare Mid = OnFace(240, 160);
  // The wall of dressed stone, sooty from the fire below.
  object { StoneWall(4, 3, StoneTint*1.1) translate <-2, -0.5, Face + 0.02> }
  box { <-2, -1, Face + 0.01>, <2, Mid.y - Span(150, Face), Face + 0.02> texture { pigment { gradient y color_map { [0 rgbt <0.08, 0.06, 0.04, 0.2>] [1 rgbt <0.1, 0.08, 0.06, 1>] } scale Span(150, Face) translate y*(Mid.y - Span(300, Face)) } finish { diffuse 0 } } }
  // The panel: its rim, the stone and the grooves.
  difference {
    cylinder { Mid - z*0.03, Mid + z*0.03, Span(156, Face) }
    cylinder { Mid - z*0.1, Mid + z*0.1, Span(149, Face) }
    Bronze(BronzeTint)
  }
  difference {
    cylinder { Mid - z*0.025, Mid + z*0.03, Span(149, Face) }
    torus { Span(97, Face), Span(9, Face) rotate x*90 translate Mid - z*0.025 }
    cylinder { OnFace(143, 160) - z*0.025, OnFace(337, 160) - z*0.025, Span(9, Face) }
    #for (C, 0, 4) cylinder { OnFace(Cells[C].x, Cells[C].y) - z*0.1, OnFace(Cells[C].x, Cells[C].y) - z*0.012, Span(41, Face) } #end
    StoneTexture(StoneTint*1.25)
  }
  // a band of red dashes painted round the stone's edge
  #for (I, 0, 71)
    box { <-Span(2.5, Face), -Span(1.6, Face), -0.0252>, <Span(2.5, Face), Span(1.6, Face), -0.025> rotate z*90 translate y*Span(141, Face) rotate z*I*5 translate Mid pigment { rgb <0.5, 0.14, 0.06> } }
  #end
  // The cells: bare stone at the centre; each outer one inlaid in its colour round its sign.
  #for (C, 0, 4)
    #local P = OnFace(Cells[C].x, Cells[C].y);
    cylinder { P - z*0.0125, P - z*0.012, Span(41, Face) StoneTexture(StoneTint*1.15) }
    #if (C < 4)
      difference {
        cylinder { P - z*0.0135, P - z*0.012, Span(40, Face) }
        cylinder { P - z*0.1, P + z*0.1, Span(33, Face) }
        texture { pigment { rgb Tints[C] } finish { specular 0.5 roughness 0.01 reflection 0.05 } }
      }
      cylinder { P - z*0.0129, P - z*0.012, Span(33, Face) texture { pigment { rgb Tints[C]*0.45 + 0.45 } finish { specular 0.2 } } }
      object { Sign(C, Span(44, Face), 0.003) translate P - z*0.0125 texture { pigment { rgb Tints[C] } finish { specular 0.5 roughness 0.01 reflection 0.05 } } }
    #end
  #end
  // The fire below throws its warm light up the wall; the room's daylight comes from the left.
  light_source { Mid + <0, -1.6, -0.5> rgb <1, 0.55, 0.22>*1.4 fade_distance 1.2 fade_power 1 SoftShadow(0.5) }
  light_source { <-0.6, 1.8, -0.6> rgb <1, 0.93, 0.82>*0.8 SoftShadow(0.4) }
  light_source { <0.6, 1.3, -1.5> rgb <0.78, 0.82, 0.9>*0.3 shadowless }
#break

#case (1)
  SheetCamera(960, 640)
  SheetLight(<-0.3, -1>, 1.2)
  #for (T, 0, 3)
    union {
      intersection {
        cylinder { <0, 0, -10>, <0, 0, 0>, 38 } sphere { <0, 0, 171.5>, 182.5 }
        texture { pigment { granite scale 0.05 color_map { [0 rgb Tints[T]*1.15] [1 rgb Tints[T]*0.85] } } finish { specular 0.6 roughness 0.01 reflection 0.06 } }
      }
      object { Sign(T, 44, 2) translate -z*9.2 texture { pigment { rgb <0.92, 0.9, 0.84> } finish { specular 0.3 } } }
      torus { 33, 1.3 rotate x*90 translate -z*7.9 texture { pigment { rgb <0.92, 0.9, 0.84> } } }
      scale PieceUnit translate Sheet(44 + 88*T, 364)
    }
  #end
#break
#end
