// The mirror room, at the right edge of the central square: a room painted deep crimson above a black dado, its
// right part filled by a great mirror in a frame of black iron, which shows the room behind the eye and its door
// bright with the sunset. Shelves of jars on the left, a chest, shields and a sack on the floor below.
// Broken = 1 shows the mirror smashed by the rock: its middle gone, shards hanging in the frame and strewn on the
// floor, and through the hole a passage to the rug room, lit from within.
#include "kit.inc"
#include "household.inc"
#include "fortress.inc"
#include "../../items/models/rock.inc"

#ifndef (Broken) #declare Broken = 0; #end

RoomCamera(1.6, 150, 300)
Ares()

#declare Back = 4.6;
#declare Left = -3.4;
#declare Right = 3.6;
#declare Front = -4;
#declare Ceiling = 4;
#declare Wash = <0.62, 0.14, 0.1>;
#declare Dado = <0.06, 0.05, 0.05>;

// The mirror under its touch area (x 270 to 434, y 30 to 296): 2.3 m wide, 3.1 m tall, standing on the floor.
#declare MirrorLeft = At(282, 150, Back).x;
#declare MirrorWidth = At(422, 150, Back).x - MirrorLeft;
#declare MirrorHeight = 3.1;
#declare MirrorMid = MirrorLeft + MirrorWidth/2;

box { <Left, -0.1, Front>, <Right, 0, Back + 4> WeatheredStone(PavingTint*1.6) }
object { Paving(7, Front, Back, PavingTint*1.6) translate x*0.1 }
// The wall behind the mirror: whole while the mirror stands, and a passage through it behind the mirror.
object {
  PlasterWall(Right - Left, Ceiling, Wash, Dado, union { Opening(MirrorMid - 0.7 - Left, 1.4, 2.5, 0) })
  translate <Left, 0, Back + 0.02>
}
object { PlasterWall(Back - Front, Ceiling, Wash*0.9, Dado, NoHoles) rotate -y*90 translate <Left, 0, Front> }
object { PlasterWall(Back - Front, Ceiling, Wash*0.9, Dado, NoHoles) rotate y*90 translate <Right, 0, Back> }
// The wall behind the eye, which the mirror shows: the door to the square, bright with the sunset.
object {
  PlasterWall(Right - Left, Ceiling, Wash*0.9, Dado, union { Opening(0.2, 1.5, 2.45, 0) })
  rotate y*180 translate <Right, 0, Front>
}
box { <1.9, 0, Front - 3>, <3.4, 2.45, Front - 2.9> pigment { rgb <1, 0.66, 0.4>*1.8 } finish { emission 1 diffuse 0 } no_shadow }
light_source { <2.6, 1.6, Front + 0.6> rgb <1, 0.62, 0.36>*0.9 fade_distance 3 fade_power 1 SoftShadow(1) }
object { BeamCeiling(Left, Right, Front, Back, Ceiling, 7) }
box { <Left, Ceiling - 0.45, Back - 0.005>, <Right, Ceiling - 0.3, Back> pigment { rgb <0.75, 0.55, 0.2> } finish { specular 0.3 } }

// The mirror's frame of black iron with bronze bosses, and its feet.
#declare Frame = 0.14;
union {
  difference {
    box { <-Frame, 0, -0.1>, <MirrorWidth + Frame, MirrorHeight + Frame, 0.05> }
    box { <0, 0.12, -1>, <MirrorWidth, MirrorHeight, 1> }
  }
  Iron(0.2)
  translate <MirrorLeft, 0, Back - 0.15>
}
#for (I, 0, 5)
  sphere { <MirrorLeft + I*MirrorWidth/5, MirrorHeight + Frame/2, Back - 0.26>, 0.05 Bronze(BronzeTint*1.3) }
  sphere { <MirrorLeft - Frame/2, 0.3 + I*(MirrorHeight - 0.4)/5, Back - 0.26>, 0.05 Bronze(BronzeTint*1.3) }
  sphere { <MirrorLeft + MirrorWidth + Frame/2, 0.3 + I*(MirrorHeight - 0.4)/5, Back - 0.26>, 0.05 Bronze(BronzeTint*1.3) }
#end
// A crimson shield crowns the frame.
object { RoundShield(0.28, CrimsonTint) translate <MirrorMid, MirrorHeight + 0.02, Back - 0.3> }

#declare Glass = texture { pigment { rgb <0.8, 0.78, 0.74> } finish { reflection { 0.82 } specular 0.6 roughness 0.002 ambient 0 diffuse 0.05 } };
#declare GlassTop = MirrorHeight;
#declare GlassLow = 0.12;
#if (!Broken)
  box { <MirrorLeft, GlassLow, Back - 0.12>, <MirrorLeft + MirrorWidth, GlassTop, Back - 0.11> texture { Glass } }
