/*
 * Publishes the living loop through `running`, which lets the static `defer` reach it.
 */
#include "engine/core/FrameLoop.h"

#include <cassert>

namespace engine {
namespace {

FrameLoop* running = nullptr;

}  // namespace

FrameLoop::FrameLoop() {
  assert(running == nullptr && "one frame loop at a time");
  _root->_isRoot = true;
  running = this;
}

FrameLoop::~FrameLoop() {
  _root->dispose();
  running = nullptr;
}

void FrameLoop::defer(std::function<void()> call) {
  if (running != nullptr) running->_deferred.push_back(std::move(call));
}

void FrameLoop::step(double dt) {
  ++_frame;
  // Calls deferred while these run land in the other list and so wait for the next frame.
  _due.swap(_deferred);
  for (const auto& call : _due) call();
  _due.clear();
  _root->update(dt);
}

}  // namespace engine
