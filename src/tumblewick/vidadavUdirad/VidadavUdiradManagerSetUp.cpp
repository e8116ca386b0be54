// How the manager builds a game out of its scene's templates.
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Body.h"
#include "tumblewick/Helpers.h"
#include "tumblewick/vidadavUdirad/Mosko.h"
#include "tumblewick/vidadavUdirad/PickupDropButton.h"
#include "tumblewick/vidadavUdirad/Pipsy.h"
#include "tumblewick/vidadavUdirad/Trou.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad {
namespace {

using engine::inQuotes;
using engine::Point;
using engine::Sprite;
using Manager = VidadavUdiradManager;

// One place where the bulldozer may begin. `side` goes straight into the sprite's scaleX, so -1
// mirrors it.
struct StartPoint {
  Point position;
  double side;  ///< 1 faces right, -1 left.
};

/// In the game layer: on either side of the hole, looking at it.
constexpr std::array<StartPoint, 2> moskoStarts{{{{2115, 250}, 1}, {{2600, 250}, -1}}};
// In the coordinates of the drone's own layer, not of the game layer.
constexpr Point pipsyPosition{654, 135};

}  // namespace

void Manager::describe(engine::Class<Manager>& type) {
  type.path("tumblewick.vidadavUdirad.VidadavUdiradManager",
            "Builds the airport repair from its templates, and holds its rules.")
      .extends<GameManager>();
  type.property("moskoInfo", &Manager::moskoInfo, "The bulldozer's template, a Mosko.");
  type.property("pipsyInfo", &Manager::pipsyInfo, "The drone's, a Pipsy; she goes into its layer.");
  type.property("trouInfo", &Manager::trouInfo, "The hole's, a Trou.");
  type.property("gameAreaInfo", &Manager::gameAreaInfo,
                "Its middle and size say where on the runway the bulldozer can drive.");
  type.property("hopkinInfo", &Manager::hopkinInfo, "The helicopter's template.");
  type.property("flecheInfo", &Manager::flecheInfo, "The edge arrow's, with the state flecheMc.");
  type.property("trouPhysInfo", &Manager::trouPhysInfo, "That of the hole's physics body.");
  type.message("onSceneTouchDown", &Manager::onSceneTouchDown,
               "A finger presses, away from buttons and characters.");
  type.message("onSceneTouchUp", &Manager::onSceneTouchUp, "It is lifted there.");
  type.message("onSceneMouseDown", &Manager::onSceneMouseDown, "The mouse is pressed there.");
  type.message("onSceneMouseUp", &Manager::onSceneMouseUp, "It is released there.");
  type.message("onPickedWrongItem", &Manager::onPickedWrongItem,
               "A material that is not on the list was tried.");
  type.message("onPickedRightItem", &Manager::onPickedRightItem,
               "One of the list has been lifted.");
  type.message("onAllMateriauxDropped", &Manager::onAllMateriauxDropped,
               "The view has glided to the full hole.");
  type.message("onRappel", &Manager::onRappel, "The reminder has run out.");
  type.property("foregroundSpeed", &Manager::foregroundSpeed,
                "How many times as far as the runway the foreground scrolls.");
  type.property("depthScaleRange", &Manager::depthScaleRange,
                "How much smaller things are at the top of the game area than at its bottom.");
  type.property("delayInSecBeforeRappel", &Manager::delayInSecBeforeRappel,
                "The reminder's length in seconds.");
}

// Lets go of the manager's static reference; whoever else holds the manager keeps it alive. With
// `difficulty` empty, its `value()` throws until the next start fills it.
void Manager::resetStatics() {
  instance.reset();
  difficulty.reset();
}

void Manager::onStart() {
  GameManager::onStart();
  // Must come before `init`, because `createMateriaux` takes the level with `value()`, which
  // throws when there is none.
  difficulty = readDifficulty(difficultyGlobalPropName);
  init();
}