#else
  // The glass broken where the rock struck, at about the mirror's middle: shards radiating from the blow, those
  // near it gone and the rest hanging a little askew in the frame; through the hole, the passage behind.
  #declare Blow = <MirrorMid, 1.45, Back - 0.115>;
  #declare Shards = seed(19);
  #declare Angle = 0;
  #while (Angle < 360)
    #local Step = 18 + 22*rand(Shards);
    #local Inner = 0;
    #while (Inner < 3.2)
      #local Outer = Inner + 0.35 + 0.5*rand(Shards);
      #local Gone = (Inner < 0.75 + 0.25*sin(radians(Angle*3)));
      #if (!Gone)
        intersection {
          prism {
            linear_sweep linear_spline -0.004, 0.004, 5,
            <Inner*cos(radians(Angle)), Inner*sin(radians(Angle))>,
            <Outer*cos(radians(Angle)), Outer*sin(radians(Angle))>,
            <Outer*cos(radians(Angle + Step)), Outer*sin(radians(Angle + Step))>,
            <Inner*cos(radians(Angle + Step)), Inner*sin(radians(Angle + Step))>,
            <Inner*cos(radians(Angle)), Inner*sin(radians(Angle))>
            rotate -x*90
            scale 0.985 translate <0, 0, 0>
            rotate <(rand(Shards) - 0.5)*6, (rand(Shards) - 0.5)*6, 0>
          }
          box { <MirrorLeft - Blow.x, GlassLow - Blow.y, -1>, <MirrorLeft + MirrorWidth - Blow.x, GlassTop - Blow.y, 1> }
          texture { Glass }
          translate Blow
        }
      #end
      #local Inner = Outer;
    #end
    #declare Angle = Angle + Step;
  #end
  // Shards on the floor before the mirror, and the rock among them.
  #for (I, 0, 26)
    #local P = OnGround(300 + 120*rand(Shards), 262 + 26*rand(Shards));
    #local S = 0.04 + 0.1*rand(Shards);
    prism {
      linear_spline 0, 0.006, 4, <0, 0>, <S, S*0.2>, <S*0.3, S*(0.6 + rand(Shards))>, <0, 0>
      rotate y*360*rand(Shards) rotate <rand(Shards)*10, 0, rand(Shards)*10> translate P
      texture { Glass }
    }
  #end
  // The blob's bounds are loose: it is set down by where its underside truly lies.
  #declare Big = object { Rock scale 6 rotate y*70 };
  #declare Under = trace(Big, <0, -5, 0>, y);
  object { Big translate OnGround(318, 282) - y*(Under.y - 0.01) }
#end

// Behind the mirror: the passage to the rug room, its far end lit warm, the fur rug glimpsed on the floor there.
difference {
  box { <MirrorMid - 0.9, -0.1, Back + 0.4>, <MirrorMid + 0.9, 2.7, Back + 4.2> }
  box { <MirrorMid - 0.7, 0, Back + 0.3>, <MirrorMid + 0.7, 2.5, Back + 4> }
  Plaster(<0.7, 0.46, 0.32>, Dado, 0.05, 0.5)
}
box { <MirrorMid - 0.6, 0.001, Back + 2.6>, <MirrorMid + 0.6, 0.01, Back + 3.8> pigment { leopard scale 0.12 turbulence 0.6 color_map { [0 rgb <0.75, 0.55, 0.3>] [0.6 rgb <0.8, 0.6, 0.34>] [0.75 rgb <0.16, 0.1, 0.06>] [1 rgb <0.12, 0.07, 0.04>] } } }
light_source { <MirrorMid, 2.1, Back + 3.4> rgb <1, 0.64, 0.36>*1.3 fade_distance 1.5 fade_power 2 }

// Left: shelves of jars on the back wall (x 100 to 260, y 50 to 150), a chest, shields and a sack below them.
object { Shelves(2.2, 0.35, 1.55, 2.7, 3) translate <At(110, 150, Back).x, 0, Back - 0.02> }
#declare ShelfX = At(110, 150, Back).x;
#for (I, 0, 3)
  object { Amphora(0.38, <0.62, 0.3, 0.14>) translate <ShelfX + 0.3 + I*0.5, 1.59, Back - 0.2> }
  object { Pot(0.3, <0.14, 0.1, 0.08>, 0.6) translate <ShelfX + 0.35 + I*0.5, 2.16, Back - 0.2> }
  object { Pot(0.28, ClayTint, 0.3) translate <ShelfX + 0.3 + I*0.52, 2.7, Back - 0.2> }
#end
object { Chest(1.1, 0.7, 0.55, 2, <0.35, 0.1, 0.06>, 0) translate <(60 - 240)*4.1/300, 0, 4.1> }
object { Sack(0.7, SackTint) translate OnGround(20, 292) }
object { RoundShield(0.36, IronTint) rotate x*-14 translate <(200 - 240)*4.2/300, 0, 4.25> }
object { RoundShield(0.36, CrimsonTint) rotate x*-12 rotate y*-10 translate <(150 - 240)*4.3/300, 0, 4.35> }
