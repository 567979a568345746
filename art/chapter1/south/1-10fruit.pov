// The fruit of the basket's pairs, five rounds of nine, each round on one sheet of three by three, on nothing.
// Within a round no two share an outline or a colour, so that any two can be told apart at any turn; Round picks
// the sheet.
#include "kit.inc"
#include "agora.inc"

#ifndef (Round) #declare Round = 1; #end

// The eye looks straight at the sheet; each fruit is tipped towards it, so that it shows from above and aslant
// and stays in the middle of its cell.
camera { orthographic location <1.35, -1.35, -10> look_at <1.35, -1.35, 0> right x*2.7 up y*2.7 }
light_source { <-8, 10, -10> rgb 1.3 SoftShadow(2) }
light_source { <8, -4, -12> rgb 0.5 shadowless }
light_source { <0, 20, -2> rgb 0.3 shadowless }

// The kinds, by number.
#macro Kind(N)
  #switch (N)
    #case (1) Apple(0.62, <0.75, 0.08, 0.06>) #break
    #case (2) Pear(0.85, <0.72, 0.7, 0.2>) #break
    #case (3) Lemon(0.7, <0.95, 0.82, 0.1>) #break
    #case (4) Grapes(0.62, <0.3, 0.12, 0.35>) #break
    #case (5) Orange(0.6) #break
    #case (6) Fig(0.6) #break
    #case (7) Pomegranate(0.62) #break
    #case (8) Cherries(0.72) #break
    #case (9) OliveSprig(0.8) #break
    #case (10) Plum(0.58) #break
    #case (11) MelonSlice(0.5) #break
    #case (12) Walnut(0.7) #break
    #case (13) Grapes(0.62, <0.55, 0.7, 0.2>) #break
    #case (14) Lime(0.62) #break
    #case (15) Apricot(0.64) #break
    #case (16) PomegranateHalf(0.66) #break
    #case (17) Apple(0.62, <0.45, 0.7, 0.12>) #break
  #end
#end

#declare Rounds = array[5][9] {
  { 1, 2, 3, 4, 5, 6, 7, 8, 9 },
  { 10, 11, 12, 13, 14, 15, 16, 8, 9 },
  { 1, 11, 4, 12, 3, 10, 8, 2, 5 },
  { 2, 7, 13, 6, 15, 12, 9, 11, 8 },
  { 17, 16, 5, 3, 4, 10, 12, 9, 2 }
}

#for (I, 0, 8)
  #declare Dice = seed(Round*31 + I*7);
  #local Fruit = object { Kind(Rounds[Round - 1][I]) rotate y*(20 + 40*rand(Dice)) rotate x*-50 }
  object {
    Fruit
    translate -(min_extent(Fruit) + max_extent(Fruit))/2
    translate <mod(I, 3)*0.9 + 0.45, -(div(I, 3)*0.9 + 0.45), 0>
  }
#end
