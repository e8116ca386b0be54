/*
 * Drives the asset manager against a fake host whose reads finish when told to or as frames step.
 * A pack's assets become visible together once its last read is done, and releasing a pack takes
 * away its names but not textures still held.
 */
#include "engine/assets/AssetManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Assets = support::EngineTest;

TEST_F(Assets, APackLoadsOnceAndCountsOnlyWhenWhole) {
  host.assets.addPicture("pack", "images/a");
  host.assets.addSound("pack", "sounds/b");
  const Promise load = assets().load("pack");
  EXPECT_EQ(assets().load("pack"), load);

  host.assets.finishNext("pack");
  // One of two reads is done, and even the finished picture stays hidden until the other arrives.
  EXPECT_EQ(load.progress(), 0.5);
  EXPECT_FALSE(assets().isLoaded("pack") || assets().texture("images/a"));
  host.assets.finishNext("pack");
  EXPECT_TRUE(load.hasSucceeded() && assets().texture("images/a") && assets().sound("sounds/b"));
  EXPECT_EQ(host.assets.reads.size(), 2U);
}

TEST_F(Assets, TheFirstPackWinsANameAndWhatIsInUseOutlivesItsPack) {
  host.assets.addPicture("first", "badge", {1, 1});
  host.assets.addPicture("second", "badge", {2, 2});
  loadPacks();
  const auto inner = root()->emplaceChild<AssetManager>();
  const TexturePtr shown = inner->texture("badge");

  assets().release("first");
  EXPECT_EQ(shown->size().width, 1);
  // With the first pack gone the name falls through to the second, whose badge is 2 wide.
  EXPECT_EQ(inner->texture("badge")->size().width, 2);
}

TEST_F(Assets, AMalformedFileFailsItsPackByNameAndALaterLoadTriesAgain) {
  host.assets.addFile("pack", "movies/cars/library.json", "{");
  const Promise load = assets().load("pack");
  step();
  EXPECT_THAT(load.error(), HasSubstr("pack/movies/cars/library.json"));
  EXPECT_THAT(takeProblems(), ElementsAre(load.error()));

  // The same path now holds a complete library, so success shows that the failure was not
  // remembered.
  host.assets.addFile("pack", "movies/cars/library.json", R"({"frameRate": 1, "symbols": {}})");
  loadPacks();
  EXPECT_TRUE(assets().movies("movies/cars"));
}

TEST_F(Assets, WhatArrivesAfterAReleaseIsDropped) {
  host.assets.addPicture("pack", "a");
  const Promise load = assets().load("pack");
  // The read is still under way here; the step below lets it finish with nobody left to take it.
  assets().release("pack");
  step();
  EXPECT_TRUE(load.hasFailed());
  EXPECT_FALSE(assets().texture("a"));
}

}  // namespace
}  // namespace engine
