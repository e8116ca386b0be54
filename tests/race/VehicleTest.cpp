/*
 * Follows the vehicle's own movement over the road: its speed, its swerve, its leap and its
 * shaking. Most tests let driveTo() bring one obstacle up to the vehicle, press the arrow and then
 * sample the body at given distances into the tile, as getCarYLocInBg() tells them.
 */
#include <algorithm>

#include "engine/display/ShapeSprite.h"
#include "race/RaceTest.h"

namespace tumblewick::ziruraDada {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr double laneX = 528;

class RaceVehicle : public RaceTest {
 protected:
  // Takes the setup by value because it overwrites the obstacles. The tile is fetched before the
  // vehicle gets there, and the test goes on measuring by it.
  std::shared_ptr<Bg> driveTo(const std::string& obstacle, Setup setup = {}) {
    setup.obstacles = {obstacle};
    build(setup);
    send(RaceEvent::Go);
    auto tile = tiles("road", obstacle).at(0);
    stepUntil([&] { return tile->isTriggered; });
    return tile;
  }
};

TEST_F(RaceVehicle, GathersSpeedInGrowingStepsAndALaterRampGoesOnFromThere) {
  build({.obstacles = {straight, straight}});
  const auto ramp = [&] {
    std::vector<double> speeds;
    send(RaceEvent::Go);
    stepUntil([&] {
      // Notes a speed only when it changes. The first is taken before any step, so it is the speed
      // right after Go.
      if (speeds.empty() || speeds.back() != race().get_speed())
        speeds.push_back(race().get_speed());
      return race().get_speed() == 300;
    });
    return speeds;
  };
  // The steps are 1, 6, 11, 16, 21 and 26, each five more than the last. The next, 31, would give
  // 312 and is cut to 300.
  EXPECT_THAT(ramp(), ElementsAre(200, 201, 207, 218, 234, 255, 281, 300));
  // The steps go on from there with 36 and 41, and 46 is cut again.
  EXPECT_THAT(ramp(), ElementsAre(200, 236, 277, 300));
}

TEST_F(RaceVehicle, SwingsAsideOnATurnAndComesBackToItsLane) {
  for (const int side : {-1, 1}) {
    const auto tile = driveTo(side < 0 ? left : right);
    EXPECT_NEAR(tile->bottomEdge(), 321, 5);
    pressArrow(side < 0 ? ArrowInput::Left : ArrowInput::Right);
    double furthest = 0;
    stepUntil([&] {
      // Multiplying by the side makes an outward swing positive both ways, so one check serves
      // both turns.
      furthest = std::max(furthest, side * (body().x.get() - laneX));
      // A turn is 832 high, so at 870 the vehicle has left it.
      return tile->getCarYLocInBg() > 870;
    });
    EXPECT_NEAR(furthest, 150, 6);
    EXPECT_EQ(body().x.get(), laneX);
    EXPECT_EQ(body().rotation.get(), 0);
  }
}

TEST_F(RaceVehicle, IsHeldStraightUntilALateArrowAndThenCatchesUp) {
  // The window has to stay open long after the turn would normally have begun.
  const auto tile = driveTo(left, {.properties = R"(delayToReactInMs="9000")"});
  stepUntil([&] { return tile->getCarYLocInBg() > 290; });
  EXPECT_EQ(body().x.get(), laneX);
  EXPECT_EQ(body().rotation.get(), 0);
  EXPECT_THAT(messages, Not(Contains("turnLeftSound")));

  pressArrow(ArrowInput::Left);
  stepUntilMessage("turnLeftSound");
  // The first rotation is over, the move 180 long is under way, and so is the second rotation.
  const double advance = tile->getCarYLocInBg();
  // Both values follow from the distance covered on the tile and not from the time since the
  // arrow. At an advance of 300, x would be 528 - 270 * 60 / 180 = 438 and the rotation about
  // -43.4.
  EXPECT_NEAR(body().x.get(), laneX - 270 * (advance - 240) / 180, 0.01);
  EXPECT_NEAR(body().rotation.get(), -50 + 75 * (advance - 285) / 170, 0.01);
  stepUntil([&] { return tile->getCarYLocInBg() > 870; });
  EXPECT_EQ(body().x.get(), laneX);
}

TEST_F(RaceVehicle, LeapsAHoleFastAndLandsAtItsOwnSize) {
  const auto tile = driveTo(hole);
  pressArrow(ArrowInput::Up);
  stepUntil([&] { return tile->getCarYLocInBg() > 220; });
  // A quarter above the usual 300, which has to be back 0.6 s later.
  EXPECT_EQ(race().get_speed(), 375);
  EXPECT_EQ(body().scaleX.get(), 1.2);
  wait(0.6);
  EXPECT_EQ(race().get_speed(), 300);
  EXPECT_EQ(body().scaleY.get(), 1);
}

TEST_F(RaceVehicle, CrawlsAndShakesOverANarrowPathAndLeavesMarksBehindItsWheels) {
  const auto tile = driveTo(narrow, {.wheelo = "Tumbo"});
  pressArrow(ArrowInput::Down);
  stepUntilMessage("onBreak");
  std::vector<engine::Point> corners;
  const auto marks = tile->entity()->children();
  for (const auto& mark : marks) {
    corners.push_back(mark->get<engine::ShapeSprite>()->toWorld().apply({}));
  }
  ASSERT_EQ(corners.size(), 2);
  // The shaking moves the body by 1 to either side, hence the wider tolerance in x than in y.
  EXPECT_NEAR(corners[0].x, laneX + 22, 1.01);
  EXPECT_NEAR(corners[1].x, laneX - 54, 1.01);
  EXPECT_NEAR(corners[0].y, 603 - 50, 0.01);

  stepUntil([] { return race().get_speed() < 300; });
  EXPECT_EQ(race().get_speed(), 50);
  const double offset = body().x.get() - laneX;
  // The shake changes sides with every frame, so one step has to turn the offset round exactly.
  step();
  EXPECT_EQ(body().x.get() - laneX, -offset);
  EXPECT_EQ(std::abs(offset), 1);
  wait(2.1);
  EXPECT_EQ(race().get_speed(), 300);
}

}  // namespace
}  // namespace tumblewick::ziruraDada
