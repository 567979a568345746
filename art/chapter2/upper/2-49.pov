// The study's vault, close: the iron frame in the slate-blue wall, the four bronze plates with their coloured
// half slots over the round vault plate, and each moving piece drawn alone so that it can turn: the plates at
// home, the vault plate, the vault's key, the four iron studs, the key holder that comes out on the right and the
// four coloured keys. The eye looks straight at the wall without perspective, with one light for every piece.
// Part = 0 the wall and the empty vault; 1 to 4 a plate; 5 the vault plate; 6 the vault key; 7 the studs side by
// side; 8 the key holder; 9 to 12 the yellow, green, red and blue key.
#include "kit.inc"
#include "vault.inc"

#ifndef (Part) #declare Part = 0; #end
Ares()

#macro Flat(Centre, W, H)
  camera { orthographic location Centre - z*3 direction z right x*W*U up y*H*U }
#end

light_source { <-2, 3, -3.2> rgb <1, 0.8, 0.6>*1.45 parallel point_at 0 }
light_source { <3, 1, -3> rgb <0.6, 0.52, 0.5>*0.6 parallel point_at 0 shadowless }
light_source { <0, 0, -4> rgb <0.42, 0.4, 0.4>*0.45 parallel point_at 0 shadowless }

#macro Wall(Visible)
  union {
    difference {
      box { <-2, -1.5, 0.04>, <2, 1.5, 0.3> }
      box { <-VaultFrameHalf, -VaultFrameHalf, -1>, <VaultFrameHalf, VaultFrameHalf, 1> }
      Plaster(<0.56, 0.62, 0.66>, <0.5, 0.1, 0.08>, 0, 0)
    }
    #if (!Visible) no_image #end
  }
#end

// The key holder: a board of dark oak with four iron cradles at the keys' homes.
#declare HolderAt = VaultAt(420, 160);
#macro Holder()
  union {
    superellipsoid { <0.1, 0.1> scale <40*U, 97*U, 6*U> translate -z*6*U BoardWood(<0.3, 0.17, 0.09>) }
    #for (Y, 0, 3)
      #local Home = array[4] { 90, 130, 180, 230 };
      box { <-30*U, (160 - Home[Y])*U - 14*U, -14*U>, <30*U, (160 - Home[Y])*U - 11*U, -6*U> Iron(0.5) }
    #end
    #for (I, 0, 1) sphere { <0, (I*2 - 1)*88*U, -8*U>, 4*U Iron(0.4) } #end
  }
#end

#macro Stud()
  union {
    cylinder { <0, 0, -6*U>, <0, 0, 0>, 17*U }
    sphere { 0, 1 scale <15*U, 15*U, 9*U> translate -z*6*U }
    Iron(0.5)
  }
#end

#switch (Part)
  #case (0)
    Flat(VaultAt(240, 160), 480, 320)
    object { Wall(true) }
    object { VaultBody(false) }
  #break
  #range (1, 4)
    Flat(PlateAt[Part - 1], 158, 158)
    object { HomePlate(Part - 1) translate PlateAt[Part - 1] - z*0.02 }
    object { Wall(false) }
  #break
  #case (5)
    Flat(VaultAt(204, 160), 152, 152)
    object { VaultDisc() translate -z*0.002 }
    object { Wall(false) }
  #break
  #case (6)
    Flat(VaultAt(204, 160), 72, 40)
    object { VaultKeyFlat() translate VaultAt(204, 160) + z*0.095 }
    object { VaultBody(false) no_image }
  #break
  #case (7)
    Flat(<-2 + 152*U, 2, 0>, 304, 76)
    #for (I, 0, 3) object { Stud() translate <-2 + (38 + I*76)*U, 2, -0.04> } #end
  #break
  #case (8)
    Flat(HolderAt, 88, 202)
    object { Holder() translate HolderAt - z*0.001 }
    object { Wall(false) }
  #break
  #range (9, 12)
    #local K = Part - 9;
    Flat(<0, 0, 0>, (K = 1 ? 66 : 68), (K = 1 ? 42 : 34))
    object { ColourKey(K) translate -z*0.03 }
    object { Wall(false) }
  #break
#end
