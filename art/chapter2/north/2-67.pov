// The gate of the war god's city, seen from before it at sunset: the lock's bronze plate across the leaves, where
// the gate is touched. State: Open 1 swings the leaves in on the smith god's country beyond; With 1 lays the
// medallion in the lock; Solved sets the pegs to the opening combination and lights the lock.
#include "kit.inc"
#include "gate.inc"

#ifndef (Open) #declare Open = 0; #end
#ifndef (With) #declare With = 0; #end
#ifndef (Solved) #declare Solved = 0; #end

RoomCamera(1.6, 217, 300)
Ares()
Sky()
Sun()
Haze(300)

// The gate's foot meets the ground at row 262, its lock at column 250 and row 195.
#declare GateZ = 1.6*300/(262 - 217);
#declare GateX = (250 - 240)*GateZ/300;
#declare Start = array[5] { 0, -2, -2, -2, 0 }
#declare Solution = array[5] { 2, 0, 1, -2, 0 }

Ground(PavingTint)
object { Paving(18, -0.5, GateZ - 0.9, PavingTint) translate x*GateX }
object { AresGate(Open*72, #if (Solved) Solution #else Start #end, With, Solved*2) translate <GateX, 0, GateZ> }
#for (S, -1, 1, 2)
  object { StoneWall(10, 5.2, StoneTint*0.95) translate <GateX + S*(GateWide/2 + 0.35 + TowerWide) + (S - 1)*5, 0, GateZ + 0.5> }
  object { Crenels(10, 0.6, 0.45, StoneTint) translate <GateX + S*(GateWide/2 + 0.35 + TowerWide) + (S - 1)*5, 5.25, GateZ + 0.45> }
#end
// Spoils of old wars at the gate's foot: a shield fallen on its face, a broken spear, stones, dry thorns.
object { BossShield(0.45, <0.6, 0.42, 0.2>) rotate x*-80 translate <GateX - 3.8, 0.12, GateZ - 2.6> }
object { ThornBush(0.7) translate <GateX + 4.6, 0, GateZ - 1.4> }
object { ThornBush(0.5) translate <GateX - 5.2, 0, GateZ - 1.2> }
object { Rubble(<GateX + 2.9, 0, GateZ - 2.8>, 0.6, 9, StoneTint) }
object { Grass(<GateX - 7, 0, GateZ - 0.95>, <GateX + 7, 0, GateZ - 0.95>, 40, <0.42, 0.36, 0.18>) }

#if (Open) object { BeyondAresGate() translate <GateX, 0, GateZ> } #end
