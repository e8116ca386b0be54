// The rules, on the shipped scene. These may put the bulldozer somewhere rather than drive it
// there.
#include <cmath>
#include <set>

#include "airport/AirportTest.h"
#include "tumblewick/Helpers.h"
#include "tumblewick/vidadavUdirad/Pipsy.h"

namespace airport {
namespace {

using engine::MovieSprite;
using engine::Point;
using testing::ElementsAre;

/// The label on which a paused clip stands.
std::string labelOf(const MovieSprite& clip) {
  // Cues are matched by their exact frame. A clip that plays, or is paused on a frame without a
  // cue, gives the empty string.
  for (const auto& cue : clip.symbol()->cues) {
    if (clip.paused && cue.frame == tumblewick::Helpers::currentFrame(clip))
      return cue.labels.at(0);
  }
  return "";
}

std::string labelInLayer(const engine::EntityPtr& object, std::string_view layer) {
  return labelOf(*MovieSprite::firstIn(object)->layer(layer)->get<MovieSprite>());
}

class AirportRules : public AirportTest {
 protected:
  /// With the view on it.
  static void putMosko(Point position) {
    mosko().get_sprite()->setPosition(position);
    // The view starts 512 to the left of it, half the width of the screen, which puts it in the
    // middle: at x 1000 the view is set to 488.
    game().setCameraLoc(position.x - 512);
    game().sortZ();
  }

  void standBy(const MateriauPtr& material, Point offset) {
    putMosko(material->get_sprite()->position() + offset);
    // Gives the game two frames to show or remove the pick-up button for the new place.
    driver().step(2);
  }

  /// The states that Mosko shows meanwhile, each run of one counted once.
  std::vector<std::string> statesDuring(double seconds) {
    std::vector<std::string> states;
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      // Read before the step, so the list opens with the state at the time of the call, and the
      // state after the last step is not in it.
      const std::string state = mosko().get_objectSprite()->state.get();
      if (states.empty() || states.back() != state) states.push_back(state);
      driver().step();
    }
    return states;
  }

