// The skip on every other processor: the 16-byte compare, which GCC turns into the processor's
// own vector instructions.
#include "framework/char_set.h"

const unsigned char* CharSet::skipRun(const unsigned char* p) const {
  return skipRunByLanes(p);
}
