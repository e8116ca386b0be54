// The base of the three drives through the course: Minka's, Rollo's and the race. The manager holds
// one of each and hands it the events of its phase. This class is what they choreograph with.
//
// A run lives inside the manager, so a callback given to `after` may capture `this`.
#pragma once

#include <functional>

#include "tumblewick/viraruDoz/ForestWheelo.h"
#include "tumblewick/viraruDoz/ScrollTypes.h"
#include "tumblewick/viraruDoz/ViraruDozEvent.h"

namespace tumblewick::viraruDoz {

class ViraruDozManager;

class Run {
 public:
  explicit Run(ViraruDozManager& game) : _game(game) {}
  virtual ~Run() = default;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  virtual void onViraruDozEvent(ViraruDozEvent event) = 0;
  /// The finish line has left the widest view.
  virtual void onCourseEnd() = 0;

 protected:
  enum class Depth { Back, Front };

  /// The speed of the road.
  engine::AnimatedValue& road() const;
  const WheeloPtr& rollo() const;
  const WheeloPtr& minka() const;

  /// A tied vehicle takes every new speed of the road, and so keeps its place on screen.
  void tie(const WheeloPtr& wheelo) const;
  void untie(const WheeloPtr& wheelo) const;

  /// Moves the vehicle on the strip, and the strip in its layer.
  static void setDepth(const WheeloPtr& wheelo, Depth depth);
  /// Where a vehicle in that lane is drawn as it passes the obstacle at hand.
  Depth depthIn(double lane) const;
  /// The lane that the obstacle at hand leaves free.
  double freeLane() const;
  void updateFinishLine() const;

  /// Runs `next` when the manager's timer of that name ends; a new one replaces it.
  void after(const std::string& name, double seconds, std::function<void()> next) const;

  /// The named timers of an iris, and how long it has reopened when it is taken away.
  struct IrisTimers {
    const char* closed;
    const char* opened;
    double openingSeconds;
  };
  /// Closes an iris on the vehicle, runs `reset` in the dark, reopens it and runs `end`. While one
  /// is showing, another is ignored.
  void throughIris(const WheeloPtr& followed, const IrisTimers& timers, std::function<void()> reset,
                   std::function<void()> end) const;

  ViraruDozManager& _game;
};

}  // namespace tumblewick::viraruDoz
