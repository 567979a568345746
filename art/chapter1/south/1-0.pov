// The owl emblem in the hub square's paving, seen from above in the morning sun: Athena's owl in bronze on its
// marble disc, the ring of blue stone round it, the worn paving and a few weeds in its joints.
#include "kit.inc"
#include "agora.inc"

TopCamera(3.3, 330)
Athena()
light_source { <-30, 40, 25> rgb <1, 0.92, 0.78>*1.8 SoftShadow(3) }
#if (Draft) light_source { <10, 30, -10> rgb <0.5, 0.6, 0.8>*0.4 shadowless } #end
sky_sphere { pigment { rgb <0.5, 0.65, 0.9> } }

object { OwlEmblem(3) translate y*0.01 }
difference {
  object { Paving(9, -4, 4, PavingTint) }
  cylinder { -y, y, 1.52 }
}
// A rim of dressed stone round the emblem.
difference {
  cylinder { -y*0.2, y*0.015, 1.62 }
  cylinder { -y, y, 1.5 }
  WeatheredStone(StoneTint*1.1)
}
Ground(PavingTint)
// Weeds in the joints at either side, grit, and two olive leaves blown in from the square's tree.
object { Grass(<-2.3, 0, -1.5>, <-1.8, 0, 1.5>, 40, LeafTint*1.3) }
object { Grass(<1.8, 0, 1.3>, <2.3, 0, -1.2>, 40, LeafTint*1.3) }
object { Rubble(<2.05, 0, -1.25>, 0.3, 10, StoneTint) }
object { Rubble(<-2.05, 0, 1.2>, 0.25, 8, StoneTint) }
#for (I, 0, 1)
  sphere { 0, 1 scale <0.09, 0.004, 0.02> rotate y*(30 + I*70) translate <(I = 0 ? -1.9 : 1.95), 0.02, (I = 0 ? -0.6 : 0.5)>
    texture { pigment { rgb <0.42, 0.46, 0.3> } finish { specular 0.2 } } }
#end
