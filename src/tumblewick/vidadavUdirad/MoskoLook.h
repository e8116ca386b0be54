// Which of its 15 visual states the bulldozer shows, with the carried material in it. A state's
// name is a facing and what the bulldozer is doing: "profil", "face_high_anim", "dos_pickup".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/display/ObjectSprite.h"

namespace tumblewick::vidadavUdirad {

/// The facing, in French: from the side, from the front, from the back.
enum class MoskoState { profil, face, dos };
constexpr auto namesOf(MoskoState) {
  return engine::names("profil", "face", "dos");
}

struct MoskoLook {
  static constexpr std::string_view materiauxLayerName = "items";

  static bool isMovingState(std::string_view name);

  std::shared_ptr<engine::ObjectSprite> sprite;
  MoskoState activeState = MoskoState::profil;  ///< Another facing only during a pick-up.
  int materiau = 0;
  bool isMoving = false;
  bool isPickingUp = false;

  std::string getStateName(MoskoState state) const;
  /// The first of the 15 that the sprite lacks, if any.
  std::optional<std::string> missingState() const;

  /// Shows the state that the fields call for, from its start.
  void updateAnimState() const;
  /// The same from another side, for the length of a turn.
  void showFrom(MoskoState state) const;
  /// Puts the carried material into the clip that shows.
  void setMateriauPos() const;
};

}  // namespace tumblewick::vidadavUdirad
