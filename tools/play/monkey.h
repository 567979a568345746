#pragma once

#include "play/runner.h"

namespace peakhaven::play {

// `count` random actions from a generator of its own: mostly taps at the centres of what takes touches, some
// taps anywhere, drags, held items and waits. It checks nothing; faults show as sanitizer reports or crashes.
Outcome monkey(Runner& runner, unsigned seed, long count);

}  // namespace peakhaven::play
