// The rules of the airport repair: the child drives the bulldozer along the runway, picks up what
// is on the drone's list, and drops it into the hole. A wrong pick-up only costs the badge.
//
// When it starts it makes the runway and everything on it from the scene's templates, and waits for
// the Start event. The game's objects and actions all reach it through `instance`, which outlives
// the scene, so that the ending can still ask how the game went.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tumblewick/GameManager.h"
#include "tumblewick/Timer.h"
#include "tumblewick/vidadavUdirad/AirportWheelo.h"
#include "tumblewick/vidadavUdirad/Fleche.h"
#include "tumblewick/vidadavUdirad/Materiau.h"
#include "tumblewick/vidadavUdirad/MateriauDraw.h"
#include "tumblewick/vidadavUdirad/RunwayLayers.h"
#include "tumblewick/vidadavUdirad/RunwayView.h"

namespace tumblewick::vidadavUdirad {

class Mosko;
class Pipsy;
class Trou;

class VidadavUdiradManager : public GameManager {
 public:
  static void describe(engine::Class<VidadavUdiradManager>& type);

  static constexpr std::string_view difficultyGlobalPropName = "ARepair_difficulty";
  static constexpr std::string_view uiLayerName = "ui";

  static inline std::shared_ptr<VidadavUdiradManager> instance;
  /// Of the game that started last.
  static inline std::optional<DifficultyLevel> difficulty;
  static void resetStatics();

  engine::ObjectInfoPtr moskoInfo;
  engine::ObjectInfoPtr pipsyInfo;
  engine::ObjectInfoPtr trouInfo;
  engine::ObjectInfoPtr gameAreaInfo;
  engine::ObjectInfoPtr hopkinInfo;
  engine::ObjectInfoPtr flecheInfo;
  engine::ObjectInfoPtr trouPhysInfo;
  std::string onSceneTouchDown;
  std::string onSceneTouchUp;
  std::string onSceneMouseDown;
  std::string onSceneMouseUp;
  std::string onPickedWrongItem;
  std::string onPickedRightItem;
  std::string onAllMateriauxDropped;
  std::string onRappel;
  double foregroundSpeed = 2;
  double depthScaleRange = 0.2;
  int delayInSecBeforeRappel = 30;

  /// Heard by the manager, the bulldozer, the drone and the pick-up button, in that order.
  engine::Signal<AirportWheelo> selectionEventSignal;
  CameraLock cameraLocked = CameraLock::Unlocked;

  // The runway and what is on it. The three objects are null before the set-up and after the scene.

  /// Whether the set-up has run to its end.
  bool isSetUp() const { return _isSetUp; }
  std::shared_ptr<Mosko> get_mosko() const { return _moskoRef.lock(); }
  std::shared_ptr<Pipsy> get_pipsy() const { return _pipsyRef.lock(); }
  std::shared_ptr<Trou> get_trou() const { return _trouRef.lock(); }
  const engine::SpritePtr& get_movingUI() const { return _layers.movingUI; }
  /// How large a thing at that y of the game layer is drawn: 1 at the bottom, less further up.
  double depthScaleAt(double y) const;
  /// A helicopter at the hole, in front of everything on the runway.
  engine::EntityPtr createHopkin() const;

  // How the game stands.

  /// None before the set-up.
  std::optional<AirportWheelo> get_selectedWheelo() const { return _selectedWheelo; }
  std::optional<engine::PointerSource> get_lastPointerEvent() const { return _lastEventSource; }
  const std::vector<MateriauToFind>& get_selectedMateriaux() const {
    return _selectedMateriauTypes;
  }
  /// A carried material still counts.
  int get_nbMateriauxLeftToFind() const;
  bool ifAllMateriauxDone() const { return get_nbMateriauxLeftToFind() == 0; }
  /// The number of wrong pick-ups (French "échec": failure).
  int get_nbEchec() const { return _nbEchec; }

  // What the bulldozer and the script report.

  void pickedWrongItem();
  void deleteMateriau(const Materiau& mat);
  void pickedRightItem();
  void setMateriauAsDone(int type);
  /// For a drop that leaves something to find; the last one is `endGame`.
  void itemDropped();
  void endGame();

  /// Starts the reminder (French "rappel") afresh. It runs out once.
  void updateRappelTimer();
  void deleteRappelTimer();

  // The view.

  bool get_isCameraMoving() const { return _movingCameraDirection.has_value() || _isGliding; }
  /// The screen x of the sprite or, without one, of the game layer's `locX`.
  double getRelativePosXToScreen(const engine::SpritePtr& sp, double locX = -1) const;
  /// Slides the runway by `val`, and tells the drone when that starts or turns back.
  void moveCamera(double val);
  void cameraNotMoving();
  /// Brings the game layer's `locX` to the left edge of the screen.
  void setCameraLoc(double locX);
  /// Succeeds when the view has glided to the hole.
  engine::Promise animateCameraToCenter();
  /// Sorts the game layer by depth. Given a sprite that has just moved, only if that may matter.
  void sortZ(const engine::SpritePtr& specificSp = nullptr, double directionY = -1);
  /// While something is carried, has the edge arrow show the way (French "sens") to the hole.
  void checkFlecheSens() const;

 protected:
  void onAdded() override { instance = shared(this); }
  void onStart() override;
  void init() override;
  void onGameEvents(GameEvent event) override;

 private:
  void linkLayers();
  void createTrou();
  void createWheelo();
  void createMateriaux();
  void createFleche();
  void createTrouPhys();
  /// A started clone of a template, which must be of class `T`.
  template <typename T>
  std::shared_ptr<T> createStarted(const engine::ObjectInfoPtr& description,
                                   const engine::EntityPtr& parent) const;

  void setPointerEvents();
  void routePointer(const engine::PointerEvent& event, bool isPress);
  void onSelection(AirportWheelo selection) { _selectedWheelo = selection; }
  void setRappelTimer();
  void reportDrop();

  double screenWidth() const { return _sceneSp->naturalSize().width; }
  /// In the game layer.
  engine::Point trouLoc() const;

  RunwayLayers _layers;
  RunwayView _view;
  Fleche _fleche;
  std::weak_ptr<Mosko> _moskoRef;
  std::weak_ptr<Pipsy> _pipsyRef;
  std::weak_ptr<Trou> _trouRef;
  std::vector<MateriauToFind> _selectedMateriauTypes;
  std::optional<AirportWheelo> _selectedWheelo;
  std::optional<engine::PointerSource> _lastEventSource;
  std::optional<Direction> _movingCameraDirection;  ///< As told to the drone; none at rest.
  TimerPtr _rappelTimer;
  int _nbEchec = 0;
  bool _isSetUp = false;
  bool _isStarted = false;
  bool _isGliding = false;
};

}  // namespace tumblewick::vidadavUdirad
