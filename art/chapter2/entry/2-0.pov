// The vulture of the war god in bronze, set in the paving of the central square, seen from straight above in the
// low evening sun that rakes across its relief; the red paving stones round it.
#include "entry.inc"

TopCamera(2.1, 470)
Ares()
Sun()

// The same plaque as the square shows, in the same paving.
box { <-3, -0.3, -3>, <3, -0.02, 3> WeatheredStone(PavingTint*0.8) }
object { Paving(6, -3, 3, PavingTint*1.15) }
object { Plaque("vulture.png", 1.25) rotate x*90 scale <1, 0.6, 1> translate y*0.005 }
// A ring of paler stone round it.
difference {
  cylinder { <0, -0.1, 0>, <0, 0.01, 0>, 0.78 }
  cylinder { <0, -0.2, 0>, <0, 0.1, 0>, 0.63 }
  WeatheredStone(StoneTint*1.35)
}
light_source { <-2, 6, -1> rgb <1, 0.8, 0.6>*0.35 shadowless }
