/*
 * Holds the current race manager weakly from the start on and passes its signal to `onRaceEvents`;
 * without a manager the object hears nothing.
 */
#include "tumblewick/ziruraDada/RaceObject.h"

#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {

void RaceObject::onStart() {
  GameObject::onStart();
  const auto& manager = ZiruraDadaManager::instance;
  if (!manager) return;
  _race = manager;
  listen(manager->raceEventsSignal,
         [this](RaceEvent event, const RaceEventInfos& infos) { onRaceEvents(event, infos); });
}

}  // namespace tumblewick::ziruraDada
