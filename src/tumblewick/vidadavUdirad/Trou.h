// The hole (French "trou") in the runway. Every drop fills it a step further, and the last dropped
// material shows in it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tumblewick/vidadavUdirad/AirportObject.h"

namespace tumblewick::vidadavUdirad {

class Trou : public AirportObject {
 public:
  static void describe(engine::Class<Trou>& type);

  static constexpr std::string_view emptyLabelName = "empty";
  static constexpr std::string_view materialLayerName = "materiel";
  static constexpr int fullStep = 6;
  /// By level, the step that shows after each number of drops. A level's last drop fills the hole.
  static constexpr std::array<std::array<int, fullStep + 1>, 3> fillingStepsByLevel{{
      {0, 3, 6},
      {0, 1, 3, 5, 6},
      {0, 1, 2, 3, 4, 5, 6},
  }};

  /// The manager sends it.
  std::string onDropSuccess;

  /// Shows the next step, with a material of that type on top.
  void fillOneLayer(int noMateriau);
  void setMateriauPos(int no);

 protected:
  void onStart() override;

 private:
  std::size_t _actualFillPosition = 0;
};

}  // namespace tumblewick::vidadavUdirad
