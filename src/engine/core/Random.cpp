#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937_64 generator;

}  // namespace

void seed(std::uint64_t value) {
  generator.seed(value);
}

double real() {
  // The standard distributions differ between libraries; the generator's top 53 bits do not.
  return static_cast<double>(generator() >> 11) * 0x1p-53;
}

std::size_t index(std::size_t count) {
  return static_cast<std::size_t>(real() * static_cast<double>(count));
}

}  // namespace engine::random