  double layerX(std::string_view name) {
    const auto scene = game().entity()->findUp<engine::SceneSprite>();
    return scene->layer(name)->get<engine::Sprite>()->x.get();
  }
};

TEST_F(AirportRules, TheViewScrollsWithParallaxAndStopsAtTheRunwaysEnds) {
  startGame("Easy");
  // The view opens with the hole in the middle of the screen.
  EXPECT_EQ(middleOf(*game().get_trou()).x, 512);

  struct End {
    double pointerX, backgroundX;
    CameraLock lock;
    const char* lean;
  };
  // Holding the pointer at the right edge scrolls the scenery left, hence LockedLeft at the
  // right-hand end of the runway.
  for (const End& end : {End{1014, -3926, CameraLock::LockedLeft, "leanRight"},
                         End{10, -170, CameraLock::LockedRight, "leanLeft"}}) {
    driver().messages.clear();
    hand().steerTo(Point{end.pointerX, 720});
    stepSeconds(20);
    EXPECT_EQ(layerX("bg"), end.backgroundX);
    // The foreground moves twice as far as the background from their common start at -170. At the
    // right-hand end that is 2 * -3756 - 170 = -7682.
    EXPECT_NEAR(layerX("foreground"), 2 * (end.backgroundX + 170) - 170, 1e-6);
    EXPECT_EQ(game().cameraLocked, end.lock);
    EXPECT_FALSE(game().get_isCameraMoving());
    // The lean is announced once when it begins, not again at each frame of the long hold.
    EXPECT_EQ(timesSent(end.lean), 1);
    // It stops 92.5 short of either end of the runway, at x 4623.5 or 92.5, and at y 320, since
    // the pointer is held low on the screen.
    EXPECT_EQ(moskoPosition(), (Point{end.pointerX > 512 ? 4716 - 92.5 : 92.5, 320}));
  }
}

TEST_F(AirportRules, ItTurnsThroughItsFrontOrBackAndShrinksWithDepth) {
  startGame("Easy");
  putMosko({1000, 160});
  mosko().changeDirection(MoskoState::profil, false, 1);

  // To the left and below, so it turns by way of its front. The negative scale afterwards means
  // that it faces left.
  hand().steerTo(Point{100, 700});
  EXPECT_THAT(statesDuring(0.5), ElementsAre("profil", "face_anim", "profil_anim"));
  EXPECT_LT(mosko().get_sprite()->scaleX.get(), -0.9);

  // To the right and above, so it turns by way of its back. It then goes on to y 0, where the
  // scale is smallest at 0.8.
  hand().steerTo(Point{900, 200});
  EXPECT_THAT(statesDuring(2), ElementsAre("profil_anim", "dos_anim", "profil_anim"));
  EXPECT_EQ(moskoPosition().y, 0);
  EXPECT_DOUBLE_EQ(mosko().get_sprite()->scaleX.get(), 0.8);
}

TEST_F(AirportRules, APickUpFacesTheMaterialAndThenTheHole) {
  struct Case {
    Point offset;
    std::vector<std::string> states;
  };
  // The bulldozer faces left, and the hole is to its right.
  const std::vector<Case> cases{
      {{100, 0}, {"profil", "profil_pickup", "face_high", "profil_high"}},
      {{-100, 10}, {"dos", "profil_pickup", "profil_high"}},
      {{0, -30}, {"face", "face_pickup", "face_high", "profil_high"}},
      {{0, 30}, {"dos", "dos_pickup", "face_high", "profil_high"}},
  };
  for (const Case& pickUp : cases) {
    startGame("Easy");
    // At the far left end, so that the nearest material lies to the left of the hole.
    putMosko({0, 0});
    const auto material = nearestMaterial(/*isToFind=*/true);
    mosko().changeDirection(MoskoState::profil, false, -1);
    standBy(material, pickUp.offset);

    mosko().pickupItem(material);
    EXPECT_EQ(statesDuring(1), pickUp.states);
    EXPECT_GT(mosko().get_sprite()->scaleX.get(), 0);
    EXPECT_EQ(labelInLayer(mosko().entity(), "items"), Materiau::labelOf(material->get_type()));
    // Easy lays five, and the one that was lifted no longer lies on the runway.
    EXPECT_EQ(lyingMaterials().size(), 4);
  }
}

TEST_F(AirportRules, ATurnThatReplacesAnotherLeavesItFreeToDrive) {
  startGame("Easy");
  putMosko({1000, 160});
  mosko().changeDirection(MoskoState::profil, false, 1);
  hand().steerTo(Point{100, 500});
  driver().step(2);
  // Comes two frames into the turn to the left. If the replaced turn left a lock behind, the
  // pointer, still held at the left, could not move it from 1000 to below 900.
  mosko().changeDirection(MoskoState::profil, true, 1);
  stepSeconds(1);
  EXPECT_LT(moskoPosition().x, 900);
}

TEST_F(AirportRules, TheButtonShowsWithinReachOfEveryPlaceAndLiesClearOfAllElse) {
  // A Hard game lays only 13 materials, so it takes more than one game to see all 14 places. Their
  // x is enough to tell them apart.
  std::set<double> placesSeen;
  for (std::uint64_t seed = 1; seed <= 2; ++seed) {
    startGame("Hard", {.seed = seed});
    for (const auto& material : lyingMaterials()) {
      const Point place = material->get_sprite()->position();
      placesSeen.insert(place.x);
      // Of this, 150 is how far the button reaches to the side. It also means that a bulldozer at
      // the hole is offered nothing, which the loop below relies on.
      EXPECT_GT((place - holePosition()).length(), 300 + 150);

      // The reach is a box and not a circle: 150 to the side and 51 in depth are just outside it,
      // while the corners at 149 and 50 together are still inside.
      for (const Point outside : {Point{150, 0}, Point{0, 51}}) {
        standBy(material, outside);
        EXPECT_NE(offeredMaterial(), material);
      }
      for (const Point corner : {Point{-149, -50}, {149, -50}, {-149, 50}, {149, 50}}) {
        for (const double side : {-1, 1}) {
          // Goes out of reach first, so that the button is taken away and placed anew for each
          // corner and each direction.
          putMosko(holePosition());
          driver().step(2);
          putMosko(place + corner);
          mosko().changeDirection(MoskoState::profil, false, side);
          driver().step(2);
          ASSERT_EQ(offeredMaterial(), material);

          const engine::Rect button = driver().find("pickUp").value().box;
          // Below the drone and the top buttons, and above the foreground.
          const auto pipsy = game().get_pipsy()->get_sprite();
          EXPECT_GT(button.y, pipsy->toWorld().bounds(pipsy->ownBounds()).bottom() - 5);
          EXPECT_LT(button.bottom(), 520);
          EXPECT_GT(button.x, 0);
          EXPECT_LT(button.right(), 1024);
        }
      }
    }
  }
  EXPECT_EQ(placesSeen.size(), 14);
}

TEST_F(AirportRules, APressOnAMaterialBringsItsButtonAndLeavesItInView) {
  startGame("Easy");
  for (const auto& material : lyingMaterials()) {
    const Point place = material->get_sprite()->position();
    // The x is counted from the material, but the y is a place on the runway, so the approaches
    // begin at its far edge, middle and near edge.
    for (const Point start : {Point{-250, 0}, Point{250, 160}, Point{-250, 320}}) {
      putMosko({place.x + start.x, start.y});
      for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        // Aimed again at each frame, as the material moves on the screen while the view scrolls.
        hand().steerTo(*material);
        driver().step();
      }
      hand().letGo();
      EXPECT_EQ(offeredMaterial(), material);
      // It must stop farther back than the material, even when it comes from the front, so that it
      // does not stand before it.
      EXPECT_LT(moskoPosition().y, place.y - 1) << "from y " << start.y;
    }
  }
}

