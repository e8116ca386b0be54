/*
 * Launches a scene, steps until its "tour" property appears, then checks what the tour left behind
 * and which scene follows.
 */
#include "playthrough/fixture/Playthrough.h"

namespace {

using SceneInXmlAlone = playthrough::Playthrough;

TEST_F(SceneInXmlAlone, UsesEveryActionInTheDriver) {
  launch({.scene = EVERY_ACTION_SCENE});
  stepUntil("the tour's end", [&] { return !engine::isAbsent(driver().get("tour")); });
  EXPECT_EQ(driver().find("minka").value().x, 600);
  EXPECT_FALSE(driver().find("star"));
  stepUntilScene("loadMenuScene");
}

}  // namespace