void Manager::init() {
  // Checked now although it is used much later: `createHopkin` reads it without a check when the
  // script asks for a helicopter.
  require(hopkinInfo, "hopkinInfo");
  // The pointer may be listened to before anything is built, as `routePointer` ignores it until
  // the Start event.
  setPointerEvents();
  _selectedWheelo = AirportWheelo::None;
  // Connected before the characters exist, so that the manager hears a selection first and
  // `get_selectedWheelo` is up to date when they hear it.
  listen(selectionEventSignal, [this](AirportWheelo selection) { onSelection(selection); });

  // Each thing looks up those before it as it starts.
  linkLayers();
  createTrou();
  createWheelo();
  createMateriaux();
  createFleche();
  // One sort is enough for the whole build, but it has to follow the last object put into the game
  // layer.
  sortZ();
  createTrouPhys();
  // Set last, so that neither the Start event nor the actions' `builtGame` can meet a half-built
  // game. If a step above throws, it stays false.
  _isSetUp = true;
}

// The object starts before the caller gives it a position, scale or type, so a `T` can't count on
// those in its own start. Its class is checked only after that.
template <typename T>
std::shared_ptr<T> Manager::createStarted(const engine::ObjectInfoPtr& description,
                                          const engine::EntityPtr& parent) const {
  const auto object = createObject(description, parent);
  object->startNow();
  return requireClass<T>(object);
}

void Manager::linkLayers() {
  _layers.link(*this, *require(gameAreaInfo, "gameAreaInfo"));
  // `depthScaleAt` divides by this height, and `trouLoc` takes the middle of this area, so an
  // empty one is refused before either is used.
  if (engine::Rect::of(_layers.gameLayer->naturalSize()).isEmpty()) {
    throwLacking("a game area with a width and a height");
  }
  _layers.positionForegroundElements(foregroundSpeed, screenWidth());
  _layers.flipBgs();
  // Made after `link` has found the layers, and before `createWheelo` slides the view for the
  // first time.
  _view = {_layers.background, _layers.foreground, foregroundSpeed, screenWidth()};
}

void Manager::createTrou() {
  const auto trou = createStarted<Trou>(require(trouInfo, "trouInfo"), _layers.gameLayer->entity());
  trou->get_sprite()->setPosition(trouLoc());
  // Only a weak reference is kept, so `get_trou` gives null once the object is gone. The same goes
  // for the bulldozer and the drone.
  _trouRef = trou;
}

void Manager::createWheelo() {
  const auto mosko =
      createStarted<Mosko>(require(moskoInfo, "moskoInfo"), _layers.gameLayer->entity());
  const auto sprite = requireClass<engine::ObjectSprite>(mosko->entity());
  const auto& button = require(mosko->btnPickDropInfo, "btnPickDropInfo");
  // The button is looked up by its template's name just to check that it exists and has the right
  // class. The result isn't kept.
  requireClass<PickupDropButton>(_sceneSp->object(button->name));
  // Draws index 0 or 1, so the bulldozer begins on one side of the hole or the other.
  const StartPoint& start = moskoStarts.at(engine::random::index(moskoStarts.size()));
  sprite->setPosition(start.position);
  sprite->scaleX.set(start.side);
  sprite->scaleY.set(depthScaleAt(start.position.y));
  _moskoRef = mosko;

  // The drone's template names the layer that she goes into.
  const auto pipsyLayer = requireLayer(require(pipsyInfo, "pipsyInfo")->layer);
  const auto pipsy = createStarted<Pipsy>(pipsyInfo, pipsyLayer);
  pipsy->get_sprite()->setPosition(pipsyPosition);
  _pipsyRef = pipsy;

  // `setCameraLoc` takes the left edge, so half a screen is subtracted to centre the hole: a hole
  // at 2000 on a screen 1000 wide gives 1500.
  setCameraLoc(trouLoc().x - screenWidth() / 2);
}

