// Actions on the frames of the input's movie clip: its own, or else the first below it. Without a
// clip they do nothing, and complete.
#pragma once

#include <string>

#include "engine/scene/Action.h"

namespace tumblewick {

enum class FramePosition { First, Second, BeforeLast, Last };
constexpr auto namesOf(FramePosition) {
  return engine::names("First", "Second", "BeforeLast", "Last");
}

class IfActualFrameAction : public engine::Condition {
 public:
  static void describe(engine::Class<IfActualFrameAction>& type);

  FramePosition framePos = FramePosition::First;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

class IfMovieOnAFrame : public engine::Condition {
 public:
  static void describe(engine::Class<IfMovieOnAFrame>& type);

  int frameNum = 1;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

class MoveByNbFrame : public engine::Action {
 public:
  static void describe(engine::Class<MoveByNbFrame>& type);

  int nbFrame = 1;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

/// The stop stays with the clip: it pauses at that label every time from then on. There is nothing
/// to wait for if the clip has no such label.
class StopMovieAtLabel : public engine::Action {
 public:
  static void describe(engine::Class<StopMovieAtLabel>& type);

  std::string label;
  bool waitForComplete = false;

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