TEST_F(AirportRules, EmptyAndAimedAtTheHoleItComesToRestAtTheRim) {
  startGame("Easy");
  for (const double hz : {30, 60, 144}) {
    framesPerSecond = hz;
    for (const Point start : {Point{-300, 90}, Point{300, -120}}) {
      for (const double aim : {0, -60, 60, -150, 150}) {
        putMosko(holePosition() + start);
        const auto holdOnHole = [&](double seconds) {
          std::set<std::string> states;
          for (int frame = 0; frame < seconds * hz; ++frame) {
            hand().steerTo(middleOf(*game().get_trou()) + Point{aim, 0});
            stepSeconds(1 / hz);
            states.insert(mosko().get_objectSprite()->state.get());
          }
          return states;
        };
        // Three seconds to get there. In the second after that, standing must be the one state
        // seen; a bulldozer that trembled at the rim would add a driving or turning one.
        holdOnHole(3);
        EXPECT_THAT(holdOnHole(1), ElementsAre("profil"))
            << hz << " Hz, from " << start.x << " to " << aim;
        hand().letGo();
      }
    }
  }
}

TEST_F(AirportRules, ALoadGoesInFromEverySideAndFillsTheHoleStepByStep) {
  struct Approach {
    Point from, aim;
  };
  // Aimed at the hole's middle, and at the rim of its picture.
  constexpr std::array<Approach, 6> approaches{{{{-500, 0}, {-185, 0}},
                                                {{500, 160}, {0, 78}},
                                                {{0, -160}, {0, 0}},
                                                {{0, 160}, {0, 78}},
                                                {{-400, -160}, {0, -78}},
                                                {{400, 160}, {130, 55}}}};
  framesPerSecond = 144;  // It feels for the hole least far ahead.
  startGame("Hard");
  const auto hole = game().get_trou();
  EXPECT_EQ(labelOf(*hole->get_movieSprite()), "empty");

  int drops = 0;
  for (const Approach& approach : approaches) {
    const auto material = nearestMaterial(/*isToFind=*/true);
    // With no offset it stands on the material itself, which is within reach of the button.
    standBy(material, {});
    pickUp(material);
    putMosko(holePosition() + approach.from);
    const auto hasDropped = [&] {
      // The hole is looked up each time, because the view may move during the approach.
      hand().steerTo(middleOf(*hole) + approach.aim);
      return !mosko().get_isCarryingItem();
    };
    stepUntil("drop " + std::to_string(++drops), hasDropped, 4);
    hand().letGo();
    // Hard has six to find, and each drop fills one step, from c1 to c6.
    EXPECT_EQ(labelOf(*hole->get_movieSprite()), "c" + std::to_string(drops));
    EXPECT_EQ(labelInLayer(hole->entity(), "materiel"), Materiau::labelOf(material->get_type()));
  }

  // The sixth drop ends the search, and the ending starts without another press.
  stepUntilMessage("land");
  EXPECT_NEAR(middleOf(*hole).x, 512, 0.5);
  stepSeconds(6);
  // Works out at 417.5 to the right of the hole.
  EXPECT_NEAR(moskoPosition().x - holePosition().x, 512 + 211 / 2.0 + 170 - 370, 1e-6);
  EXPECT_EQ(driver().find("mosko").value().state, "cheer");
}

