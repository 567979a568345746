// The column with the stone snake, close up: a column of red stone in its dim chamber, the snake of grey stone
// coiled about it from its foot, its head lying over a small niche; high in the column a round hole; on the right
// an old painted vase hung with spider webs. Step 1 is the snake at rest, Steps 2 to 10 its movement once the apple
// lies in the hole (Apple = 1), the head lifting towards it and the niche showing the big yellow gem; Taken = 1
// leaves the niche empty.
#include "kit.inc"
#include "armoury.inc"
#include "westrooms.inc"
#include "snake.inc"
#include "../items/models/ruby_apple.inc"
#include "../items/models/big_yellow_gem.inc"

#ifndef (Step) #declare Step = 1; #end
#ifndef (Apple) #declare Apple = 0; #end
#ifndef (Taken) #declare Taken = 0; #end
#declare Rise = (Step - 1)/9;

// 200 units to the metre at the column's face; its axis shows at x 243, the hole at (250, 90).
CloseUpCamera(0.8, 0, 500)
#declare Depth = 2.5;
#declare Axis = <At(243, 160, Depth).x, 0, Depth + ColumnRadius>;
Ares()
light_source { Axis + <-1.2, 2.4, -2.2> rgb <1, 0.82, 0.62>*0.9 SoftShadow(0.5) }
light_source { Axis + <1.5, 1, -2> rgb <1, 0.62, 0.42>*0.25 shadowless }

box { <-4, -0.1, -2>, <4, 0, 6> WeatheredStone(PavingTint*1.4) }
object { StoneWall(8, 3.6, StoneTint*1.05) translate <-4, 0, Axis.z + 1.4> }
object { Paving(8, -1, Axis.z + 1.4, PavingTint*1.5) }
object { SnakeColumn(3.2, StoneTint*1.25) translate Axis }
object { StoneSnake(Rise) translate Axis }
#if (!Taken)
  object { BigYellowGem scale 2.2 rotate x*-70 translate Axis + <0, NicheY - 0.035, -0.11> }
#end
#if (Apple)
  object { RubyApple scale 1.4 translate Axis + <At(250, 90, Depth).x - Axis.x, HoleY - 0.045, -0.09> }
#end
light_source { Axis + <0, NicheY + 0.1, -0.4> rgb <1, 0.85, 0.5>*0.2 fade_distance 0.3 fade_power 2 shadowless }

// The vase on the right, grey with dust and hung with webs.
#declare VaseAt = OnGround(378, 264);
object { Amphora(0.75, ClayTint*0.8) translate VaseAt }
#for (K, 0, 9)
  #local A = VaseAt + <-0.15 + rand(Dice)*0.3, 0.35 + rand(Dice)*0.35, -0.1>;
  #local B = VaseAt + <-0.3 + rand(Dice)*0.6, 0.1 + rand(Dice)*0.6, -0.15>;
  cylinder { A, B, 0.0015 pigment { rgbt <0.95, 0.95, 0.95, 0.3> } finish { emission 0.3 } no_shadow }
#end
#for (K, 0, 5)
  torus { 0.03 + K*0.025, 0.0012 rotate x*90 scale <1, 0.8, 1> translate VaseAt + <0.12, 0.6, -0.16> pigment { rgbt <0.95, 0.95, 0.95, 0.35> } finish { emission 0.3 } no_shadow }
#end
object { CrimsonHanging(0.5, 1.6, CrimsonTint*0.8) translate <Axis.x - 1.1, 2.6, Axis.z + 1.3> }
