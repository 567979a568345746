// The altar of Ares, close: its top slab with the sword's outline inlaid in bronze across the middle, the carved
// shield and crossed spears of its front, and the little stone door of the niche on the front's left; the god's
// feet on his pedestal behind, the court's wall and a brazier beyond. The states, from altar.inc: the sword laid
// in, its blaze, the niche opened, the medallion in it.
#include "kit.inc"
#include "court.inc"

#declare Tilt = 26;
CloseUpCamera(AltarTop + 0.45, Tilt, 420)
Ares()
Sky()
Sun()

// The court placed so that the middle of the sword's outline shows where the sword is laid.
#declare Seen = OnLevel(239, 142, AltarTop);
object { StatueCourt() translate Seen - AltarAt - SwordMiddle }
light_source { Seen + <-0.8, 1.2, -1.4> rgb <1, 0.8, 0.65>*0.8 SoftShadow(0.5) }
