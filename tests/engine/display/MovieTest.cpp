/*
 * Plays small clips from a JSON library and checks where layers stand, which labels and sounds are
 * passed, and what is drawn. Most tests advance by play(), which makes one long step worth a
 * number of clip frames, so several keys or labels can fall within a single update. The later
 * tests put clips, skeletons and still pictures into an actor that switches between named states.
 */
#include "DisplayTest.h"
#include "engine/display/MovieSprite.h"
#include "engine/display/ObjectSprite.h"
#include "engine/display/SkeletonSprite.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::shared_ptr<const MovieLibrary> parse(std::string_view json) {
  // Each texture is named after its atlas, which is how drawn pictures are recognised in the
  // tests.
  return MovieLibrary::parse(json, [](const std::string& name) { return fakeTexture(name); });
}

// At 49 frames a second, frame 1 turned into seconds and back is just short of 1.
constexpr double frameRate = 49;
constexpr std::string_view library = R"({"frameRate": 49, "atlases": ["wood", "rock"],
  "images": {"wood": {"atlas": 0, "rect": [2, 2, 20, 10], "box": [-10, -5, 20, 10]},
             "rock": {"atlas": 1, "rect": [0, 0, 8, 8], "box": [0, 0, 8, 8]}},
  "symbols": {
    "items": {"frames": 10, "labels": [{"name": "m1", "at": 1}],
              "layers": [{"name": "item", "keys": [{"image": "wood"}, {"at": 1, "image": "rock"}]}]},
    "hop": {"frames": 20, "labels": [{"name": "top", "at": 10}, {"name": "late", "at": 12}],
            "sounds": [{"name": "sounds/jump", "at": 0}],
            "layers": [{"name": "body", "keys": [{"image": "wood", "ease": "QuadIn"},
                                                 {"at": 10, "image": "wood", "y": 100, "ease": "Hold"},
                                                 {"at": 20, "image": "wood"}]}]},
    "truck": {"frames": 8, "layers": [
      {"name": "load", "keys": [{"symbol": "items", "phase": 3}, {"at": 2, "symbol": "items", "x": 50},
                                {"at": 6}]},
      {"name": "cab", "keys": [{"image": "wood"}]}]}}})";

class Movies : public DisplayTest {
 protected:
  static std::shared_ptr<MovieSprite> makeClip(const std::string& symbol) {
    // The library is let go at the end of this statement, so the symbol must keep what it needs by
    // itself.
    return std::make_shared<MovieSprite>(parse(library)->symbol(symbol));
  }

  std::shared_ptr<MovieSprite> addClip(const std::string& symbol) {
    auto clip = makeClip(symbol);
    root()->addChild(Entity::with(clip));
    return clip;
  }

  void play(double frames) { step(1, frames / frameRate); }
  static double frameOf(const MovieSprite& clip) { return clip.playhead() * frameRate; }
};

TEST_F(Movies, LayersGlideBetweenKeysAlongTheirCurves) {
  const auto clip = addClip("hop");
  const auto body = clip->layer("body")->get<Sprite>();
  clip->setPosition({100, 100});
  EXPECT_THAT(draw().find("wood").box, isAbout({90, 95, 20, 10}));
  EXPECT_THAT(draw().find("wood").source, isAbout({2, 2, 20, 10}));

  play(2.5);
  // A quarter of the way to frame 10, QuadIn gives 0.25 squared, or 6.25 of 100.
  EXPECT_NEAR(body->y.get(), 6.25, 1e-9);
  clip->speed = 2;
  play(6);
  // At double speed 6 frames count as 12, which leads to frame 14.5, where the Hold key keeps y at
  // 100.
  EXPECT_EQ(body->y.get(), 100);
  clip->looping = false;
  play(100);
  EXPECT_EQ(clip->playhead(), clip->symbol()->duration());
  EXPECT_EQ(body->y.get(), 0);
}

TEST_F(Movies, ALongFramePassesEveryLabelSoundAndLoopInOrder) {
  host.assets.addSound("pack", "sounds/jump");
  loadPacks();
  const auto clip = addClip("hop");
  std::vector<std::string> heard;
  clip->labelPassed.connect([&](const std::string& label) { heard.push_back(label); });
  clip->looped.connect([&] { heard.emplace_back("loop"); });

  play(31);
  // From 0, 31 frames pass 10, 12, the loop at 20 and 10 again, ending at 11, just before "late".
  // The sound at frame 0 plays at the start and after the loop.
  EXPECT_THAT(heard, ElementsAre("top", "late", "loop", "top"));
  EXPECT_THAT(host.audio.started(), ElementsAre("sounds/jump", "sounds/jump"));
  EXPECT_NEAR(frameOf(*clip), 11, 1e-9);
}

