#pragma once

#include "tools/check/Problems.h"

namespace check {

// Every number of the tables lies in its range (see Range): a monster can be killed, no time or speed is negative.
void CheckTableRanges(const Context& context);

}  // namespace check
