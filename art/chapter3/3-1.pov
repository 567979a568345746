// The entry street of the smith god's quarter at dusk, where the opening talk ends. It forks at a sooted corner
// forge that bears Hephaestus' hammer and tongs: left, along a channel of lava, to the hub's gate and the
// volcano glowing beyond it; right, round the corner, into the lamplit street of the locked door.
#include "forge.inc"

RoomCamera(1.65, 150, 380)
Hephaestus()
Sky()
Sun()
Haze(260)

// Far off above the hub: the volcano, its crater glowing and its smoke lit from below.
object { Mountain(360, 150, 2) translate <-70, -4, 330> }
// The crater's glow, sunk in the peak, and the red light it throws on the slopes and the smoke above.
sphere { 0, 1 scale <9, 3, 6> translate <-72, 96, 330> texture { pigment { rgb <1, 0.35, 0.06> } finish { emission 2 } } no_shadow }
light_source { <-72, 104, 320> rgb <1, 0.32, 0.06>*2.5 fade_distance 30 fade_power 2 }
// Its smoke, a dark column leaning east in the wind.
cone {
  0, 6, y*60, 22 hollow
  texture { pigment { rgbt 1 } }
  interior { media {
    absorption 0.35 scattering { 1, rgb 0.05 }
    density { bozo turbulence 0.8 octaves 5 scale 12 color_map { [0 rgb 0.2] [0.6 rgb 1] [1 rgb 1.4] } }
    density { gradient y scale 60 color_map { [0 rgb 1] [0.8 rgb 0.5] [1 rgb 0] } }
  } }
  matrix <1, 0, 0, 0.6, 1, 0, 0, 0, 1, 0, 0, 0>
  translate <-72, 100, 335>
}

// The street: dark paving, the lava channel down its left side towards the hub.
Ground(PavingTint)
object { Paving(9, 0.5, 32, PavingTint) translate x*-0.5 }
object { LavaChannel(29, 0.5) translate <-3.1, 0, 1.2> }

// Left: the forges along the street, their windows glowing, their chimneys smoking.
#for (Home, 0, 2)
  object {
    union {
      BasaltWall(7.5, 4.2 + Home*0.6, union { Opening(1.2, 1.4, 1.1, 0.9) Opening(4.6, 1.2, 2.2, 0) })
      object { ForgeWindow(1.4, 1.1, 1.2 - Home*0.25) translate <1.2, 0.9, 0> }
      object { Door(1.2, 2.2, DoorTint, 0) translate x*4.6 }
      object { Chimney(1.8, 1 - Home*0.3) translate <6.2, 4.2 + Home*0.6, 1.2> }
    }
    rotate -y*90 translate <-4.3, 0, 1.5 + Home*8>
  }
#end
object { Anvil(1.1) translate <-3.7, 0, 5.6> }
object { Cog(0.9, 18, 0.12) rotate y*-70 translate <-4.05, 0.02, 9.6> }
object { Firewood(1.6, 4) rotate y*90 translate <-4.1, 0, 12.5> }

// Ahead on the left, at the street's end: the hub's gate, lit from behind by the square's fires.
object {
  union {
    BasaltWall(10, 6.5, Opening(3.5, 3, 4.6, 0))
    object { Arch(3, 3.2, 0.5, StoneTint*1.2) translate <3.5, 0, -0.05> }
    object { SmithSign(1.1) translate <5, 5.5, -0.08> }
  }
  translate <-8.5, 0, 31>
}
box { <-6, 0, 33>, <0, 4.5, 34> texture { pigment { rgb <1, 0.45, 0.12> } finish { emission 0.9 } } }
light_source { <-3.5, 2.5, 30> rgb <1, 0.5, 0.15>*1.2 fade_distance 5 fade_power 2 }
object { Brazier(1.3, true) translate <-3.9, 0, 32.2> }

// The fork: the corner forge between the two ways, its front to the eye.
object {
  union {
    BasaltWall(4, 5.2, union { Opening(0.5, 1.5, 1.2, 1.0) Opening(2.5, 1.0, 2.1, 0) })
    object { ForgeWindow(1.5, 1.2, 1.4) translate <0.5, 1.0, 0> }
    object { Door(1.0, 2.1, DoorTint, 0) translate x*2.5 }
    object { SmithSign(0.8) translate <1.25, 3.4, -0.06> }
    object { BasaltWall(9, 5.2, NoHoles) rotate -y*90 translate x*0.4 }
    object { BasaltWall(9, 5.2, NoHoles) rotate -y*90 translate x*4 }
    object { Chimney(2.2, 1.1) translate <3.2, 5.2, 2> }
  }
  translate <-1.3, 0, 12.5>
}

// Right: round the corner, the street of the locked door; its far side faces the eye, lit by a hanging lamp.
object { Paving(6, 0, 8, PavingTint) rotate y*90 translate <2.6, 0.005, 14.2> }
object {
  union {
    BasaltWall(9, 4.6, union { Opening(1.6, 1.3, 2.4, 0) Opening(4.4, 1.0, 0.9, 1.5) })
    object { Door(1.3, 2.4, <0.32, 0.18, 0.08>, 0) translate x*1.6 }
    object { ForgeWindow(1.0, 0.9, 0.8) translate <4.4, 1.5, 0> }
    object { OilLamp() translate <1.2, 2.9, -0.35> }
  }
  translate <3.0, 0, 16.5>
}
light_source { <4.4, 2.9, 16> rgb <1, 0.65, 0.3>*0.8 fade_distance 2.5 fade_power 2 }
// The near house on the right, its side along the street with a smithy's window and tools hung by it.
object {
  union {
    BasaltWall(7, 4.8, Opening(2.2, 1.6, 1.2, 0.9))
    object { ForgeWindow(1.6, 1.2, 1.1) translate <2.2, 0.9, 0> }
    #for (T, 0, 2) cylinder { <4.3 + T*0.35, 2.6, -0.1>, <4.3 + T*0.35, 1.7 - T*0.15, -0.12>, 0.025 Iron(0.4) } #end
  }
  rotate y*90 translate <4.3, 0, 10.5>
}
object { Cog(0.55, 14, 0.1) rotate y*20 translate <3.7, 0.0, 8.5> }
object { Amphora(0.8, ClayTint*0.6) translate <3.5, 0, 10.2> }
object { Rubble(<1.8, 0, 6>, 0.7, 12, StoneTint) }
