/*
 * Replaces the global `operator new` and its deletes with malloc and free, and counts the
 * allocations of each thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}  // namespace

std::size_t bench::allocations() {
  return count;
}

void* operator new(std::size_t bytes) {
  ++count;
  // malloc(0) may return null, which would end in a throw here.
  if (void* memory = std::malloc(bytes > 0 ? bytes : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*bytes*/) noexcept {
  std::free(memory);
}
