// The base of the tests that play the shipped airport scenes.
#pragma once

#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "airport/player/Hand.h"
#include "playthrough/fixture/Playthrough.h"

namespace airport {

class AirportTest : public playthrough::Playthrough {
 protected:
  /// From the title, past the first help and the list, to where the child takes over.
  void startGame(const std::string& level, const Launch& settings = {1, {1024, 768}, {}, {}}) {
    launch(settings);
    stepUntilScene("MenuScene");
    tap("airportCard");
    tapIn("vidadavUdiradSplash", "play");
    tapIn("airportDifficultySelection", level);
    tapIn("vidadavUdirad", "introduction");
    tapIn("airportHelpModal", "play");
    tapIn("airportPipsyModal", "play");
    waitForControl();
  }

  void tapIn(const std::string& scene, const std::string& object) {
    stepUntilScene(scene);
    tap(object);
  }

  void waitForControl() {
    stepUntilScene("vidadavUdirad");
    stepSeconds(0.5);
  }

  Hand hand() { return {driver(), framesPerSecond}; }

  /// Drives until the pick-up button shows for it, and lets go.
  void driveTo(const MateriauPtr& material) {
    stepUntil("the button of a material", [&] {
      hand().steerTo(*material);
      return offeredMaterial() == material;
    });
    hand().letGo();
  }

  /// Ends with the child in control again.
  void pickUp(const MateriauPtr& material) {
    driveTo(material);
    tap("pickUp");
    stepUntilScene("airportPipsyFeedback");
    waitForControl();
  }

  void dropLoad() {
    stepUntil("the drop", [&] {
      hand().steerTo(*game().get_trou());
      return !mosko().get_isCarryingItem();
    });
    hand().letGo();
  }

  static Mosko& mosko() { return *game().get_mosko(); }
  static engine::Point moskoPosition() { return mosko().get_sprite()->position(); }
  static engine::Point holePosition() { return game().get_trou()->get_sprite()->position(); }
};

}  // namespace airport
