// The gem box seen from straight above on its table: nine gems of nine shapes and colours in the lid, five glass
// lamps down its right side. Part chooses what is drawn: 0 the box waiting, 1 every gem lit, 2 the gems alone
// greyed, 3 the lamps alone (Stages of them lit), 4 a glow round lamp Stages (Flash 1 green, 2 red), 5 the box
// open on its crimson cloth (Handle 1 with the crank handle in it).
#include "kit.inc"
#include "wing.inc"
#include "gembox.inc"

#ifndef (Part) #declare Part = 0; #end
#ifndef (Stages) #declare Stages = 0; #end
#ifndef (Flash) #declare Flash = 1; #end
#ifndef (Handle) #declare Handle = 0; #end

Ares()
camera { orthographic location y*3 direction -y up z*320*GemUnit right x*480*GemUnit sky z }

// The low sun through the room's round window from the upper left, a fire basket's glow from the right.
light_source { <-2.5, 3, 1.5> rgb <1, 0.75, 0.5>*1.3 SoftShadow(0.5) }
light_source { <2.5, 2, -1.5> rgb <1, 0.6, 0.35>*0.45 shadowless }
light_source { <0, 4, -1> rgb <0.6, 0.5, 0.55>*0.35 shadowless }

#switch (Part)
  #case (0) #case (1) #case (5)
    box { <-3, -0.05, -3>, <3, 0, 3> BoardWood(<0.5, 0.32, 0.2>) }
    #if (Part = 5)
      object { GemBox(1, 1, 0, Handle) }
    #else
      object { GemBox(0, 0, 0, 0) }
      #declare AllLit = (Part = 1);
      #for (N, 1, 9)
        object { Gem(N, AllLit, 0) translate OnLid(GemCentre[N - 1].x, GemCentre[N - 1].y) }
        // A lit gem rings its socket with its own light.
        #if (AllLit)
          torus { 0.068, 0.009 translate OnLid(GemCentre[N - 1].x, GemCentre[N - 1].y) + y*0.004 texture { pigment { rgb GemTint[N - 1]*0.6 + 0.4 } finish { emission 1.2 diffuse 0 } } }
        #end
      #end
    #end
  #break
  #case (2)
    #for (N, 1, 9) object { Gem(N, 0, 1) translate OnLid(GemCentre[N - 1].x, GemCentre[N - 1].y) } #end
  #break
  #case (3)
    #for (I, 0, Stages - 1) object { Lamp(1) translate OnLid(LampColumn, LampRow[I]) + y*0.04 } #end
  #break
  #case (4)
    torus { 0.03, 0.007 translate OnLid(LampColumn, LampRow[Stages - 1]) + y*0.05 texture { pigment { rgb (Flash = 1 ? <0.2, 1, 0.3> : <1, 0.1, 0.05>) } finish { emission 1.5 diffuse 0 } } }
    sphere { OnLid(LampColumn, LampRow[Stages - 1]) + y*0.04, 0.021 scale <1, 0.7, 1> texture { pigment { rgb (Flash = 1 ? <0.5, 1, 0.5> : <1, 0.35, 0.3>) } finish { emission 1.2 diffuse 0 } } }
  #break
#end
