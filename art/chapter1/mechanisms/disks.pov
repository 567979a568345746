// The disk board and what lies under it, on one sheet. Part = 0 the case the board covers: a wooden case lined in
// blue velvet with a hollow pressed in it to the shape of the stone owl. Part = 1 the board, face on: a panel of
// oak with a brass stud at each corner, seven round cups sunk in it in two squares turned on their corners that
// share the middle cup, and a channel along each side of each square, the only ways a disk can go. The left
// square is inlaid in dark walnut with a lozenge at its far corner, the brown disks' side; the right one in pale
// bone with a ring at its far corner, the white disks' side. Part = 2 the disks, white with a ring cut in it and
// brown with a lozenge, and the glow of a cell.
#include "kit.inc"
#include "boards.inc"

#ifndef (Part) #declare Part = 0; #end
Athena()

// Where the cells lie on the screen (the board is drawn centred on it).
#declare Cells = array[8] { <0, 0>, <190, 110>, <290, 110>, <140, 160>, <240, 160>, <340, 160>, <190, 210>, <290, 210> };
#declare Links = array[8] { <1, 3>, <3, 6>, <6, 4>, <4, 1>, <2, 4>, <4, 7>, <7, 5>, <5, 2> };
#declare Walnut = <0.2, 0.1, 0.05>;
#declare Bone = <0.85, 0.8, 0.68>;

// The light of the inner room: high at the upper left.
#macro RoomLight()
  light_source { <-0.5, 1.9, -0.7> rgb <1, 0.93, 0.82>*1.3 SoftShadow(0.4) }
  light_source { <0.6, 1.3, -1.5> rgb <0.78, 0.82, 0.9>*0.4 shadowless }
#end

#switch (Part)
#case (0)
  BoardCamera(1.2, 160, 300, 960, 640)
  ScreenOnly()
  #declare Face = 0.6;
  #macro OnFace(X, Y) At(X, Y, Face) #end
  // The wall round the case.
  box { <-2, -1, Face + 0.06>, <2, 3, Face + 0.1> Plaster(WashTint, WashTint, 0, 0) }
  // The case: a frame of oak, brass at the corners, and the velvet.
  #declare Low = OnFace(40, 306);
  #declare High = OnFace(440, 14);
  difference {
    box { <Low.x, Low.y, Face - 0.03>, <High.x, High.y, Face + 0.06> }
    box { Low + <Span(18, Face), Span(18, Face), -0.1>, High - <Span(18, Face), Span(18, Face), -0.04> }
    WoodGrain(<0.42, 0.26, 0.13>, z*90)
  }
  #for (C, 0, 3)
    #local P = OnFace((mod(C, 2) ? 426 : 54), (C > 1 ? 292 : 28));
    box { P - <Span(14, Face), Span(14, Face), 0.032>, P + <Span(14, Face), Span(14, Face), -0.026> Bronze(GoldTint*0.8) }
  #end
  // the velvet, with the hollow pressed to the owl's shape: head and ears, body, and the perch it stands on
  difference {
    box { Low + <Span(18, Face), Span(18, Face), 0>, High - <Span(18, Face), Span(18, Face), -0.04> }
    blob {
      threshold 0.5
      sphere { OnFace(240, 112), Span(62, Face), 1 scale <1, 1, 0.5> }
      sphere { OnFace(206, 78), Span(20, Face), 1 scale <1, 1, 0.5> }
      sphere { OnFace(272, 76), Span(20, Face), 1 scale <1, 1, 0.5> }
      sphere { OnFace(240, 180), Span(72, Face), 1 scale <1, 1, 0.5> }
      sphere { OnFace(240, 242), Span(60, Face), 0.8 scale <1.2, 0.6, 0.5> }
      translate z*Face*0.5
    }
    texture { pigment { rgb <0.04, 0.08, 0.3> } normal { bumps 0.3 scale 0.004 } finish { diffuse 0.9 specular 0.05 roughness 0.2 } }
  }
  RoomLight()
#break

