// The painting room behind the hall's left door: walls washed pale ochre over a black dado, the painting of the
// war god's chariot in a bronze frame on the back wall, and behind it the wall safe; a red cupboard on the left,
// a table of small dishes on the right, a bronze lamp stand.
// Moved = 1 takes the painting down and props it against the wall beside the safe; Solved = 1 shows the safe
// open (the board gone), Rolled = 1 with the scroll in it.
#include "kit.inc"
#include "furnishings.inc"
#include "townhouse.inc"
#include "household.inc"
#include "agora.inc"
#include "armoury.inc"
#include "safe.inc"

#ifndef (Moved) #declare Moved = 0; #end
#ifndef (Solved) #declare Solved = 0; #end
#ifndef (Rolled) #declare Rolled = 1; #end

RoomCamera(1.6, 140, 300)
Ares()

#declare Back = 4.5;
#declare Left = -3.2;
#declare Right = 3.8;
#declare Ceiling = 3.6;
#declare Wash = <0.8, 0.64, 0.46>;
#declare Dado = <0.08, 0.05, 0.04>;

// The safe's place: its centre shows at (295, 105); it is 0.78 m across, the painting 1.02 m.
#declare SafeAt = At(295, 105, Back);
#declare SafeAt = <SafeAt.x, SafeAt.y, Back>;
#declare SafeSize = 0.78;
#declare PaintingSize = Span(68, Back);

box { <Left, -0.1, -1>, <Right, 0, Back> WeatheredStone(PavingTint*1.4) }
object { Paving(7, -0.5, Back, PavingTint*1.5) translate x*0.3 }
// The back wall, with the safe's hole.
object {
  PlasterWall(Right - Left, Ceiling, Wash, Dado,
    union {
      object { SafeHole(SafeSize) translate SafeAt - <Left, 0, Back> }
    })
  translate <Left, 0, Back>
}
object { SafeNiche(SafeSize, 0.4) translate SafeAt }
// The sunset through the hall's door behind the eye, low and hot, across the floor and up the back wall.
light_source { <-2.5, 1.2, -3> rgb <1, 0.6, 0.3>*0.8 spotlight point_at <1, 1.5, Back> radius 25 falloff 45 }
object { PlasterWall(6, Ceiling, Wash*0.95, Dado, NoHoles) rotate -y*90 translate <Left, 0, -1.5> }
object { PlasterWall(6, Ceiling, Wash*0.95, Dado, NoHoles) rotate y*90 translate <Right, 0, Back> }
box { <Left, Ceiling, -1.5>, <Right, Ceiling + 0.2, Back + 0.5> BoardWood(<0.3, 0.16, 0.1>) }
#for (Z, -0.5, Back, 1) box { <Left, Ceiling - 0.25, Z>, <Right, Ceiling, Z + 0.22> BoardWood(<0.3, 0.16, 0.1>) } #end
// A painted frieze of red under the beams, the room's own: a row of small black shields on red.
box { <Left, Ceiling - 0.55, Back - 0.02>, <Right, Ceiling - 0.3, Back - 0.01> pigment { rgb <0.55, 0.1, 0.06> } }
#for (X, Left + 0.25, Right, 0.5)
  cylinder { <X, Ceiling - 0.425, Back - 0.03>, <X, Ceiling - 0.425, Back - 0.02>, 0.08 pigment { rgb 0.06 } }
#end

// Warm light: the lamp's glow and a soft fill from the doorway behind the eye.
light_source { <0.6, 2.6, -1.2> rgb <1, 0.85, 0.7>*0.55 spotlight point_at <0.5, 1.2, Back> radius 50 falloff 80 SoftShadow(1) }
light_source { <-0.5, 2.8, 2.2> rgb <1, 0.75, 0.5>*0.15 shadowless }

// Left (x 30 to 210): a tall cupboard, shut, with a crimson cloth folded on its top and a jar beside it.
object { Cupboard(1.5, 2.3, 0.55, <0.42, 0.08, 0.06>, 0) translate <-2.05, 0, Back - 0.3> }
object { Pot(0.9, ClayTint*1.1, 0) translate <-0.9, 0, Back - 0.4> }

// The bronze lamp stand between the cupboard and the safe.
object { LampStand(1.6) translate <-0.45, 0, Back - 0.5> }

// Right (x 280 to 440, y 180 to 250): the table of small dishes and things.
#declare TableTop = OnLevel(365, 200, 0.82);
object { Table(1.6, 0.75, 0.82) translate <TableTop.x, 0, TableTop.z + 0.3> }
#for (K, 0, 6)
  #local P = <TableTop.x - 0.65 + K*0.22, 0.82, TableTop.z + 0.1 + 0.25*mod(K, 2)>;
  #if (mod(K, 3) = 0)
    object { Bowl(0.16, <0.5, 0.2, 0.08>) translate P }
  #elseif (mod(K, 3) = 1)
    object { Pot(0.14, ClayTint*(0.9 + 0.1*K/6), 0.5) translate P }
  #else
    cylinder { P, P + y*0.02, 0.07 PolishedMetal(BronzeTint) }
  #end
#end
object { OilLamp() translate <TableTop.x + 0.55, 0.82, TableTop.z + 0.3> }

// The painting, hung over the safe, or propped against the wall to the left of it, below.
#declare Painting = union {
  object { Panel(PaintingSize, PaintingSize, "chariot-painting.png") }
  difference {
    box { <-0.06, -0.06, -0.08>, <PaintingSize + 0.06, PaintingSize + 0.06, 0> }
    box { <0, 0, -1>, <PaintingSize, PaintingSize, 1> }
    Bronze(BronzeTint*1.1)
  }
};
#if (!Moved)
  object { Painting translate SafeAt + <-PaintingSize/2, -PaintingSize/2, -0.1> }
#else
  #declare Propped = OnGround(240, 248);
  object { Painting rotate x*-12 translate <Propped.x - PaintingSize/2, 0, Back - 0.3> }
#end

// The safe: shut by the knights' board until it is solved, then open, the scroll in it until it is taken.
#if (!Solved)
  object { KnightBoardFull(SafeSize*0.96) translate SafeAt - z*0.02 }
#elseif (Rolled)
  object { ScrollInNiche(SafeSize) translate <SafeAt.x, SafeAt.y - SafeSize/2, Back + 0.15> }
#end
