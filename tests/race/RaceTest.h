// The fixture of the race's rules: a race of plain boxes, on a road that the test chooses. Every
// message is named like its property, and the script does nothing but disable the vehicle at a
// miss.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/PropertyBag.h"
#include "ez/fixture/StoryTest.h"
#include "tumblewick/ziruraDada/Bg.h"
#include "tumblewick/ziruraDada/Car.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {

using ez::Texts;

inline const std::string straight = "track";
inline const std::string left = RaceScriptManager::leftTurnTrackName;
inline const std::string right = RaceScriptManager::rightTurnTrackName;
inline const std::string hole = RaceScriptManager::trackHoleName;
inline const std::string narrow = RaceScriptManager::trackNarrowName;
inline const std::string finish = RaceScriptManager::finishLineName;

class RaceTest : public ez::StoryTest {
 protected:
  struct Setup {
    /// Each followed by four straights, between three straights and the finish. With none, the
    /// race makes up its own road.
    TileNames obstacles = {};
    std::string level = "Medium";
    std::string wheelo = "Minka";
    std::string properties = R"(nbObstacles="2")";  ///< Of the manager.
    std::string groups = {};
    engine::BagValue useNewTrack = true;
  };

  RaceTest();
  ~RaceTest() override { shutDown(); }

  /// Builds a race, after ending the one before. The road stands still until `send(RaceEvent::Go)`.
  void build(const Setup& setup);
  void enter(const std::string& scene) override;

  static void send(RaceEvent event) { race().raceEventsSignal.emit(event, {}); }
  static void pressArrow(ArrowInput arrow);
  /// These throw after a minute of the game's time.
  void stepUntil(const std::function<bool()>& condition);
  void stepUntilMessage(const std::string& name);

  static ZiruraDadaManager& race() { return *ZiruraDadaManager::instance; }
  static Car& car() { return *race().get_car(); }
  static engine::Sprite& body() { return *car().get_sprite(); }
  /// Those of a layer, lowest first; with a name, only those.
  std::vector<std::shared_ptr<Bg>> tiles(std::string_view layer, std::string_view name = {});

  Texts messages;

 private:
  void shutDown();

  engine::Connection _listening;
};

}  // namespace tumblewick::ziruraDada