TEST_F(AirportRules, TheEdgeArrowPointsToAHoleOutOfViewWhileALoadIsCarried) {
  startGame("Easy");
  const auto arrow = [&] { return driver().find("edgeArrow").value(); };
  for (const double side : {-1, 1}) {
    // The screen is 1024 wide, so at 2000 to either side the hole is far out of view.
    putMosko(holePosition() + Point{side * 2000, 0});
    const auto material = nearestMaterial(/*isToFind=*/true);
    driveTo(material);
    EXPECT_FALSE(arrow().visible);
    standBy(material, {side * 140, 0});
    pickUp(material);
    EXPECT_EQ(arrow().alpha, 1);
    // The arrow sits at the edge nearer the hole: to the left of the hole that is the right edge,
    // at 920, turned by -90.
    EXPECT_EQ(arrow().x, side < 0 ? 920 : 105);
    EXPECT_EQ(arrow().rotation, side * 90);
    dropLoad();
    stepSeconds(0.5);
  }
  // After the second and last drop of an Easy game the arrow is gone altogether, not just hidden.
  EXPECT_FALSE(driver().find("edgeArrow"));
}

TEST_F(AirportRules, TheFeedbackShowsWhatWasLiftedAndSaysItsWeight) {
  struct Load {
    double side;
    std::vector<std::string> lines;
    const char* fillStep;
  };
  // On Easy the light one lies to the left, and the heavy one to the right.
  startGame("Easy");
  // The hole has six steps and Easy two loads, so each load fills three: c3 after the first and c6
  // after the second.
  for (const Load& load : {Load{-1, {"sounds/g2_vo18", "sounds/g2_vo19"}, "c3"},
                           Load{1, {"sounds/g2_vo22", "sounds/g2_vo23"}, "c6"}}) {
    putMosko(holePosition() + Point{load.side * 2200, 0});
    const auto material = nearestMaterial(/*isToFind=*/true);
    driveTo(material);
    // Cleared before the pick-up, so that a line spoken earlier cannot pass for the feedback.
    driver().sounds.clear();
    tap("pickUp");
    stepUntilScene("airportPipsyFeedback");
    stepSeconds(1);
    EXPECT_EQ(labelInLayer(driver().find("board").value().entity, "PickedUp"),
              Materiau::labelOf(material->get_type()));
    EXPECT_THAT(driver().sounds, testing::Contains(testing::AnyOfArray(load.lines)));
    waitForControl();
    dropLoad();
    EXPECT_EQ(labelOf(*game().get_trou()->get_movieSprite()), load.fillStep);
  }
}

TEST_F(AirportRules, TheListChecksWhatIsDroppedAndWhatIsCarried) {
  startGame("Medium");
  const auto dropped = nearestMaterial(/*isToFind=*/true);
  pickUp(dropped);
  dropLoad();
  const auto carried = nearestMaterial(/*isToFind=*/true);
  pickUp(carried);
  tap("pipsy");
  stepUntilScene("airportPipsyModal");
  stepSeconds(1);

  const auto board = driver().find("board").value().entity;
  const auto firstSlot = MovieSprite::firstIn(board)->layer("MediumItems");
  const auto layers = board->children();
  auto slot = std::ranges::find(layers, firstSlot);
  // The slots are the last layers of the board, starting at the one found above: four, as many as
  // Medium has to find.
  ASSERT_EQ(layers.end() - slot, 4);
  for (const MateriauToFind& entry : game().get_selectedMateriaux()) {
    EXPECT_EQ(labelOf(*(*slot)->get<MovieSprite>()), Materiau::labelOf(entry.type));
    // The check mark is recognised by a description inside the slot. This also steps on to the
    // next slot, so the label has to be compared before it.
    const bool isChecked = (*slot++)->findDown<engine::Described>() != nullptr;
    EXPECT_EQ(isChecked, entry.type == dropped->get_type() || entry.type == carried->get_type());
  }
}

}  // namespace
}  // namespace airport