TEST_F(Movies, AClipStopsOnALabelAndLeavesItWithoutPassingItAgain) {
  const auto clip = addClip("hop");
  int stops = 0;
  clip->listen(clip->labelPassed, [&](const std::string& label) {
    if (label != "top") return;
    clip->paused = true;
    ++stops;
  });
  const double top = clip->symbol()->labelPosition("top");

  play(15);
  // The pause inside the listener discards the rest of the step, so the clip stands on frame 10
  // and not on 15.
  EXPECT_EQ(clip->playhead(), top);
  clip->paused = false;
  play(5);
  clip->seek(top);
  play(19);
  // Neither resuming from the label nor seeking to it counts as passing it. The 19 frames from 10
  // wrap round to 9, one short of it.
  EXPECT_EQ(stops, 1);
  play(5);
  EXPECT_EQ(stops, 2);
}

TEST_F(Movies, AListenerMaySeekOrDisposeTheClip) {
  const auto clip = addClip("hop");
  clip->labelPassed.connectOnce([&](const auto&) { clip->seek(0); });
  play(15);
  // The seek wins over the remaining 5 frames of the step.
  EXPECT_EQ(clip->playhead(), 0);

  int heard = 0;
  clip->labelPassed.connect([&](const auto&) {
    ++heard;
    clip->entity()->dispose();
  });
  play(50);
  // The step would cross further labels, but disposing the clip ends it at the first.
  EXPECT_EQ(heard, 1);
}

TEST_F(Movies, ASeekShowsItsKeyAtOnceAndStaysInsideTheClip) {
  const auto clip = addClip("items");
  // At 49 frames a second this position computes to just under frame 1, and must still show the
  // key that begins there.
  clip->seek(clip->symbol()->labelPosition("m1"));
  EXPECT_THAT(draw().names(), ElementsAre("rock"));
  clip->seek(clip->symbol()->labelPosition("no such label"));
  EXPECT_THAT(draw().names(), ElementsAre("wood"));
  clip->seek(99);
  EXPECT_EQ(clip->playhead(), clip->symbol()->duration());
}

TEST_F(Movies, ANestedClipRunsOnItsOwnClockAndStartsAfreshWhenItReappears) {
  const auto truck = addClip("truck");
  const auto load = truck->layer("load");
  const auto items = load->get<MovieSprite>();
  EXPECT_EQ(MovieSprite::firstIn(root()), truck);
  EXPECT_EQ(truck->layer("item")->parent(), load);

  play(3);
  truck->paused = true;
  play(1);
  // The nested clip began at phase 3 and ran 3 frames with the truck, plus one while the truck was
  // paused. The key at 2 names the same symbol and did not restart it.
  EXPECT_NEAR(frameOf(*items), 7, 1e-9);
  truck->seek(7 / frameRate);
  // From frame 6 the key has no content, which takes the nested layers away.
  EXPECT_EQ(truck->layer("item"), nullptr);
  truck->seek(0);
  EXPECT_NEAR(frameOf(*load->get<MovieSprite>()), 3, 1e-9);
}

TEST_F(Movies, LayersMayBeDisposedAndGivenChildren) {
  const auto truck = addClip("truck");
  truck->layer("cab")->dispose();
  addPicture("tick", {}, truck->layer("load")->get<Sprite>());

  play(7);
  // At frame 7 the load's key is empty, yet a child added to the layer is still drawn.
  EXPECT_THAT(draw().names(), ElementsAre("tick"));
  play(3);
  // Ten frames wrap round to frame 2. The load is back behind the tick, and the disposed cab is
  // not made again.
  EXPECT_THAT(draw().names(), ElementsAre("rock", "tick"));
  EXPECT_THAT(draw().find("tick").box, isAbout({50, 0, 100, 100}));
  EXPECT_EQ(truck->layer("cab"), nullptr);
}

TEST(MovieLibrary, RefusesWhatIsMalformed) {
  // Pairs of a piece of the valid library and what replaces it. Among them are an atlas index past
  // the end, a symbol that contains itself through "items", keys out of order or beyond the last
  // frame, and layers without a key at 0.
  const std::vector<std::pair<std::string, std::string>> damages = {
      {"}}}", "}"},
      {R"("frameRate": 49)", R"("frameRate": 0)"},
      {R"("frames": 10)", R"("frames": 1e300)"},
      {R"("frames": 10)", R"("frames": "ten")"},
      {R"("atlas": 1)", R"("atlas": 2)"},
      {"[0, 0, 8, 8]", "[0, 0, 8]"},
      {R"("image": "rock")", R"("image": "sand")"},
      {R"("image": "rock")", R"("symbol": "truck")"},
      {R"({"at": 6})", R"({"at": 1})"},
      {R"({"at": 6})", R"({"at": 9})"},
      {R"([{"image": "wood"}])", "[]"},
      {R"([{"image": "wood"}])", R"([{"at": 1}])"},
      {"QuadIn", "Wobbly"},
  };
  for (const auto& [sound, damaged] : damages) {
    std::string json(library);
    // Replaces the last occurrence only; a piece that does not occur in the library makes
    // replace() throw std::out_of_range.
    json.replace(json.rfind(sound), sound.size(), damaged);
    EXPECT_THROW(parse(json), DataError) << damaged;
  }
}

