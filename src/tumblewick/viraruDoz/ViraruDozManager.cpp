/*
 * Builds the world of the forest run and passes its events on. The start settles the difficulty
 * and the obstacle list, then init lays the scenery, the course and the vehicles, in an order
 * where each step uses what the one before it made. The listeners are connected early but heed
 * nothing until the world is complete. From then on, obstacle and strip events go through
 * activeRun, which picks the receiver by phase, while the two game events go straight to the
 * demonstration.
 */
#include "tumblewick/viraruDoz/ViraruDozManager.h"

#include "engine/core/Random.h"

namespace tumblewick::viraruDoz {
namespace {

// The factor is given as positive and negated here, so 2.5 becomes -2.5 and the strip fills toward
// larger coordinates, as the course strip does with its -1.
StripSettings scenery(std::vector<std::string> tiles, double speedFactor) {
  return {.type = ScrollType::Random,
          .speedFactor = -speedFactor,
          .tiles = std::move(tiles),
          .align = ScrollTileAlign::TopOrLeft,
          .keepHistory = false,
          .playNbTime = StripSettings::endless};
}

}  // namespace

void ViraruDozManager::describe(engine::Class<ViraruDozManager>& type) {
  using Self = ViraruDozManager;
  // Marks the three obstacle lists as names of objects. The background and foreground lists go
  // without it, as they may also hold spacers.
  constexpr auto objects = engine::Names::Object;
  type.path("tumblewick.viraruDoz.ViraruDozManager",
            "The rules of the forest run. It needs the layers bg, game and fg.")
      .extends<GameManager>();
  type.property("isForOrvane", &Self::isForOrvane, "The edition with one obstacle fewer.");
  type.property("speed", &Self::speed, "The cruising speed, in pixels per second.");
  type.property("rolloInfo", &Self::rolloInfo, "The template of Rollo.");
  type.property("minkaInfo", &Self::minkaInfo, "The template of Minka.");
  type.property("finishLineInfo", &Self::finishLineInfo, "The template of the finish line.");
  type.property("obstaclesEasy", &Self::obstaclesEasy, "Obstacles 1, 3 and 4.", objects);
  type.property("obstaclesMedium", &Self::obstaclesMedium, "Obstacles 1 to 4.", objects);
  type.property("obstaclesHard", &Self::obstaclesHard, "Obstacles 1 to 5.", objects);
  type.property("bgInfos", &Self::bgInfos, "The background's tiles: objects, or **empty:N**.");
  type.property("fgInfos", &Self::fgInfos, "The same for the foreground.");
  type.message("onStartGame", &Self::onStartGame, "The vehicles have driven in.");
  type.message("onStartSetupPhase", &Self::onStartSetupPhase, "Minka sets off.");
  type.message("onStartTravellingBackPhase", &Self::onStartTravellingBackPhase,
               "She has shown the whole course.");
  type.message("onStartCreationPhase", &Self::onStartCreationPhase,
               "The iris has opened on Rollo.");
  type.message("onStartDrivingBackPhase", &Self::onStartDrivingBackPhase, "Never.");
  type.message("onStartRacingPhase", &Self::onStartRacingPhase, "It is time for the race.");
  type.message("onEndGame", &Self::onEndGame, "The race is over, and any badge is won.");
  type.message("onDisplayFirstObstacleButtons", &Self::onDisplayFirstObstacleButtons,
               "Rollo has stopped at the first place.");
  type.message("onDisplayObstacleButtons", &Self::onDisplayObstacleButtons,
               "Rollo has stopped at a later one.");
  type.message("onSuccessfullSelection", &Self::onSuccessfullSelection, "After a right pick.");
  type.message("onWrongfullSelection", &Self::onWrongfullSelection, "After a wrong pick.");
}

void ViraruDozManager::onStart() {
  GameManager::onStart();
  _buttonsManager = ObstaclesButtonManager::instance;
  difficulty = readDifficulty(difficultyGlobalPropName);

  // The order must follow that of DifficultyLevel, whose ordinal picks the list.
  const std::array lists{&obstaclesEasy, &obstaclesMedium, &obstaclesHard};
  // This is a copy, so taking an obstacle out for the shorter edition leaves the property's own
  // list whole. It must be ready before init, which counts it and draws the course from it.
  _difficultyTiles = *lists.at(engine::ordinal(*difficulty));
  if (isForOrvane && !_difficultyTiles.empty()) engine::random::take(_difficultyTiles);
  init();
}

void ViraruDozManager::init() {
  GameManager::init();
  _activeGamePhase = ViraruDozPhase::Setup;
  listen(gameEventSignal, [this](GameEvent event) { onGameEvent(event); });
  listen(viraruDozEventSignal, [this](ViraruDozEvent event) { onViraruDozEvent(event); });
  _nbObstaclesLeft = static_cast<int>(_difficultyTiles.size());
  prepareBg();
  prepareObstacles();
  createWheelos();
  // Set last, because isPlaying depends on it: events raised while the world is being built are
  // dropped, and if a step above throws, the game stays deaf.
  _isBuilt = true;
}

void ViraruDozManager::prepareBg() {
  // The scroll manager must exist before any call of addStrip, including the later one for the
  // course.
  _scrollManagerRef = entity()->emplace<ScrollManager>();
  listen(_scrollManagerRef->scrollableEventsSignal,
         [this](ScrollableEvents event, const engine::EntityPtr& about) {
           onScrollableEvent(event, about);
         });
  addStrip(fgLayerName, 0, scenery(fgInfos, fgSpeedFactor));
  addStrip(bgLayerName, _sceneSp->naturalSize().height / 2, scenery(bgInfos, bgSpeedFactor));
}

void ViraruDozManager::prepareObstacles() {
  _obstaclesSequence = TilesScriptManager::getRandomSequence(_difficultyTiles, entity());
  // The strip's sprite is kept because createWheelos puts the vehicles on its entity.
  _gameSprite = addStrip(gameLayerName, obstaclesLocY,
                         {.type = ScrollType::Sequence,
                          .speedFactor = -1,
                          .tiles = _obstaclesSequence.tuiles,
                          .align = ScrollTileAlign::Center,
                          .dispatchEventsToTiles = true});
}

// A strip starts one margin left of the scene and reaches at least one margin past its right side.
// For a scene 1000 wide the lengths are 1340 and 2170, and the shorter one runs from -170 to 1170,
// just the widest view.
engine::SpritePtr ViraruDozManager::addStrip(std::string_view layerName, double y,
                                             StripSettings settings) {
  const auto layer = requireLayer(layerName);
  const double width = _sceneSp->naturalSize().width;
  settings.minDistanceToCover = width + 2 * fullScreenXOffset;
  settings.maxDistanceToCover = 2 * width + fullScreenXOffset;
  settings.sceneOffset = fullScreenXOffset;

  const auto strip = _scrollManagerRef->addScrollable(std::move(settings));
  auto sprite = strip->get<engine::Sprite>();
  sprite->setPosition({-fullScreenXOffset, y});
  layer->addChild(strip);
  return sprite;
}

// The vehicles become children of the course strip, so they ride along with it and their positions
// are in its coordinates. They are placed only once both exist, since setWheelosLoc uses both,
// along with the templates that require has checked.
void ViraruDozManager::createWheelos() {
  const auto create = [this](const engine::ObjectInfoPtr& description) {
    auto wheelo = requireClass<ForestWheelo>(createObject(description, _gameSprite->entity()));
    wheelo->entity()->startNow();
    return wheelo;
  };
  _rolloRef = create(require(rolloInfo, "rolloInfo"));
  _minkaRef = create(require(minkaInfo, "minkaInfo"));
  setWheelosLoc();
}

void ViraruDozManager::setWheelosLoc() {
  // Half the width is added to the template's x: 100 with a width of 300 gives 250.
  _rolloRef->get_sprite()->setPosition({rolloInfo->x + rolloInfo->width / 2, rolloFrontYLoc});
  _minkaRef->get_sprite()->setPosition({minkaInfo->x + minkaInfo->width / 2, minkaFrontYLoc});
  // Minka's lane is the nearer one, so she has to be drawn over Rollo.
  _minkaRef->entity()->moveToFront();
}

void ViraruDozManager::moveToCreationPhase() {
  if (isPlaying()) _rebuilding.begin();
}

void ViraruDozManager::moveToRacingPhase() {
  if (isPlaying()) _race.begin();
}

void ViraruDozManager::updateBadge() const {
  if (_isPerfectSequence && difficulty) awardBadge(Games::ViraruDoz, *difficulty);
}

// TravellingBack, DrivingBack and the time before init have no run, so their events are dropped.
// The result points to a member of this manager and must not outlive it.
Run* ViraruDozManager::activeRun() {
  if (!isPlaying()) return nullptr;
  if (_activeGamePhase == ViraruDozPhase::Setup) return &_demonstration;
  if (_activeGamePhase == ViraruDozPhase::Creation) return &_rebuilding;
  if (_activeGamePhase == ViraruDozPhase::Racing) return &_race;
  return nullptr;
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss)
void ViraruDozManager::onGameEvent(GameEvent event) {
  if (!isPlaying()) return;
  // Neither event goes through activeRun, so the phase is not checked here.
  if (event == GameEvent::Setup) _demonstration.driveIn();
  if (event == GameEvent::Start) _demonstration.setOff();
}

void ViraruDozManager::onViraruDozEvent(ViraruDozEvent event) {
  if (Run* const run = activeRun()) run->onViraruDozEvent(event);
}

void ViraruDozManager::onScrollableEvent(ScrollableEvents event,
                                         const engine::EntityPtr& /*about*/) {
  Run* const run = activeRun();
  if (run == nullptr) return;
  if (event == ScrollableEvents::LastSequenceTileRemoved) run->onCourseEnd();
  // Comparing the pointers asks whether the rebuilding is the active run; in the other phases a
  // tile passing out of sight has no effect.
  if (event == ScrollableEvents::TileLeavesOuterCompletely && run == &_rebuilding) {
    _rebuilding.onTileOutOfSight();
  }
}

}  // namespace tumblewick::viraruDoz
