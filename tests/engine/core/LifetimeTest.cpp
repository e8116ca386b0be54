// The cases in which a game would crash if disposing were freeing. They prove most under the
// sanitizers, and each keeps no strong reference that would hide a fault.
#include <gmock/gmock.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Problem.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Logs its hooks, and runs what the test gives it at each update.
class Probe : public Component {
 public:
  Probe(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

  // Empty functions rather than unset ones, since calling an unset std::function throws.
  std::function<void(Probe&)> whenStarted = [](Probe&) {};
  std::function<void(Probe&)> whenUpdated = [](Probe&) {};
  Signal<> poked;

  void say(const std::string& what) { _log.push_back(_name + what); }

 private:
  void onStart() override { whenStarted(*this); }
  void onUpdate(double /*dt*/) override {
    say("");
    whenUpdated(*this);
  }
  // An entity that still has its parent lost only this component; one without was itself taken out
  // of the tree.
  void onStop() override { say(entity()->parent() ? " stopped" : " stopped, detached"); }

  std::string _name;
  std::vector<std::string>& _log;
};

class Lifetime : public testing::Test {
 protected:
  Probe& add(const std::string& name) { return addTo(*loop.root(), name); }
  // The entity owns the probe, so the reference dangles once a disposed probe has been let go.
  Probe& addTo(Entity& parent, const std::string& name) {
    return *parent.emplaceChild<Probe>(name, log);
  }
  std::vector<std::string> frame() {
    log.clear();
    loop.step(0.01);
    return log;
  }

  // Declared before the loop so that it is destroyed after it, as probes may still log while the
  // loop goes down.
  std::vector<std::string> log;
  FrameLoop loop;
};

TEST_F(Lifetime, AComponentDisposesItsOwnEntityAndCarriesOn) {
  Probe& doomed = add("a");
  addTo(*doomed.entity(), "child");
  add("b");
  const auto watcher = doomed.weak_from_this();
  doomed.whenUpdated = [&](Probe& self) {
    self.entity()->dispose();
    // A component added to a disposed entity is disposed from the outset.
    EXPECT_TRUE(self.entity()->emplaceChild<Probe>("late", log)->isDisposed());
    EXPECT_FALSE(self.entity()->sendUp("anything"));
    self.say(" carries on");
  };

  // The child appears nowhere, neither updating nor stopping, as its parent went before its turn
  // came.
  EXPECT_THAT(frame(), ElementsAre("a", "a stopped, detached", "a carries on", "b"));
  EXPECT_TRUE(watcher.expired());
}

TEST_F(Lifetime, AWalkSeesChildrenAsTheyStoodAndSkipsThoseRemoved) {
  Probe& first = add("a");
  Probe& second = add("b");
  add("c");
  first.whenUpdated = [&](Probe& self) {
    // True in the first frame only, when "a" is still the first child. Later "b" is gone, and
    // `second` must not be touched again.
    if (self.entity() == loop.root()->children()[0]) {
      self.entity()->moveToFront();
      second.entity()->dispose();
      add("new");
    }
  };

  // The walk keeps to a, b, c as they stood: b is skipped as disposed, "new" waits a frame, and
  // "a" is not visited again at its new place.
  EXPECT_THAT(frame(), ElementsAre("a", "c"));
  EXPECT_THAT(frame(), ElementsAre("c", "a", "new"));
}

TEST_F(Lifetime, AListenerDisposesItsEmitterAndALaterListener) {
  Probe& emitter = add("emitter");
  Probe& later = add("later");
  emitter.listen(emitter.poked, [&] {
    later.entity()->dispose();
    emitter.entity()->dispose();
    emitter.say(" is still valid");
  });
  later.listen(emitter.poked, [&] { later.say(" heard"); });
  emitter.poked.emit();

  // No frame has run, so the probes never started and log no stop.
  EXPECT_THAT(log, ElementsAre("emitter is still valid"));
}

TEST_F(Lifetime, APromiseSettlesAfterItsWaiterHasGone) {
  const Promise work;
  Probe& waiter = add("waiter");
  const auto watcher = waiter.weak_from_this();
  waiter.after(work, [&] { waiter.say(" continued"); });
  waiter.entity()->dispose();
  // The promise is still pending, so this also shows that waiting on it does not keep the
  // component alive.
  EXPECT_TRUE(watcher.expired());

  work.succeed();
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Lifetime, DisposingBreaksACycleThroughACallback) {
  Probe& probe = add("a");
  const std::weak_ptr<Entity> watcher = probe.entity();
  // This listener and the handler below each hold the entity that owns them, so reference counts
  // alone would never free it.
  probe.listen(probe.poked, [holds = probe.entity()] {});
  probe.handle("ping", [holds = probe.entity()](const MessageArgument&) {});
  probe.entity()->dispose();
  EXPECT_TRUE(watcher.expired());
}

TEST_F(Lifetime, AMessageGoesOnUpWhenAHandlerDisposesTheSender) {
  Probe& parent = add("parent");
  Probe& child = addTo(*parent.entity(), "child");
  child.handle("ping", [&](const MessageArgument&) { child.entity()->dispose(); });
  // The third alternative of the message argument is the text, which must reach the parent intact
  // after the sender is disposed.
  parent.handle("ping", [&](const MessageArgument& data) { parent.say(std::get<2>(data)); });

  EXPECT_TRUE(child.entity()->sendUp("ping", " heard"));
  EXPECT_THAT(log, ElementsAre("parent heard"));
}

TEST_F(Lifetime, ANewComponentTakesOverItsSlot) {
  const auto entity = add("old").entity();
  // The old probe has to start first, or it would have no stop to log.
  frame();
  entity->emplace<Probe>("new", log);
  EXPECT_THAT(log, ElementsAre("old", "old stopped"));
  EXPECT_THAT(frame(), ElementsAre("new"));
}

TEST_F(Lifetime, BadDataEndsAStartButNotTheGame) {
  std::vector<std::string> problems;
  const ProblemCatcher catcher([&](const std::string& text) { problems.push_back(text); });
  add("a").whenStarted = [](Probe&) { throw DataError("no such tile"); };
  add("b");

  EXPECT_THAT(frame(), ElementsAre("a", "b"));
  // A second frame would report the problem again if the failed start were retried.
  frame();
  EXPECT_THAT(problems, ElementsAre("no such tile"));
}

TEST_F(Lifetime, SortingKeepsNeighboursLessThanOneApartInOrder) {
  std::map<const Entity*, double> depth;
  for (const auto& [name, y] : {std::pair("a", 10.5), {"b", 10.0}, {"c", 3.0}}) {
    depth[add(name).entity().get()] = y;
  }
  loop.root()->sortChildren(
      [&](const Entity& a, const Entity& b) { return depth[&a] - depth[&b]; });
  // "a" and "b" differ by 0.5 and keep the order they were added in, though "a" is deeper; "c"
  // lies 7 or more below both and comes first.
  EXPECT_THAT(frame(), ElementsAre("c", "a", "b"));
}

}  // namespace
}  // namespace engine
