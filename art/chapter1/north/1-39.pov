// The ashes of the put-out fire, seen from the hearth's edge: grey ash and charred logs on their fire dogs in the
// black firebox, and the fireplace key lying on top. Key = 1 shows the key (a patch); Prize = 1 the key alone on a
// clear ground, seen from above, for the picture that rises out of the ashes.
#include "kit.inc"
#include "hearth.inc"

#ifndef (Key) #declare Key = 0; #end
#ifndef (Prize) #declare Prize = 0; #end

#if (Prize)
  #declare Alone = object { FireplaceKey scale KeyScale rotate y*-30 };
  #declare Middle = (min_extent(Alone) + max_extent(Alone))/2;
  #declare Reach = max(max_extent(Alone).x - min_extent(Alone).x, max_extent(Alone).z - min_extent(Alone).z)*1.12;
  camera { orthographic location Middle + y*1 look_at Middle right x*Reach up z*Reach }
  object { Alone }
  light_source { Middle + <-1, 3, -1.5> rgb 1.3 }
  light_source { Middle + <1.5, 2, 1> rgb <0.7, 0.76, 0.9>*0.6 shadowless }
  global_settings { ambient_light 0.6 }
#else
CloseUpCamera(1.22, 42, 420)
Athena()

// The key shows at the middle of its touch area (240, 170).
#declare Eye = OnLevel(240, 170, KeyPlace.y);
#declare Shift = <Eye.x - KeyPlace.x, 0, Eye.z - KeyPlace.z>;

object { Hearth(0, Key) translate Shift }
// The room's floor before the hearth and the wall it stands in.
box { <-4, -0.2, -3>, <4, 0, 3> WeatheredStone(PavingTint*0.85) translate Shift }
difference {
  box { <-4, 0, 0>, <4, 3.5, 0.45> }
  box { <-FireWidth/2 + 0.05, HearthRise, -1>, <FireWidth/2 - 0.05, HearthRise + FireHeight, 1> }
  Plaster(WashTint*0.9, <0.55, 0.25, 0.1>, 0.06, 0.42)
  translate Shift
}
// Daylight from the room behind the eye, and the last warmth of an ember under the ash.
light_source { Shift + <0.6, 1.6, -1.8> rgb <0.95, 0.92, 0.88>*1.6 SoftShadow(0.6) }
light_source { Shift + <-0.5, 1.2, -1.5> rgb <0.7, 0.74, 0.82>*0.5 shadowless }
light_source { Shift + <0.25, HearthRise + 0.06, 0.35> rgb <1, 0.4, 0.1>*0.25 fade_distance 0.2 fade_power 2 }
#end
