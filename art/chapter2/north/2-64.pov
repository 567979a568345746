// The gate court: the war god's gate with its towers and crimson banners across the far side of the court, the
// way to it paved; on the right, an arch in the court's wall opens on the yard, bright in the low sun; on the
// left, shields hang along the court's wall over a stand of spears.
#include "kit.inc"
#include "gate.inc"

RoomCamera(1.6, 170, 260)
Ares()
Sky()
Sun()
Haze(300)

// The gate's foot meets the ground at row 208, its middle at column 195.
#declare GateZ = 1.6*260/(208 - 170);
#declare GateX = (195 - 240)*GateZ/260;
#declare Start = array[5] { 0, -2, -2, -2, 0 }

Ground(PavingTint)
object { Paving(20, -0.5, GateZ - 0.9, PavingTint) translate x*GateX }
object { AresGate(0, Start, 0, 0) translate <GateX, 0, GateZ> }
object { StoneWall(10, 5.2, StoneTint*0.95) translate <GateX - 16.5, 0, GateZ + 0.5> }

// The court's left wall, running from the eye to the gate's tower, with shields hung along it.
#declare LeftX = -6.2;
object { StoneWall(GateZ + 1, 5, StoneTint) rotate -y*90 translate <LeftX, 0, -1> }
object { Crenels(GateZ + 1, 0.6, 0.45, StoneTint) rotate -y*90 translate <LeftX, 5, -1> }
#for (I, 0, 3)
  object { BossShield(0.42, (mod(I, 2) = 0 ? WarCrimson*1.3 : BronzeTint)) rotate y*90 translate <LeftX + 0.1, 2.5, 2.6 + I*2> }
#end
object { LeaningSpears(6, 2.3) rotate y*90 translate <LeftX + 0.3, 0, 3.2> }
object { FireBasket(1.2, 1) translate <LeftX + 1.2, 0, 6.8> }

// The court's right wall, nearer, with the arch to the yard under the side way (columns 355 to 455).
#declare RightZ = 1.6*260/(240 - 170);
#declare ArchLeft = (355 - 240)*RightZ/260;
#declare ArchWide = 100*RightZ/260;
object { StoneWall(ArchLeft - 2.6, 4.6, StoneTint*1.02) translate <2.6, 0, RightZ> }
object { StoneWall(6, 4.6, StoneTint*1.02) translate <ArchLeft + ArchWide, 0, RightZ> }
object { StoneWall(ArchWide, 4.6 - 2.9, StoneTint*1.02) translate <ArchLeft, 2.9, RightZ> }
object { Arch(ArchWide, 1.7, 0.45, StoneTint*1.15) translate <ArchLeft, 0, RightZ - 0.05> }
object { Crenels(ArchLeft + ArchWide + 6 - 2.6, 0.6, 0.45, StoneTint) translate <2.6, 4.6, RightZ> }
object { StoneWall(GateZ - RightZ, 4.6, StoneTint*0.9) rotate -y*90 translate <2.6, 0, RightZ> }
// The yard beyond the arch: dry earth, a thorn bush, and the yard's far wall in the sun.
box { <ArchLeft - 1, -0.05, RightZ + 0.3>, <ArchLeft + 8, 0, RightZ + 8> pigment { rgb <0.62, 0.42, 0.28> } normal { granite 0.3 scale 0.2 } }
object { StoneWall(10, 3.5, StoneTint*1.1) translate <ArchLeft - 2, 0, RightZ + 6> }
object { ThornBush(1.1) translate <ArchLeft + ArchWide*0.7, 0, RightZ + 3.5> }
light_source { <ArchLeft + 1, 3, RightZ + 2.5> rgb <1, 0.7, 0.45>*1.2 fade_distance 3 fade_power 2 }
object { Grass(<ArchLeft - 0.5, 0, RightZ + 1.5>, <ArchLeft + 3, 0, RightZ + 1.5>, 30, <0.5, 0.42, 0.2>) }

// Near the eye: worn paving, a dropped shield and stones.
object { Rubble(<-2.6, 0, 3.4>, 0.5, 8, StoneTint) }
object { ThornBush(0.6) translate <0.9, 0, 5.2> }
