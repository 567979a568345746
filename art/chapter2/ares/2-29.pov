// The court of Ares at sunset: the god in dark bronze on his tall pedestal, helmeted, his spear upright and his
// shield on his arm, black against the red sky; his altar before him between two braziers; red walls with their
// battlements, crimson banners and vultures all round.
#include "kit.inc"
#include "court.inc"

RoomCamera(1.6, 190, 330)
Ares()
Sky()
Sun()
Haze(200)

object { StatueCourt() }
// The light of the sky on the court, from behind the eye.
light_source { <2, 5, -6> rgb <0.9, 0.6, 0.5>*0.5 SoftShadow(2) }
// The sun's glare on the god from behind on his left, that rims him with fire.
light_source { StatueAt + <-9, 9, 10> rgb <1, 0.6, 0.3>*1.6 spotlight point_at StatueAt + y*4 radius 6 falloff 10 }
