// Athena's shrine behind the middle door of the street: her statue in the light that falls from the opening in
// the roof, the altar before her, owls on pillars to either side, columns along the walls painted red and blue,
// lamps on their stands, olive trees in jars and the offerings of the city, all on walls of warm red.
#include "kit.inc"
#include "shrine.inc"

RoomCamera(1.3, 138, 330)
Athena()

// The altar's front stands where the ground meets row 255, its middle at x 240.
#declare AltarFront = 1.3*330/(255 - 138);
#declare AltarAt = <0, 0, AltarFront + AltarDeep/2>;
#declare Back = AltarAt.z + StatueBack + 1.3;
#declare Side = 4.2;
#declare Roof = 5.5;

box { <-Side, -0.1, -1>, <Side, 0, Back> WeatheredStone(PavingTint*0.9) }
object { Paving(2*Side, -0.5, Back, PavingTint) }
// The walls: painted the warm red that shows through the shrine's door from the street, a darker dado below,
// a meander under the roof.
#declare ShrineRed = <0.7, 0.34, 0.22>;
#declare ShrineWall = union {
  PlasterWall(2*Side, Roof, ShrineRed, <0.42, 0.12, 0.07>, NoHoles)
  object { Frieze(2*Side, 0.35, 0.9) translate y*(Roof - 0.8) }
};
object { ShrineWall translate <-Side, 0, Back> }
object { ShrineWall rotate -y*90 translate <-Side, 0, Back - 2*Side> }
object { ShrineWall rotate y*90 translate <Side, 0, Back> }
box { <-Side, Roof, -1>, <Side, Roof + 0.3, Back + 0.5> BoardWood(<0.25, 0.16, 0.09>) }
#for (Z, 0, Back, 1.1) box { <-Side, Roof - 0.3, Z>, <Side, Roof, Z + 0.25> BoardWood(<0.25, 0.16, 0.09>) } #end

// The light of the morning through the opening in the roof, onto the goddess; the door's light from behind.
light_source { AltarAt + <-1, 12, StatueBack - 0.5> rgb <1, 0.93, 0.8>*1.8 spotlight point_at AltarAt + z*StatueBack radius 9 falloff 16 SoftShadow(0.8) }
light_source { <0, 2.4, -1.5> rgb <0.8, 0.82, 0.9>*0.8 SoftShadow(1.5) }
light_source { <0, 4.5, Back - 2> rgb <1, 0.88, 0.72>*0.3 shadowless }

object { ShrineStatue() translate AltarAt }
object { ShrineAltar(0, 0, 0) translate AltarAt }
// Behind the goddess a painted panel, blue with gold stars, so that her white stands clear.
box { <-1.4, 1.2, Back - 0.05>, <1.4, 4.3, Back - 0.02> pigment { granite scale 0.05 color_map { [0 rgb BandTint*0.7] [0.85 rgb BandTint*0.7] [0.86 rgb GoldTint] [1 rgb GoldTint] } } }

// Owls on their pillars to either side of the statue; columns along the walls; lamp stands by the altar.
#for (S, -1, 1, 2)
  object { OwlPillar(1.7, StoneTint*1.1) translate AltarAt + <S*1.45, 0, StatueBack> }
  #for (Z, 0, 2) object { Column(Roof - 0.3, StoneTint*1.1) translate <S*(Side - 0.7), 0, 2.2 + Z*2.2> } #end
  union {
    cylinder { 0, y*1.2, 0.025 }
    cone { 0, 0.18, y*0.12, 0.02 }
    cone { y*1.2, 0.03, y*1.28, 0.12 }
    Bronze(BronzeTint)
    translate AltarAt + <S*0.95, 0, -0.45>
  }
  object { Flame(0.12, 0.9) translate AltarAt + <S*0.95, 1.27, -0.45> }
  object { OliveTree(2.3) scale 0.7 translate <S*2.6, 0.5, Back - 0.8> }
  object { Pot(0.55, ClayTint, 0.2) scale <1.4, 1, 1.4> translate <S*2.6, 0, Back - 0.8> }
#end
// The city's offerings: jars of oil, a basket of figs, a folded cloth, a wreath at the foot of the altar.
object { Amphora(0.75, ClayTint) translate AltarAt + <-0.95, 0, -0.9> }
object { Amphora(0.55, ClayTint*1.1) translate AltarAt + <-1.25, 0, -0.7> }
object { Basket(0.4, 0.2, WickerTint) translate AltarAt + <0.85, 0, -0.95> }
#for (I, 0, 6) sphere { AltarAt + <0.85 + 0.12*(rand(Dice) - 0.5), 0.21, -0.95 + 0.12*(rand(Dice) - 0.5)>, 0.04 pigment { rgb <0.35, 0.2, 0.3> } } #end
box { <-0.2, 0, -0.15>, <0.2, 0.08, 0.15> Cloth(<0.75, 0.6, 0.3>) rotate y*15 translate AltarAt + <1.4, 0, -0.6> }
torus { 0.16, 0.025 pigment { rgb LeafTint*1.3 } normal { bumps 0.6 scale 0.01 } translate AltarAt + <0.2, 0.03, -0.6> }
