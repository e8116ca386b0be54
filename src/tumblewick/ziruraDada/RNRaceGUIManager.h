// What the race shows round its road: the arrows that the level uses, the help and quit buttons
// and, where the race can be lost, the vehicle's portrait and its three lives. It starts after the
// race's manager, whose level and vehicle it reads.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "tumblewick/GUIManager.h"

namespace tumblewick::ziruraDada {

/// One life. On Easy, where there are none to lose, it removes itself.
class LifeIndicator : public engine::SceneObject {
 public:
  static void describe(engine::Class<LifeIndicator>& type);

  std::string onDisable;

 protected:
  void onStart() override;
};

class RNRaceGUIManager : public GUIManager {
 public:
  static void describe(engine::Class<RNRaceGUIManager>& type);

  engine::ObjectInfoPtr UIMinkaImage;
  engine::ObjectInfoPtr UITumboImage;
  engine::ObjectInfoPtr UIRoloImage;

  bool saveRef(ArrowInput direction, const std::shared_ptr<GUIArrow>& ref) override;
  std::optional<engine::Point> getArrowLoc(ArrowInput direction) const override;

  void enableTopButtons() { switchTopButtons(true); }
  void disableTopButtons() { switchTopButtons(false); }
  /// Has the script take the next life away, if one is left.
  void failOnce();

 protected:
  void onStart() override;
  void init() override;

 private:
  void displayWheeloImage();
  void addLives();
  void switchTopButtons(bool enabled);

  std::deque<std::shared_ptr<LifeIndicator>> _lifeIndicators;  ///< Those not yet lost.
  engine::SpritePtr _quitButton;
  engine::SpritePtr _helpButton;
};

}  // namespace tumblewick::ziruraDada
