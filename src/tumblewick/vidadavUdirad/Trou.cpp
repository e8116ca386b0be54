/*
 * Shows the hole's filling by pausing its clip on a label. onStart pauses it on the empty label
 * and checks that the labels and the material layer exist, so a faulty clip shows up before the
 * first drop. Each fillOneLayer then moves one place along the level's row of steps.
 */
#include "tumblewick/vidadavUdirad/Trou.h"

#include "engine/core/Text.h"
#include "tumblewick/Helpers.h"
#include "tumblewick/vidadavUdirad/Materiau.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad {
namespace {

std::string stepLabel(int step) {
  return "c" + std::to_string(step);
}

}  // namespace

void Trou::describe(engine::Class<Trou>& type) {
  type.path("tumblewick.vidadavUdirad.Trou", "The template of the hole.").extends<GameObject>();
  type.message("onDropSuccess", &Trou::onDropSuccess, "After every drop, the last one too.");
}

void Trou::onStart() {
  AirportObject::onStart();
  Helpers::pauseOnLabel(_msp, emptyLabelName);

  requireLabel(_msp, emptyLabelName);
  for (int step = 1; step <= fullStep; ++step) requireLabel(_msp, stepLabel(step));
  if (!_msp->layer(materialLayerName)) {
    throwLacking("a movie clip with the layer " + engine::inQuotes(materialLayerName));
  }
}

void Trou::fillOneLayer(int noMateriau) {
  const auto level = VidadavUdiradManager::difficulty.value_or(DifficultyLevel::Easy);
  const auto& steps = fillingStepsByLevel.at(engine::ordinal(level));
  // The position is raised before it is used, so the row {0, 3, 6} gives "c3" at the first drop
  // and "c6" at the second.
  Helpers::pauseOnLabel(_msp, stepLabel(steps.at(++_actualFillPosition)));
  setMateriauPos(noMateriau);
}

void Trou::setMateriauPos(int no) {
  Materiau::showInLayer(_msp, materialLayerName, no);
}

}  // namespace tumblewick::vidadavUdirad
