// Peakhaven from afar: the mountain of the gods above a sea of cloud, its city and its tower on the summit, a
// storm breaking up around it, seen from a ledge with a broken column and an old olive tree. The title and the
// main menu show it in layers that zoom at their own pace and meet in one frame:
//   Layer = 0  the sky, the clouds and the mountain in the storm's dark (the title's first picture)
//   Layer = 1  the same lit by the first sun through the storm
//   Layer = 2  the summit with its city and tower, alone, on a clear ground
//   Layer = 3  the ledge in front, alone, on a clear ground; Layer = 4 the same lit by a flash of lightning
// Everything stands in every layer; what is not the layer's own is there only for its light and shadow.
#include "kit.inc"

#ifndef (Layer) #declare Layer = 1; #end
#declare Lit = (Layer != 0);
#declare Flash = (Layer = 4);

RoomCamera(1.7, 175, 420)
Athena()

// Whether an object belongs to this layer: drawn if so, else casting its light and shadow only.
#macro Own(Layers) #if (!Layers) no_image no_reflection #end #end
#declare Far = (Layer <= 1);
#declare Summit = (Layer = 2);
#declare Ledge = (Layer >= 3);

// The sky: storm clouds torn open over a low sun behind the mountain's right shoulder. A layer on a clear ground
// has no sky, which would fill its ground.
#if (Far)
sky_sphere {
  pigment {
    gradient y
    color_map {
      #if (Lit)
        [0 rgb <1, 0.78, 0.52>] [0.06 rgb <0.95, 0.62, 0.42>] [0.18 rgb <0.42, 0.36, 0.52>] [0.45 rgb <0.1, 0.12, 0.26>]
      #else
        [0 rgb <0.3, 0.28, 0.36>] [0.1 rgb <0.16, 0.15, 0.24>] [0.45 rgb <0.04, 0.05, 0.1>]
      #end
    }
  }
  pigment {
    wrinkles scale <0.35, 0.12, 0.35> turbulence 0.6 octaves 6 rotate y*20
    color_map {
      #if (Lit)
        [0.35 rgbt <1, 0.9, 0.8, 1>] [0.55 rgbt <0.55, 0.42, 0.45, 0.4>] [0.8 rgbt <0.2, 0.18, 0.25, 0.05>]
      #else
        [0.35 rgbt <0.3, 0.3, 0.4, 0.8>] [0.6 rgbt <0.1, 0.1, 0.14, 0.2>] [0.8 rgbt <0.04, 0.04, 0.07, 0>]
      #end
    }
  }
}
#end

#if (Lit)
  light_source { <1400, 380, 200> rgb <1, 0.78, 0.52>*1.8 SoftShadow(60) }
  light_source { <-400, 600, -300> rgb <0.3, 0.35, 0.55>*0.5 shadowless }
#else
  light_source { <-400, 600, -300> rgb <0.2, 0.22, 0.35>*0.6 shadowless }
#end
#if (Flash) light_source { <-60, 300, 200> rgb <0.8, 0.85, 1>*3 } #end

// The mountain of the gods: steep flanks of rock cut by ravines, snow on its shoulders, and a level crown where
// the city stands.
#declare Peak = height_field {
  function 600, 600 {
    min(0.86, max(0, 1.25*(1 - 2.1*sqrt(pow(x - 0.5, 2) + pow(y - 0.5, 2)))))
      *(0.82 + 0.12*f_ridged_mf(x*7, y*7, 0, 0.7, 2.1, 6, 0.8, 2, 2) + 0.06*f_noise3d(x*30, y*30, 0))
  }
  smooth translate <-0.5, 0, -0.5> scale <1300, 1000, 1100> translate <60, -620, 1200>
  texture {
    pigment {
      gradient y turbulence 0.12 octaves 5 scale 1000 translate -y*620
      color_map { [0 rgb <0.08, 0.08, 0.1>] [0.5 rgb <0.14, 0.12, 0.12>] [0.72 rgb <0.22, 0.19, 0.17>] [0.77 rgb 0.9] [1 rgb 0.95] }
    }
    normal { granite 0.4 scale 20 }
    finish { diffuse 0.85 }
  }
}
object { Peak Own(Far) }
object { Mountain(1600, 560, 0.8) translate <-900, -480, 2600> Own(Far) }
object { Mountain(1400, 600, 0.8) translate <1100, -480, 2800> Own(Far) }

// The sea of cloud below the summit, in three sheets, lit from within so that it reads as cloud and not as
// ground: its tops catch the sun, its gaps show the sheet below.
#for (Sheet, 0, 2)
  plane {
    y, -240 + Sheet*70
    texture {
      pigment {
        bozo scale <220, 40, 120> turbulence 0.9 octaves 7 lambda 2.4 omega 0.55 translate Sheet*417
        color_map {
          #if (Lit)
            [0.35 rgbt <1, 0.9, 0.82, 1>] [0.5 rgbt <0.96, 0.84, 0.78, 0.5>] [0.7 rgbt <1, 0.92, 0.86, 0.1>] [1 rgbt <1, 0.96, 0.92, 0>]
          #else
            [0.35 rgbt <0.3, 0.3, 0.36, 1>] [0.5 rgbt <0.24, 0.24, 0.3, 0.5>] [0.7 rgbt <0.3, 0.3, 0.36, 0.1>] [1 rgbt <0.34, 0.34, 0.4, 0>]
          #end
        }
      }
      finish { diffuse 0.35 emission 0.55 }
    }
    hollow no_shadow
    Own(Far)
  }
