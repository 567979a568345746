// The ruby apple in its pocket.
#include "kit.inc"
#include "models/ruby_apple.inc"
#include "pocket.inc"
Pocket(RubyApple, <0, 0, 0>, 0)