#case (1)
  // The board lies at the sheet's (480, 0), 384 by 274: the screen positions 48 to 432 and 23 to 297.
  WindowCamera(1.2, 160, 300, 960, 640, 432, -23)
  WindowOnly(48, 23, 432, 297)
  #declare Face = 0.6;
  #macro OnFace(X, Y) At(X, Y, Face) #end
  #declare Low = OnFace(48, 297);
  #declare High = OnFace(432, 23);
  // The panel and its rim.
  difference {
    box { <Low.x - 0.1, Low.y - 0.1, Face>, <High.x + 0.1, High.y + 0.1, Face + 0.05> }
    box { Low + <Span(14, Face), Span(14, Face), -0.1>, High - <Span(14, Face), Span(14, Face), -0.008> }
    // the cups and the channels
    #for (C, 1, 7) cylinder { OnFace(Cells[C].x, Cells[C].y) - z*0.1, OnFace(Cells[C].x, Cells[C].y) + z*0.014, Span(29, Face) } #end
    #for (L, 0, 7)
      cylinder { OnFace(Cells[Links[L].x].x, Cells[Links[L].x].y) + z*0.008, OnFace(Cells[Links[L].y].x, Cells[Links[L].y].y) + z*0.008, Span(7, Face) }
    #end
    WoodGrain(<0.5, 0.32, 0.16>, z*90)
  }
  // The two squares, inlaid a little proud of the panel: walnut at the left, bone at the right, cut round the
  // cups and the channels.
  #macro Square(Centre, Tint)
    difference {
      prism { linear_sweep linear_spline 0, 0.004, 5, <-1, 0>, <0, 1>, <1, 0>, <0, -1>, <-1, 0> rotate x*-90 scale <Span(82, Face), Span(82, Face), 1> translate OnFace(Centre.x, Centre.y) + z*0.008 }
      #for (C, 1, 7) cylinder { OnFace(Cells[C].x, Cells[C].y) - z*0.1, OnFace(Cells[C].x, Cells[C].y) + z*0.1, Span(31, Face) } #end
      #for (L, 0, 7)
        cylinder { OnFace(Cells[Links[L].x].x, Cells[Links[L].x].y), OnFace(Cells[Links[L].y].x, Cells[Links[L].y].y), Span(9, Face) }
      #end
      texture { pigment { granite scale 0.05 color_map { [0 rgb Tint*1.1] [1 rgb Tint*0.85] } } finish { specular 0.3 roughness 0.02 } }
    }
  #end
  Square(<190, 160>, Walnut)
  Square(<290, 160>, Bone)
  // each side's sign at its far corner: a lozenge on the brown, a ring on the white
  prism { linear_sweep linear_spline 0, 0.004, 5, <-0.7, 0>, <0, 1>, <0.7, 0>, <0, -1>, <-0.7, 0> rotate x*-90 scale Span(10, Face)
    translate OnFace(112, 160) + z*0.001 Bronze(GoldTint*0.85) }
  difference {
    cylinder { OnFace(368, 160) + z*0.001, OnFace(368, 160) + z*0.005, Span(9, Face) }
    cylinder { OnFace(368, 160) - z*0.1, OnFace(368, 160) + z*0.1, Span(5, Face) }
    Bronze(GoldTint*0.85)
  }
  // the cups' floors and the channels' beds, darker
  #for (C, 1, 7) cylinder { OnFace(Cells[C].x, Cells[C].y) + z*0.013, OnFace(Cells[C].x, Cells[C].y) + z*0.014, Span(29, Face) WoodGrain(<0.3, 0.18, 0.09>, 0) } #end
  // brass studs at the corners and nails along the rim
  #for (C, 0, 3) sphere { OnFace((mod(C, 2) ? 424 : 56), (C > 1 ? 289 : 31)), Span(5, Face) scale <1, 1, 0.5> Bronze(GoldTint) translate z*Face*0.5 } #end
  #for (X, 80, 400, 40)
    #for (Y, 0, 1) sphere { OnFace(X, (Y ? 290 : 30)), Span(2.2, Face) scale <1, 1, 0.5> Bronze(BronzeTint) translate z*Face*0.5 } #end
  #end
  RoomLight()
#break

#case (2)
  SheetCamera(960, 640)
  SheetLight(<-1, 1.1>, 1.2)
  // A disk: a thick round counter with a rounded edge, its sign cut into its face.
  #macro Counter(Tint, Sign)
    difference {
      intersection {
        cylinder { <0, 0, -9>, <0, 0, 0>, 28 }
        sphere { <0, 0, 40>, 50.5 }
      }
      #if (Sign = 0)
        difference { cylinder { <0, 0, -3>, <0, 0, 3>, 10.5 } cylinder { <0, 0, -4>, <0, 0, 4>, 6 } translate -z*9 pigment { rgb Tint*0.35 } }
      #else
        prism { linear_sweep linear_spline 0, 6, 5, <-8, 0>, <0, 13>, <8, 0>, <0, -13>, <-8, 0> rotate x*-90 translate -z*6 pigment { rgb Tint*0.35 + 0.25 } }
      #end
      texture { pigment { granite scale 0.06 color_map { [0 rgb Tint*1.1] [1 rgb Tint*0.85] } } normal { bumps 0.08 scale 0.004 } finish { specular 0.35 roughness 0.02 } }
      scale PieceUnit
    }
  #end
  object { Counter(Bone*1.05, 0) translate Sheet(35, 355) }
  object { Counter(<0.32, 0.16, 0.07>, 1) translate Sheet(105, 355) }
  // the glow of a cell
  disc {
    Sheet(197.5, 377.5), -z, 57.5*PieceUnit
    texture { pigment { spherical color_map { [0 rgbt <1, 0.75, 0.3, 1>] [0.5 rgbt <1, 0.85, 0.45, 0.45>] [1 rgbt <1, 0.95, 0.75, 0.1>] }
      scale 57.5*PieceUnit translate Sheet(197.5, 377.5) } finish { emission 1 diffuse 0 } }
  }
#break
#end
