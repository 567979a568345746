// The rock room's wall, seen face on by lamplight: a wall of rough red rocks with an iron safe door in its middle
// that has no handle. Eight of the rocks bear carved pips, one to eight, and can be pressed in. Pressed 1 draws
// all eight pressed, sunk in with their pips glowing; Open 1 swings the safe's door back on its empty hollow;
// Knob 1 lays the door knob, the item's own model, in the hollow.
#include "kit.inc"
#include "stronghold.inc"
#include "../items/models/door_knob.inc"

#ifndef (Pressed) #declare Pressed = 0; #end
#ifndef (Open) #declare Open = 0; #end
#ifndef (Knob) #declare Knob = 0; #end

Ares()
#declare U = 0.004;
camera { orthographic location -z*8 direction z right x*480*U up y*320*U }
#macro Face(X, Y) <(X - 240)*U, (160 - Y)*U, 0> #end

// A lantern's warm light from the upper left, and a fainter one from the right.
light_source { <-2.2, 1.8, -3> rgb <1, 0.72, 0.45>*1.4 SoftShadow(0.6) }
light_source { <2.5, -0.5, -3> rgb <1, 0.6, 0.4>*0.45 shadowless }
light_source { <0, 0.5, -6> rgb <0.5, 0.42, 0.45>*0.35 shadowless }

#declare RockTint = <0.5, 0.28, 0.2>;
#macro RockTexture(Shade)
  texture {
    pigment { granite scale 0.25 color_map { [0 rgb RockTint*1.1*Shade] [0.5 rgb RockTint*0.9*Shade] [1 rgb RockTint*0.6*Shade] } Anywhere() }
    normal { average normal_map { [1 granite 0.5 scale 0.05] [1 crackle 0.4 scale 0.08] } Anywhere() }
    finish { specular 0.06 roughness 0.08 }
  }
#end

// The mortar behind the rocks.
box { <-1.2, -0.8, 0.08>, <1.2, 0.8, 0.3> pigment { rgb <0.12, 0.07, 0.05> } }

// The eight rocks that press: centre and size on the screen, and their pips in dice order.
#declare Press = array[8] { <417, 145, 46, 46>, <263, 49, 50, 54>, <145, 172, 50, 60>, <37, 140, 50, 50>, <381, 63, 50, 50>, <348, 135, 50, 50>, <162, 83, 50, 50>, <100, 50, 50, 50> }
#macro Pips(N, R)
  #local Spots = array[8] {
    array[8] { <0, 0>, <9, 9>, <9, 9>, <9, 9>, <9, 9>, <9, 9>, <9, 9>, <9, 9> },
    array[8] { <-1, 1>, <1, -1>, <9, 9>, <9, 9>, <9, 9>, <9, 9>, <9, 9>, <9, 9> },
    array[8] { <-1, 1>, <0, 0>, <1, -1>, <9, 9>, <9, 9>, <9, 9>, <9, 9>, <9, 9> },
    array[8] { <-1, 1>, <1, 1>, <-1, -1>, <1, -1>, <9, 9>, <9, 9>, <9, 9>, <9, 9> },
    array[8] { <-1, 1>, <1, 1>, <0, 0>, <-1, -1>, <1, -1>, <9, 9>, <9, 9>, <9, 9> },
    array[8] { <-1, 1>, <1, 1>, <-1, 0>, <1, 0>, <-1, -1>, <1, -1>, <9, 9>, <9, 9> },
    array[8] { <-1, 1>, <1, 1>, <-1, 0>, <0, 0>, <1, 0>, <-1, -1>, <1, -1>, <9, 9> },
    array[8] { <-1.5, 0.5>, <-0.5, 0.5>, <0.5, 0.5>, <1.5, 0.5>, <-1.5, -0.5>, <-0.5, -0.5>, <0.5, -0.5>, <1.5, -0.5> }
  }
  union {
    #for (I, 0, 7)
      #if (Spots[N - 1][I].x < 5)
        sphere { <Spots[N - 1][I].x*R, Spots[N - 1][I].y*R, 0>, R*0.42 }
      #end
    #end
  }
