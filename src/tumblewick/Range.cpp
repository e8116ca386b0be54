/*
 * Draws by scaling a random fraction to the count of numbers: from 2 to 4, 0.5 gives floor(1.5) +
 * 2 = 3.
 */
#include "tumblewick/Range.h"

#include <cmath>

#include "engine/core/Random.h"
#include "tumblewick/Helpers.h"

namespace tumblewick {

Range::Range(double min, double max) : _min(Helpers::round(min)), _max(Helpers::round(max)) {}

int Range::getRandomVal() const {
  // Counted in double, since the widest range has more numbers than an int holds.
  const double count = static_cast<double>(_max) - _min + 1;
  return static_cast<int>(std::floor(engine::random::real() * count) + _min);
}

}  // namespace tumblewick
