// The one source of chance for the game's rules. The same seed gives the same numbers on every
// machine, so a seed and a list of inputs replay a game exactly.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::random {

void seed(std::uint64_t value);

/// Uniform in [0, 1).
double real();

/// A uniformly drawn position in a list of `count` items.
std::size_t index(std::size_t count);

/// Takes a uniformly drawn item out of a list that is not empty.
template <typename T>
T take(std::vector<T>& items) {
  const auto drawn = items.begin() + static_cast<std::ptrdiff_t>(index(items.size()));
  T item = std::move(*drawn);
  items.erase(drawn);
  return item;
}

template <typename T>
std::vector<T> shuffled(std::vector<T> items) {
  std::vector<T> order;
  while (!items.empty()) order.push_back(take(items));
  return order;
}

}  // namespace engine::random