TEST(MovieLibrary, RefusesASmallFileThatWouldMakeMillionsOfLayers) {
  support::Json file{{"frameRate", 30}};
  file["symbols"]["0"]["frames"] = 1;
  // Each level holds the one below twice, so the layers number 2, 6, 14 and so on, up to 2^25 - 2,
  // over 33 million, at level 24.
  for (int level = 1; level < 25; ++level) {
    support::Json layer;
    layer["keys"][0]["symbol"] = std::to_string(level - 1);
    file["symbols"][std::to_string(level)] = {{"frames", 1}, {"layers", {layer, layer}}};
  }
  EXPECT_THAT([&] { parse(file.dump()); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("too many layers")));
}

class States : public Movies {
 protected:
  // States are given as functions, so a visual is made when it is needed; "idle" is the one
  // showing at the start.
  const std::shared_ptr<ObjectSprite> actor = root()->emplaceChild<ObjectSprite>(
      Size{4, 4},
      std::vector<ObjectSprite::State>{
          {"idle", [] { return makeClip("items"); }},
          {"hop", [] { return makeClip("hop"); }},
          {"wave", [] { return std::make_shared<SkeletonSprite>(); }},
          {"still", [] { return std::make_shared<ImageSprite>(fakeTexture("still")); }}});

  std::shared_ptr<MovieSprite> clip() { return MovieSprite::firstIn(actor->entity()); }
};

TEST_F(States, LoopingRestartsUnlessToldNotTo) {
  play(4);
  actor->loop("idle", false);
  actor->loop("no such state");
  // Neither call disturbs the clip: one names the current state and asks for no restart, the other
  // a state that does not exist.
  EXPECT_NEAR(frameOf(*clip()), 4, 1e-9);
  actor->loop("idle");
  EXPECT_EQ(clip()->playhead(), 0);
}

TEST_F(States, TheVisualLiesBehindOtherChildrenAndIsNeverHit) {
  addPicture("hat", {200, 0}, actor);
  actor->loop("still");
  EXPECT_THAT(draw().names(), ElementsAre("still", "hat"));
  // The actor's own 4 by 4 size decides the hit, not the 100 by 100 picture within it.
  EXPECT_EQ(Sprite::hitTest(*root(), {2, 2}), actor);
  EXPECT_EQ(Sprite::hitTest(*root(), {50, 50}), nullptr);
}

TEST_F(States, PlayingOnceReturnsToTheVisualThatWasInterrupted) {
  const auto idle = clip();
  EXPECT_TRUE(actor->play("wave"));
  wait(1.1);
  EXPECT_EQ(actor->state.get(), "idle");

  actor->play("wave");
  // Interrupting one playing with another returns to the looping "idle", not to "wave".
  EXPECT_TRUE(actor->play("hop"));
  play(19);
  EXPECT_EQ(actor->state.get(), "hop");
  // The hop lasts 20 frames, so this last one ends it.
  play(1);
  EXPECT_EQ(actor->state.get(), "idle");
  // The interrupted clip itself comes back rather than a new one, and the hop is removed.
  EXPECT_EQ(clip(), idle);
  EXPECT_EQ(actor->entity()->children().size(), 1U);
}

TEST_F(States, ThereIsNoReturnToWaitForUnlessTheNameWillChange) {
  // Refused in turn: an unknown name, the state already showing, and a picture that has no end to
  // wait for.
  for (const char* name : {"no such state", "idle", "still"}) EXPECT_FALSE(actor->play(name));
  actor->play("hop");
  // Choosing a loop calls off the return that the hop had pending.
  actor->loop("idle");
  play(100);
  EXPECT_EQ(actor->state.get(), "idle");
}

TEST_F(Movies, ASkeletonSwingsItsBonesAtItsTimeScale) {
  const Picture hand{fakeTexture("hand"), {0, 0, 10, 10}, {-5, -5, 10, 10}};
  const auto arm = root()->emplaceChild<SkeletonSprite>(std::vector<SkeletonSprite::Bone>{
      {.joint = {100, 100}, .angles = {0, 180}}, {.parent = 0, .joint = {50, 0}, .picture = hand}});
  arm->timeScale = 0.5;
  step(1, 0.5);
  arm->timeScale = 0;
  step(1, 0.5);
  // Half a second at half speed is 0.25, which turns the arm to 90 degrees. The hand's joint moves
  // from (150, 100) to (100, 150), and a time scale of 0 holds it there.
  EXPECT_THAT(draw().find("hand").box, isAbout({95, 145, 10, 10}));
}

}  // namespace
}  // namespace engine
