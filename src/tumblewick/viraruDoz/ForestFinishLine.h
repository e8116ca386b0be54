// The last tile of the course. It makes a top part beside itself, and keeps the vehicles drawn
// between the two. Its template's y must not be 0, or it never notices that it has been placed.
#pragma once

#include "tumblewick/GameObject.h"

namespace tumblewick::viraruDoz {

class ViraruDozManager;

class ForestFinishLine : public GameObject {
 public:
  static void describe(engine::Class<ForestFinishLine>& type);

  /// How far it lies above the strip's centre line, in pixels.
  static constexpr double offsetY = 60;

  engine::ObjectInfoPtr finishTopInfo;

  /// Puts the line behind everything on the strip, and its top part in front.
  void updateDepth();

 protected:
  void onStart() override;
  void onUpdate(double dt) override;
  void onRemoved() override;

 private:
  void createTop(const ViraruDozManager& game);
  void offsetLine(ViraruDozManager& game);

  std::weak_ptr<ViraruDozManager> _manager;
  engine::SpritePtr _topSp;
  engine::Point _initLoc;
  bool _isLocSet = false;
};

}  // namespace tumblewick::viraruDoz
