// The actions that fill the drone's two screens with pictures of materials. Each works on the first
// movie clip of its input, usually in a modal scene over the game.
#pragma once

#include <string_view>

#include "engine/scene/Action.h"

namespace tumblewick::vidadavUdirad::actions {

/// The list. The layer named after the level ("EasyItems") is its first slot and the next layers
/// are the others; all that follows them is removed, which uncovers the level's own board.
class SetPipsyModalMateriaux : public engine::Action {
 public:
  static void describe(engine::Class<SetPipsyModalMateriaux>& type);
  engine::ObjectInfoPtr checkedImg;

 protected:
  void onRun(const engine::EntityPtr& input) override;

 private:
  void addCheckMark(const engine::EntityPtr& slot) const;
};

/// The material that has just been lifted.
class SetFeedbackMateriau : public engine::Action {
 public:
  static void describe(engine::Class<SetFeedbackMateriau>& type);
  static constexpr std::string_view layerName = "PickedUp";

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick::vidadavUdirad::actions
