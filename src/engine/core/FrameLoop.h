// The heartbeat: owns the root entity and the calls that wait for the next frame. One loop exists
// at a time, and it is the game's only source of time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Entity.h"

namespace engine {

class FrameLoop {
 public:
  FrameLoop();
  /// Disposes the tree and drops the waiting calls.
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  /// Runs `call` at the start of the next frame, after those deferred before it.
  static void defer(std::function<void()> call);

  /// One frame of `dt` seconds: the deferred calls, then the update of the tree.
  void step(double dt);

  const EntityPtr& root() const { return _root; }
  /// How many frames have begun.
  std::uint64_t frame() const { return _frame; }

 private:
  EntityPtr _root = Entity::create();
  std::vector<std::function<void()>> _deferred;
  std::vector<std::function<void()>> _due;
  std::uint64_t _frame = 0;
};

}  // namespace engine
