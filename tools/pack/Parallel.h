// Spreads independent jobs over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace pack {

inline unsigned coreCount() {
  return std::max(1U, std::thread::hardware_concurrency());
}

/// Runs job(0) to job(count - 1), all of them, then throws what the first to fail in that order
/// threw: which fault is reported does not depend on timing.
template <typename Job>
void parallelFor(std::size_t count, const Job& job) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> workers(std::min<std::size_t>(count, coreCount()));
    for (auto& worker : workers) worker = std::jthread(work);
  }
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace pack
