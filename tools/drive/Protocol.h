// The driver's commands as text: one a line, each answered with one line of JSON. docs/driver.md
// lists them.
#pragma once

#include <iosfwd>

#include "drive/Driver.h"

namespace drive {

/// Until the input ends.
void serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace drive
