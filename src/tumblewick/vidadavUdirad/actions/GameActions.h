// The actions with which a script steers the airport repair. Without a game they do nothing.
#pragma once

#include <optional>

#include "engine/scene/Action.h"
#include "tumblewick/vidadavUdirad/AirportWheelo.h"

namespace tumblewick::vidadavUdirad::actions {

// Can be run at any time, also while a reminder is running: the wait then begins again from its
// full length.
class CreateRappelTimer : public engine::Action {
 public:
  static void describe(engine::Class<CreateRappelTimer>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

// Does nothing when no reminder is running, for instance after it has run out.
class DeleteRappelTimer : public engine::Action {
 public:
  static void describe(engine::Class<DeleteRappelTimer>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class SelectWheelo : public engine::Action {
 public:
  static void describe(engine::Class<SelectWheelo>& type);
  // Empty and None differ: empty leaves the selection alone, None clears it for everyone who
  // listens.
  std::optional<AirportWheelo> airportWheelo;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

// Only sets or clears the bulldozer's flag for following the pointer; the run ends without waiting
// for any movement.
class InitiateMoskoMovement : public engine::Action {
 public:
  static void describe(engine::Class<InitiateMoskoMovement>& type);
  bool isInitiating = true;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

// One action for both kinds of press: the button's own type decides between lifting and dropping.
// The input must be the button's entity itself, as its parents are not searched.
class PickupDropItem : public engine::Action {
 public:
  static void describe(engine::Class<PickupDropItem>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class GetSpawnedAirportWheelo : public engine::ActionGroup {
 public:
  static void describe(engine::Class<GetSpawnedAirportWheelo>& type);
  // Any value but Bulldozer leads to the drone.
  AirportWheelo wheelo = AirportWheelo::Bulldozer;

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

// Each run makes another helicopter, and the sub-actions get it as their input.
class SpawnHopkin : public engine::ActionGroup {
 public:
  static void describe(engine::Class<SpawnHopkin>& type);

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick::vidadavUdirad::actions
