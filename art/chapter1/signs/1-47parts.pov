// The vault's twelve signs in their stone bosses, on one sheet: the top row as they stand, each sign standing
// proud of its low dome and darkened by the hands that pressed it; the row below the same bosses lit, the sign
// glowing gold in a halo. The heights are the drawing of the signs that the carved wall and its clue page use.
#include "kit.inc"
#include "boards.inc"

Athena()
SheetCamera(1180, 190)
// As in the vault: the library's light from the upper left.
SheetLight(<-1, 1.1>, 1.15)

#declare Proud = 9;  // millimetres from the sheet to the tops of the signs
#macro Relief(Low, High, Glow)
  height_field {
    png "1-47signs.png" smooth
    texture {
      pigment { gradient y color_map { [0 Low] [0.68 Low] [0.74 High] [1 High] } }
      normal { granite 0.12 scale 0.004 }
      finish { specular 0.15 roughness 0.05 emission Glow }
    }
    rotate -x*90 scale <1180, 190, Proud>*PieceUnit translate -y*190*PieceUnit
  }
#end
#declare Pale = rgb StoneTint*1.22;
#declare Worn = rgb <0.3, 0.22, 0.14>;
#declare Bosses = array[2];
#for (Row, 0, 1)
  #declare Bosses[Row] = union {
    #for (N, 1, 12)
      #local Big = (8 >= N);
      #local S = (Big ? 90 : 64);
      #local R = (Big ? 27 : 20);
      cylinder { Sheet((N - 1)*90 + S/2, Row*95 + S/2) - z*0.1, Sheet((N - 1)*90 + S/2, Row*95 + S/2) + z*0.1, (R - 0.4)*PieceUnit }
    #end
  };
#end

// The signs as they stand.
intersection { Relief(Pale, Worn, 0) object { Bosses[0] } }

// Lit: the boss warm and the sign gold, giving light; a halo behind it.
intersection {
  Relief(rgb <1, 0.86, 0.58>, rgb <0.85, 0.42, 0.02>, 0.5)
  object { Bosses[1] }
}
#for (N, 1, 12)
  #local S = (8 >= N ? 90 : 64);
  disc {
    Sheet((N - 1)*90 + S/2, 95 + S/2) + z*0.002, -z, S/2*PieceUnit
    texture {
      pigment { spherical color_map { [0 rgbt <1, 0.62, 0.16, 1>] [0.35 rgbt <1, 0.7, 0.25, 0.55>] [0.7 rgbt <1, 0.86, 0.5, 0.2>] [1 rgbt <1, 0.9, 0.6, 0.1>] }
        scale S/2*PieceUnit translate Sheet((N - 1)*90 + S/2, 95 + S/2) }
      finish { emission 1 diffuse 0 }
    }
    no_shadow
  }
#end
