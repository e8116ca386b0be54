// The base of the vehicle and of the tiles: a game object that hears the race's events. It belongs
// to the race that was on when it started, even once the next race's manager is the `instance`.
#pragma once

#include <memory>

#include "tumblewick/GameObject.h"
#include "tumblewick/ziruraDada/RaceEvent.h"

namespace tumblewick::ziruraDada {

class ZiruraDadaManager;

class RaceObject : public GameObject {
 protected:
  void onStart() override;
  virtual void onRaceEvents(RaceEvent event, const RaceEventInfos& infos) = 0;

  /// Null in a scene without a race.
  std::shared_ptr<ZiruraDadaManager> race() const { return _race.lock(); }

 private:
  std::weak_ptr<ZiruraDadaManager> _race;
};

}  // namespace tumblewick::ziruraDada
