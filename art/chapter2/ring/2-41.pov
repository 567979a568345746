// The end of the passage from the statue court: a narrow way between high walls of red stone, open to the
// evening sky, that ends at a wall of pale dressed stone carved with five great symbols in sunken squares, the
// hide's answer. A brazier burns on the left; a shield hangs on the right wall.
#include "kit.inc"
#include "fortress.inc"

RoomCamera(1.6, 170, 300)
Ares()
Sky()
Sun()

#declare End = 5;
#declare Half = 2.6;

Ground(PavingTint)
object { Paving(2*Half, -0.5, End, PavingTint*1.1) }

// The two walls of the passage, their faces towards its middle.
object { FortWall(End + 1, 3.4, StoneTint, NoHoles) rotate -y*90 translate <-Half, 0, -1> }
object { FortWall(End + 1, 3.4, StoneTint*0.95, NoHoles) rotate y*90 translate <Half, 0, End> }

// The end wall, paler, carved with the symbols; its coping of darker stone.
object { StoneWall(2*Half + 0.4, 4, StoneTint*<1.45, 1.35, 1.3>) translate <-Half - 0.2, 0, End> }
object { Block(<-Half - 0.3, 4, End - 0.12>, <Half + 0.3, 4.25, End + 0.4>, StoneTint*1.1) }
#declare PanelCentre = At(240, 118, End) - z*End;
#declare PanelCentre = <PanelCentre.x, PanelCentre.y, End>;
union {
  height_field { png "symbols.png" smooth translate <-0.5, 0, -0.5> scale <1, 0.04, 1> }
  box { <-0.52, -0.01, -0.53>, <0.52, 0.005, 0.53> }
  // The squares painted crimson and the symbols picked out in cream, as the carver left them.
  texture {
    pigment {
      image_pattern { png "symbols.png" interpolate 2 } rotate x*90 translate <-0.5, 0, -0.5>
      colour_map { [0 rgb CrimsonTint*0.8] [0.33 rgb CrimsonTint] [0.4 rgb StoneTint*1.5] [0.85 rgb StoneTint*1.55]
                   [0.95 rgb <0.9, 0.78, 0.6>] }
    }
    normal { granite 0.15 scale 0.02 }
    finish { diffuse 0.85 }
  }
  rotate -x*90
  scale <4.6, 0.92, 1>
  translate PanelCentre - z*0.05
}

// A brazier on the left, a round shield on the right wall.
object { Brazier(1.0, true) translate OnGround(120, 292) }
object { RoundShield(0.32, <0.05, 0.04, 0.04>) rotate -y*90 translate <Half - 0.05, 2.3, 4.3> }
light_source { <-1.2, 1.3, 1.2> rgb <1, 0.7, 0.45>*0.6 fade_distance 2.5 fade_power 2 }
