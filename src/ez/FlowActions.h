// The actions that give a script its shape: one after another, all together, again and again, and
// by the name of another group. None keeps anything from one run to the next.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Action.h"

namespace ez {

class Sequence : public engine::ActionGroup {
 public:
  static void describe(engine::Class<Sequence>& type);
};

/// Fails as soon as one sub-action does; the others run on.
class Parallel : public engine::ActionGroup {
 public:
  static void describe(engine::Class<Parallel>& type);

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

class Repeat : public engine::ActionGroup {
 public:
  static void describe(engine::Class<Repeat>& type);

  int count = -1;  ///< Below 0, for as long as the scene lasts.

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;

 private:
  engine::Completion runCount(const engine::EntityPtr& input, int passes);
  engine::Promise runForever(const engine::EntityPtr& input);
  void runPasses(const engine::EntityPtr& input, std::optional<int> passes,
                 const engine::Promise& done);
};

class RunAction : public engine::Action {
 public:
  static void describe(engine::Class<RunAction>& type);

  std::string name;

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

/// A note in a script.
class Debug : public engine::Action {
 public:
  static void describe(engine::Class<Debug>& type);

  std::string message;
};

}  // namespace ez
