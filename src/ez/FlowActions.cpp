/*
 * Runs sub-actions or a named group and answers with a completion for the whole. `Sequence` and
 * `Debug` only describe themselves here and leave the running to their base classes. `Parallel`
 * starts everything in one call and joins the promises. `Repeat` lets the end of each pass start
 * the next, until the passes are used up, one of them fails or the script is gone.
 */
#include "ez/FlowActions.h"

#include "engine/scene/SceneScript.h"

namespace ez {

using namespace engine;

void Sequence::describe(Class<Sequence>& type) {
  type.path("ez.Sequence", "Runs its sub-actions one after another.").extends<ActionGroup>();
}

void Parallel::describe(Class<Parallel>& type) {
  type.path("ez.Parallel", "Starts all its sub-actions, and ends when the last of them has.")
      .extends<ActionGroup>();
}

Completion Parallel::onRunAsync(const EntityPtr& input) {
  std::vector<Promise> runs;
  runs.reserve(subActions.size());
  for (const ActionPtr& action : subActions) runs.push_back(action->run(input));
  return Promise::all(runs);
}

void Repeat::describe(Class<Repeat>& type) {
  type.path("ez.Repeat", "Runs its sub-actions in sequence, pass after pass.")
      .extends<ActionGroup>();
  type.property("count", &Repeat::count, "How many passes; below 0, without end.");
}

Completion Repeat::onRunAsync(const EntityPtr& input) {
  return count < 0 ? runForever(input) : runCount(input, count);
}

Completion Repeat::runCount(const EntityPtr& input, int passes) {
  // A count of 0 must stop here: `runPasses` would lower it to -1, run a pass and then never find
  // it equal to 0.
  if (passes <= 0) return {};
  Promise done;
  runPasses(input, passes, done);
  return done;
}

Promise Repeat::runForever(const EntityPtr& input) {
  Promise done;
  // An empty optional never equals 0, so only a failed pass or the loss of the script ends this
  // promise.
  runPasses(input, std::nullopt, done);
  return done;
}

/// All passes share one promise: a chain of them would grow for as long as the repeat runs.
void Repeat::runPasses(const EntityPtr& input, std::optional<int> passes, const Promise& done) {
  // The pass is counted before it runs. With 2, the first pass leaves 1 and is followed by
  // another; the second leaves 0 and the promise succeeds.
  if (passes) --*passes;
  // Everything is captured by value, because the caller's references may be gone when the pass
  // settles. Holding `self` keeps the action alive until then.
  runSubActions(input).onSettled([self = shared(this), input, passes, done](const Promise& pass) {
    if (pass.hasFailed()) return done.fail(pass.error());
    if (passes == 0) return done.succeed();
    // A pass without sub-actions would never notice by itself.
    if (!self->script()) return done.fail("the scene has gone");
    self->runPasses(input, passes, done);
  });
}

void RunAction::describe(Class<RunAction>& type) {
  type.path("ez.RunAction", "Runs another group of the script on its input, and waits for it.")
      .extends<Action>();
  type.property("name", &RunAction::name, "The group to run.", Names::Group);
}

Completion RunAction::onRunAsync(const EntityPtr& input) {
  // The group's own completion is returned, so this action ends when the group does.
  return script()->runGroup(name, input);
}

void Debug::describe(Class<Debug>& type) {
  type.path("ez.Debug", "Does nothing, and takes one step of a sequence.").extends<Action>();
  type.property("message", &Debug::message, "A note for whoever reads the script.");
}

}  // namespace ez
