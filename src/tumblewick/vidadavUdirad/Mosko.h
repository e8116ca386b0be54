// The bulldozer. While it is selected and told to follow, it drives toward the held pointer, turns
// round when that is behind it, and pushes the view along. Empty, it steers round the hole; with a
// load, it drops that in.
//
// Its position is in the game layer. A "side" or "sens" is 1 for right and -1 for left, and the one
// that it faces is the sign of its x scale.
#pragma once

#include <memory>
#include <string>

#include "tumblewick/vidadavUdirad/AirportObject.h"
#include "tumblewick/vidadavUdirad/AirportWheelo.h"
#include "tumblewick/vidadavUdirad/MoskoLook.h"
#include "tumblewick/vidadavUdirad/PickupOffer.h"
#include "tumblewick/vidadavUdirad/Steering.h"

namespace tumblewick::vidadavUdirad {

class Materiau;
class Trou;

class Mosko : public AirportCharacter {
 public:
  static void describe(engine::Class<Mosko>& type);

  /// How far above or below it a material is within reach, in pixels.
  static constexpr double frontalDistFromTrou = 50;

  engine::ObjectInfoPtr btnPickDropInfo;
  std::string onSelect;
  std::string onStartMoving;
  std::string onStopMoving;
  std::string onPickingUp;

  // Driving.

  /// The point of it that goes to the pointer: the middle of its box.
  engine::Point get_actualLoc() const;
  engine::Point get_pointerLoc() const;
  double get_depthScaleFactor() const;

  /// Whether it follows the pointer. Setting this does nothing unless it is selected.
  bool get_isCheckingPointerMovement() const { return _isCheckingPointerMovement; }
  bool set_isCheckingPointerMovement(bool val);

  /// With `useIntermediaire`, it turns to the side that it is heading for through its front view
  /// (`sens` above 0) or its back view. Without, it shows `state` at once, a side view facing
  /// `sens`.
  engine::Promise changeDirection(MoskoState state, bool useIntermediaire, double sens = -1);

  // Working.

  /// The type that it carries, or 0.
  int get_activeMateriau() const { return _look.materiau; }
  bool get_isCarryingItem() const { return _look.materiau != 0; }

  /// Null while none shows.
  const engine::SpritePtr& get_pickupBtn() const { return _offer.button(); }
  /// The latest request gets the button, and only that item can withdraw it.
  void showPickupUI(const std::shared_ptr<GameObject>& item);
  void hidePickupUI(const GameObject& item);
  engine::Point getBtnLoc(bool overwriteSens = false, int newSens = -1) const;

  /// Turns to the material, lifts it and turns toward the hole. Nobody is selected meanwhile.
  void pickupItem(const std::shared_ptr<Materiau>& item);
  void dropItem();

 protected:
  void onStart() override;
  void onUpdate(double dt) override;
  void onGameEvents(GameEvent event) override;

 private:
  /// At the bottom of the game area; further up it looks smaller, and drives slower.
  static constexpr double pixelsPerSecond = 300;

  static double sideOf(double x) { return x < 0 ? -1 : 1; }
  double facing() const { return sideOf(_sp->scaleX.get()); }
  /// Gives it the size of its depth.
  void scaleFacing(double side) const;

  void onSelection(AirportWheelo wheelo);
  void tellDroneToStop() const;

  void followPointer(double dt);
  engine::Point stepToward(engine::Point way, double dt);
  engine::Point adjustDeplacementToObstacles(engine::Point dep);
  void pushView(double stepX) const;
  double getPositionRelativeToScreen() const;
  /// To `side`, through the front view or the back view.
  engine::Promise turnTo(double side, bool throughFront);
  void endTurn();

  void setPickupButtonLoc() const;
  engine::Promise turnToItem(const Materiau& item);
  engine::Promise animatePickingUp();
  engine::Promise turnToTrou();
  void moveAway();
  void driveOffAndBack(double side);

  MoskoLook _look;
  Steering _steering;
  PickupOffer _offer;
  std::shared_ptr<Trou> _trou;
  engine::SpritePtr _parentSprite;
  double _headingSide = 0;  ///< Of its last step or turn; 0 before the first.
  bool _isActive = false;   ///< From a successful start to the win.
  bool _isSelected = false;
  bool _isCheckingPointerMovement = false;
  bool _isTurning = false;
  bool _hasScaleBeenInit = false;
};

}  // namespace tumblewick::vidadavUdirad