#end
#for (N, 1, 8)
  #local P = Press[N - 1];
  #local C = Face(P.x, P.y);
  #local Sunk = Pressed*0.03;
  #local Front = -0.06 + Sunk;
  union {
    difference {
      superellipsoid { <0.35, 0.35> scale <P.z*U/2 - 0.006, P.t*U/2 - 0.006, 0.09> translate z*0.03 rotate z*(rand(Dice) - 0.5)*8 }
      object { Pips(N, min(P.z, P.t)*U*0.2) translate -z*0.06 }
      RockTexture(1 - Pressed*0.45)
    }
    // The pips' hollows: dark, or glowing like embers once the rock is pressed.
    object { Pips(N, min(P.z, P.t)*U*0.2) scale <1, 1, 0.3> translate -z*0.05
      texture { pigment { rgb (Pressed ? <1, 0.45, 0.1> : <0.05, 0.03, 0.02>) } finish { emission (Pressed ? 1.2 : 0) } } }
    translate C + z*(Sunk)
  }
#end

// The other rocks, packed round the eight and the safe.
#declare Taken = array[9];
#for (Y, 0, 330, 44)
  #for (X, -10, 500, 52)
    #local Jx = X + (mod(Y, 88) = 0 ? 0 : 26) + (rand(Dice) - 0.5)*10;
    #local Jy = Y + (rand(Dice) - 0.5)*8;
    #local Free = true;
    #for (N, 1, 8)
      #if (abs(Jx - Press[N - 1].x) < 50 & abs(Jy - Press[N - 1].y) < 50) #local Free = false; #end
    #end
    #if (Jx > 165 & Jx < 330 & Jy > 70 & Jy < 248) #local Free = false; #end
    #if (Free)
      superellipsoid { <0.4, 0.4> scale <(48 + rand(Dice)*8)*U/2, (40 + rand(Dice)*6)*U/2, 0.08> rotate z*(rand(Dice) - 0.5)*10 translate Face(Jx, Jy) + z*0.04 RockTexture(0.85 + rand(Dice)*0.25) }
    #end
  #end
#end

// Small stones packed behind in the gaps, clear of the eight so that each stands free.
#for (Y, 0, 330, 22)
  #for (X, -10, 500, 24)
    #local Jx = X + (rand(Dice) - 0.5)*10;
    #local Jy = Y + (rand(Dice) - 0.5)*8;
    #local Free = true;
    #for (N, 1, 8)
      #if (abs(Jx - Press[N - 1].x) < Press[N - 1].z/2 + 14 & abs(Jy - Press[N - 1].y) < Press[N - 1].t/2 + 14) #local Free = false; #end
    #end
    #if (Jx > 170 & Jx < 324 & Jy > 78 & Jy < 238) #local Free = false; #end
    #if (Free)
      superellipsoid { <0.45, 0.45> scale <(20 + rand(Dice)*8)*U/2, (16 + rand(Dice)*6)*U/2, 0.05> rotate z*rand(Dice)*40 translate Face(Jx, Jy) + z*0.09 RockTexture(0.7 + rand(Dice)*0.25) }
    #end
  #end
#end

// The safe: a door of black iron, studded, in a frame of dressed stone, with no handle; open, it swings back on
// its hinge at the left and shows the hollow, lined with red stone.
#declare SafeLo = Face(182, 226);
#declare SafeHi = Face(312, 90);
union {
  difference {
    box { SafeLo - z*0.07, SafeHi + z*0.3 }
    box { SafeLo + <0.04, 0.04, -0.2>, SafeHi + <-0.04, -0.04, 0.25> }
  }
  RockTexture(1.25)
}
box { SafeLo + <0.04, 0.04, 0.2>, SafeHi + <-0.04, -0.04, 0.25> RockTexture(0.5) }
union {
  box { <0, 0, 0>, <SafeHi.x - SafeLo.x - 0.09, SafeHi.y - SafeLo.y - 0.09, 0.04> Iron(0.5) }
  #for (I, 0, 3) #for (J, 0, 3)
    sphere { <0.05 + I*(SafeHi.x - SafeLo.x - 0.19)/3, 0.05 + J*(SafeHi.y - SafeLo.y - 0.19)/3, 0>, 0.012 Iron(0.3) }
  #end #end
  box { <0.02, 0.02, -0.005>, <SafeHi.x - SafeLo.x - 0.11, SafeHi.y - SafeLo.y - 0.11, 0> Iron(0.8) }
  rotate y*Open*100
  translate SafeLo + <0.045, 0.045, -0.02>
}
// A shelf of stone across the hollow, where the knob lies.
box { <SafeLo.x + 0.04, Face(0, 165).y, -0.12>, <SafeHi.x - 0.04, Face(0, 158).y, 0.22> RockTexture(0.9) }
#if (Knob) object { DoorKnob translate -y*0.03 scale 1.6 rotate z*-90 rotate x*20 translate Face(242, 145) - y*0.014 } #end