#end

// The summit: the city of the gods within its wall, temples on its terraces, and the tower at its crown. Sizes
// are those of buildings seen from a kilometre off.
#declare Top = <60, 146, 1180>;  // the middle of the mountain's level crown
#macro SummitTemple(Width)
  union {
    box { <-Width/2, 0, -Width*0.35>, <Width/2, Width*0.08, Width*0.35> }
    #for (C, 0, 7) cylinder { <-Width*0.42 + C*Width*0.12, Width*0.08, -Width*0.3>, <-Width*0.42 + C*Width*0.12, Width*0.45, -Width*0.3>, Width*0.035 } #end
    box { <-Width*0.4, Width*0.08, -Width*0.25>, <Width*0.4, Width*0.45, Width*0.3> }
    box { <-Width*0.48, Width*0.45, -Width*0.34>, <Width*0.48, Width*0.52, Width*0.34> }
    prism { 0, Width*0.68, 4, <-Width*0.5, 0>, <Width*0.5, 0>, <0, Width*0.16>, <-Width*0.5, 0> rotate -x*90 translate <0, Width*0.52, Width*0.34> }
  }
#end
// The summit's own layer holds the tower above its fourth tier, where it stands clear of the crown's rock; the
// far layers hold everything below, so that what the rock hides stays hidden while the layers slide apart.
#declare Tower = union {
  // Nine tiers of columns round a core, each a little narrower than the one below, every tier floored by its
  // cornice; on the crown a gilded dome and the light that never goes out.
  #for (Tier, 0, 8)
    #local Radius = 27 - Tier*1.6;
    #local Floor = Tier*30;
    #for (C, 0, 15) cylinder { 0, y*24, 1.7 translate <Radius - 2.5, 0, 0> rotate y*(C*22.5 + Tier*11.25) translate y*Floor } #end
    cylinder { y*Floor, y*(Floor + 24), Radius - 6 }
    cylinder { y*(Floor + 24), y*(Floor + 30), Radius }
  #end
  sphere { 0, 1 scale <13, 11, 13> translate y*270 PolishedMetal(GoldTint) }
  cylinder { y*279, y*288, 1.5 PolishedMetal(GoldTint) }
  sphere { y*292, 4.5 pigment { rgb <1, 0.85, 0.4> } finish { emission (Lit ? 1.5 : 4) } }
  pigment { rgb <0.95, 0.93, 0.88> }
  finish { specular 0.3 }
  translate Top + <0, 10, 30>
};
// Where the far layers end and the summit's begins: on the cornice of the fourth tier.
#declare TowerCut = Top.y + 10 + 4*30;
object { Tower clipped_by { plane { y, TowerCut } } Own(Far) }
object { Tower clipped_by { plane { -y, -TowerCut } } Own(Summit) }
union {
  // The wall round the crown, and the terraces falling away below it.
  difference {
    cylinder { <0, -30, 0>, <0, 8, 0>, 120 }
    cylinder { <0, -31, 0>, <0, 9, 0>, 116 }
    translate Top + <0, 40, 20>
  }
  #for (T, 0, 5)
    object { SummitTemple(26 + 10*rand(Dice)) rotate y*(20*rand(Dice) - 10) translate Top + <-90 + T*34 + 8*rand(Dice), 36 + 8*rand(Dice), -40 + 60*rand(Dice)> }
  #end
  object { DistantCity(36, 24, 3) scale 5 translate Top + <-10, 30, -60> }
  pigment { rgb <0.93, 0.9, 0.84> }
  Own(Far)
}

// The ledge the eye stands on: rock falling away at the bottom, a broken column on the left where the menu's
// entries lie darkest, an olive tree at the right edge.
union {
  // Rock that rises at the two lower corners and falls away between them.
  height_field {
    function 300, 300 { pow(abs(x - 0.5)*2, 1.6)*(1 - y*0.8)*(0.75 + 0.25*f_ridged_mf(x*6, y*6, 0, 0.8, 2.4, 6, 1, 1.5, 2)) }
    smooth translate <-0.5, 0, 0> scale <16, 3.2, 8> translate <0, -2.6, 3>
    WeatheredStone(<0.42, 0.38, 0.34>)
  }
  object { Column(2.6, <0.85, 0.8, 0.72>) rotate z*4 translate <-4.6, -0.6, 6.2> }
  Block(<-3.9, -0.6, 4.6>, <-2.9, -0.2, 5.4>, <0.8, 0.75, 0.68>)
  object { OliveTree(4.2) translate <5.2, -0.8, 7> }
  object { Grass(<-5, -0.5, 4.5>, <-3, -0.4, 5>, 40, LeafTint*1.4) }
  Own(Ledge)
}
