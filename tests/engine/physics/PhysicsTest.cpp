/*
 * Puts bodies into a world, then casts rays or lets time pass to see how they behave. Objects are
 * described in scene units and the world is asked in its own, 50 to 1, so a width of 50 spans 1.
 */
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Physics : public support::EngineTest {
 protected:
  BodyPtr add(const ObjectInfo& object, PhysicsType type = PhysicsType::Static) {
    auto body = world->createBody(object);
    world->entity()->addChild(Entity::with(body));
    body->setType(type);
    return body;
  }

  std::shared_ptr<PhysicsWorld> world = root()->emplaceChild<PhysicsWorld>();
};

TEST_F(Physics, ARayGivesTheNearestBodyThatItDoesNotStartIn) {
  const auto near = add({.x = 100, .width = 50, .height = 50});
  const auto far = add({.width = 50, .height = 50, .shape = Shape::Circle});
  far->moveTo({6, 0});

  EXPECT_EQ(world->rayCast({0, 0.5}, {10, 0.5}).value().body, near);
  // This ray starts inside near, which spans x 2 to 3, so it passes on to the circle's leftmost
  // point at x 6.
  EXPECT_NEAR(world->rayCast({2.5, 0.5}, {10, 0.5}).value().point.x, 6, 1e-4);
  EXPECT_FALSE(world->rayCast({0, 2}, {10, 2}));
  EXPECT_FALSE(world->rayCast({1, 1}, {1, 1}));
}

TEST_F(Physics, AHollowOutlineKeepsItsHollowAndAFlatOneTouchesNothing) {
  add({.shape = Shape::Polygon, .points = {{0, 0}, {50, 100}, {100, 0}, {100, 150}, {0, 150}}});
  add({.shape = Shape::Polygon, .points = {{0, -20}, {50, -20}, {100, -20}}});
  add({.y = -10, .width = 100});
  // The right side of the notch runs from (1, 2) to (2, 0), which is y 1.8 at x 1.1; a filled
  // outline would be hit at 0. The ray also crosses the two flat shapes above.
  EXPECT_NEAR(world->rayCast({1.1, -1}, {1.1, 5}).value().point.y, 1.8, 0.01);
}

TEST_F(Physics, AFallIsTheSameAtAnyFrameRate) {
  std::vector<double> depths;
  for (const int framesPerSecond : {30, 144}) {
    const auto stone = add({.width = 10, .height = 10}, PhysicsType::Dynamic);
    step(framesPerSecond, 1.0 / framesPerSecond);
    depths.push_back(stone->position().y);
    stone->dispose();
  }
  EXPECT_NEAR(depths[0], 5, 0.1);
  // Exact equality is meant: the length of a frame must not enter into the motion.
  EXPECT_EQ(depths[0], depths[1]);
}

TEST_F(Physics, AContactListenerMayDisposeBothBodiesAndTheWorld) {
  const auto floor = add({.y = 30, .width = 100, .height = 10});
  const auto stone = add({.width = 10, .height = 10}, PhysicsType::Dynamic);
  // This disposes the world while it is reporting the contact. The pointer held by the fixture
  // keeps the object alive for the ray cast below, which must find nothing.
  stone->listen(stone->beginContact, [&] { world->entity()->dispose(); });
  wait(1);
  EXPECT_TRUE(floor->isDisposed());
  EXPECT_FALSE(world->rayCast({1, 0}, {1, 5}));
}

}  // namespace
}  // namespace engine