// Draws the types and the places separately and joins them by index. The first `toFind` types are
// those meant for the list; the rest are there to be mistaken for them.
void Manager::createMateriaux() {
  const DifficultyLevel level = difficulty.value();
  const std::size_t toFind = MateriauDraw::nbMateriauxToFindByLevel.at(engine::ordinal(level));
  const auto types = MateriauDraw::drawTypes(level);

  MateriauDraw::Places templates;
  // Gathered before the loop below makes its clones, so that no clone is taken for a template.
  for (const auto& materiau : _sceneSp->objectsOf<Materiau>()) templates.push_back(materiau->info);
  const auto places = MateriauDraw::drawPlaces(level, templates);
  // An empty draw means that the scene's templates don't suffice. The message asks for half of
  // `toFind` on each side: 4 to find make 2 left and 2 right.
  if (places.empty()) {
    throwLacking(std::to_string(types.size()) + " Materiau objects, with " +
                 std::to_string(toFind / 2) + " each of " + inQuotes(MateriauDraw::materiauxLeft) +
                 " and " + inQuotes(MateriauDraw::materiauxRight));
  }

  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto materiau = createStarted<Materiau>(places[i], _layers.gameLayer->entity());
    // Turns the template's place into one inside the layer: x 900 with the layer at -400 becomes
    // 1300.
    const Point position = Point{places[i]->x, places[i]->y} - _layers.gameLayer->position();
    materiau->get_sprite()->setPosition(position);
    materiau->get_sprite()->setScale(depthScaleAt(position.y));
    materiau->set_type(types[i]);
    // With `toFind` at 2, indexes 0 and 1 are offered for the list. The entry is added only if
    // `set_isToFind` answers true, so the list and the objects agree.
    if (materiau->set_isToFind(i < toFind)) _selectedMateriauTypes.push_back({types[i]});
  }
}

void Manager::createFleche() {
  const auto arrow = createObject(require(flecheInfo, "flecheInfo"), requireLayer(uiLayerName));
  const auto sprite = arrow->get<engine::ObjectSprite>();
  // Checked during the set-up, so that an unsuitable template fails here and not at the first
  // pick-up.
  if (!sprite || !sprite->hasState(Fleche::stateName)) {
    throwLacking("an edge arrow with the state " + inQuotes(Fleche::stateName));
  }
  _fleche = Fleche(sprite);
}

void Manager::createTrouPhys() {
  // It stays outside the scrolling layers, so that the physics world has the game layer's
  // coordinates wherever the view is.
  const auto object = createObject(require(trouPhysInfo, "trouPhysInfo"), _sceneSp->entity());
  object->startNow();
  const auto body = object->get<engine::Body>();
  if (!body) throwLacking("an object with physics enabled in its property \"trouPhysInfo\"");
  body->moveTo(Helpers::ptToVec2(trouLoc(), object));
}

// Needs the game layer, so call it only after the set-up. A template without a sprite gives an
// entity that is returned where it is.
engine::EntityPtr Manager::createHopkin() const {
  auto hopkin = createObject(hopkinInfo, _layers.gameLayer->entity());
  if (const auto sprite = hopkin->get<Sprite>()) {
    // Centres it on the hole by half the template's width: a hole at 2000 and a width of 300 give
    // x 1850. Its height comes from the template, less the layer's y: 100 with the layer at 40
    // gives 60.
    sprite->setPosition(
        {trouLoc().x - hopkinInfo->width / 2, hopkinInfo->y - _layers.gameLayer->y.get()});
  }
  return hopkin;
}

// The hole is the middle of the layer's natural size, so scrolling doesn't change it: 4000 by 600
// gives 2000, 300.
Point Manager::trouLoc() const {
  return engine::Rect::of(_layers.gameLayer->naturalSize()).center();
}

double Manager::depthScaleAt(double y) const {
  return y / _layers.gameLayer->naturalSize().height * depthScaleRange + (1 - depthScaleRange);
}

}  // namespace tumblewick::vidadavUdirad
