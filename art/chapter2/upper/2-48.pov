// The locked house's study: walls washed slate blue over a crimson dado, a long desk of dark wood with papers and
// a lamp, a bookcase on the left, the great globe of the world on its stand at the right; high in the back wall
// the iron-framed vault of four bronze plates round a dark round plate. VaultState = 1 opens it on the turquoise
// butterfly key, 2 on its empty recess.
#include "kit.inc"
#include "household.inc"
#include "townhouse.inc"
#include "furnishings.inc"
#include "vault.inc"

#ifndef (VaultState) #declare VaultState = 0; #end

RoomCamera(1.6, 130, 300)
Ares()

#declare Back = 3.2;
#declare Wash = <0.56, 0.62, 0.66>;
#declare Dado = <0.5, 0.1, 0.08>;

box { <-4, -0.1, -1>, <4, 0, 5> WeatheredStone(<0.8, 0.72, 0.6>) }
object { PlasterWall(6, 3.6, Wash*0.92, Dado, NoHoles) rotate -y*90 translate <-3.2, 0, -1> }
object { PlasterWall(6, 3.6, Wash*0.92, Dado, NoHoles) rotate y*90 translate <3.3, 0, 5> }
object { BeamCeiling(-4, 4, -1, 5, 3.6, 5) }

light_source { <0.3, 2.2, 1.6> rgb <1, 0.76, 0.5>*1.0 fade_distance 2.2 fade_power 1.5 SoftShadow(0.3) }
light_source { <-2.5, 3, -1.5> rgb <1, 0.66, 0.42>*0.6 spotlight point_at <0.4, 1.8, 3.2> radius 35 falloff 60 SoftShadow(0.8) }
light_source { <1, 2.5, -1> rgb <0.5, 0.48, 0.5>*0.5 shadowless }

// High in the back wall, the vault (x 234 to 340, y 0 to 140).
#declare VaultPlace = At(287, 62, Back - 0.02);
object { PlasterWall(8, 3.6, Wash, Dado, Opening(VaultPlace.x + 4 - 0.48, 0.96, 0.96, VaultPlace.y - 0.48)) translate <-4, 0, Back> }
object { Vault(VaultState) translate <VaultPlace.x, VaultPlace.y, Back - 0.05> }

// The middle: the desk (x 180 to 410, y 150 to 270), its papers, an inkpot and a lamp.
#declare DeskAt = OnLevel(295, 216, 0.8);
object { Desk(2.1, 0.8, 0.8, 0) translate <DeskAt.x, 0, DeskAt.z + 0.3> }
#for (I, 0, 3) box { <-0.14, 0, -0.1>, <0.14, 0.002, 0.1> pigment { rgb <0.9, 0.84, 0.7> } rotate y*(I*17 - 20) translate <DeskAt.x - 0.5 + I*0.18, 0.802 + I*0.002, DeskAt.z + 0.2> } #end
object { LampStand(0.45) translate <DeskAt.x + 0.75, 0.8, DeskAt.z + 0.4> }
object { Scroll(0.4, 0.03) rotate y*70 translate <DeskAt.x + 0.2, 0.83, DeskAt.z + 0.15> }

// Left: the bookcase (x 35 to 180, y 55 to 255).
object { Bookcase(1.45, 2.35, 0.4, 5) translate <-2.05, 0, Back - 0.42> }

// Right: the globe on its stand (x 410 to 480, y 100 to 220).
#declare GlobeAt = At(445, 150, 3.0);
union {
  sphere {
    GlobeAt, 0.27
    texture {
      pigment { bozo turbulence 0.6 octaves 5 scale 0.09 color_map { [0 rgb <0.2, 0.38, 0.55>] [0.56 rgb <0.26, 0.45, 0.6>] [0.58 rgb <0.74, 0.62, 0.38>] [1 rgb <0.5, 0.58, 0.3>] } }
      finish { specular 0.4 roughness 0.02 }
    }
  }
  torus { 0.3, 0.012 rotate x*90 rotate y*20 translate GlobeAt Bronze(BronzeTint*1.2) }
  cylinder { <GlobeAt.x, 0, GlobeAt.z>, <GlobeAt.x, GlobeAt.y - 0.3, GlobeAt.z>, 0.03 Wood(<0.3, 0.16, 0.08>) }
  #for (I, 0, 2) cylinder { <GlobeAt.x, 0.02, GlobeAt.z>, <GlobeAt.x, 0.02, GlobeAt.z> + vrotate(<0.3, 0, 0>, y*I*120), 0.025 Wood(<0.3, 0.16, 0.08>) } #end
}

// A chair at the desk, a rug, a chest by the left wall.
object { Rug(2.6, 1.8, CrimsonTint*1.05, <0.8, 0.62, 0.3>) translate <0.4, 0, 1.6> }
object { Stool(0.5) translate <DeskAt.x - 0.2, 0, DeskAt.z - 0.55> }
