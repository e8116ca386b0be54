// What a frame of 1,000 animated sprites costs. The aim is under 1 ms, and no allocation.
#include <functional>

#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/core/FrameLoop.h"
#include "engine/display/MovieSprite.h"
#include "engine/display/Stage.h"

namespace {

using namespace engine;

constexpr int spriteCount = 1000;
constexpr double frameSeconds = 1.0 / 60;

/// Two layers: one glides, and one glides while it flips between pictures.
constexpr std::string_view library = R"({"frameRate": 30, "atlases": ["atlas0"],
  "images": {"open": {"atlas": 0, "rect": [0, 0, 32, 32], "box": [-16, -16, 32, 32]},
             "shut": {"atlas": 0, "rect": [32, 0, 32, 32], "box": [-16, -16, 32, 32]}},
  "symbols": {"hop": {"frames": 20, "labels": [{"name": "top", "at": 10}], "layers": [
    {"keys": [{"image": "open"}, {"at": 20, "image": "open", "rotation": 360}]},
    {"keys": [{"image": "open", "ease": "SineOut"},
              {"at": 10, "image": "shut", "y": -40, "ease": "SineIn"},
              {"at": 20, "image": "open"}]}]}}})";

// A size without pixels is enough, since the canvas below never reads any.
struct BlankTexture : Texture {
  Size size() const override { return {64, 32}; }
};

// Counts textures and ignores every other call, so the time measured is the engine's and not a
// renderer's.
struct CountingCanvas : Canvas {
  double drawn = 0;

  void drawTexture(const Texture&, const Rect&, const Rect&, const Transform&,
                   const Paint&) override {
    ++drawn;
  }
  void fillRect(const Rect&, const Transform&, const Paint&) override {}
  void fillCircle(Point, double, const Transform&, const Paint&) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
  void beginMasked() override {}
  void beginMask() override {}
  void endMasked() override {}
};

/// Times `frame`, after a first one in which everything starts.
void measure(benchmark::State& state, const std::function<void()>& frame) {
  frame();
  // Read after the first frame, so that what starting up allocates is left out.
  const std::size_t before = bench::allocations();
  for ([[maybe_unused]] const auto iteration : state) frame();
  const auto allocations = static_cast<double>(bench::allocations() - before);
  // kAvgIterations divides by the number of iterations: 3,000 allocations in 1,000 frames show as
  // 3.
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

void updateTweenedSprites(benchmark::State& state) {
  // In seconds. No tween can end while the benchmark runs, so each step has the same work to do.
  constexpr double longerThanTheRun = 1e9;
  FrameLoop loop;
  for (int i = 0; i < spriteCount; ++i) {
    const auto sprite = loop.root()->emplaceChild<ImageSprite>();
    for (auto* value : {&sprite->x, &sprite->y, &sprite->rotation, &sprite->alpha}) {
      // `i + 1` keeps the first sprite's change from being zero. Four values on each of 1,000
      // sprites make 4,000 tweens.
      value->animateBy(i + 1, longerThanTheRun, Ease::SineInOut);
    }
  }
  measure(state, [&] { loop.step(frameSeconds); });
}
BENCHMARK(updateTweenedSprites)->Unit(benchmark::kMicrosecond);

void updateMovieClips(benchmark::State& state) {
  FrameLoop loop;
  // No picture is drawn in this benchmark, so the atlas may resolve to a null texture.
  const auto movies = MovieLibrary::parse(library, [](const auto&) { return nullptr; });
  for (int i = 0; i < spriteCount; ++i) {
    // "hop" has 20 frames at 30 a second, so one pass takes 40 steps of the loop.
    loop.root()->emplaceChild<MovieSprite>(movies->symbol("hop"));
  }
  // A step is the whole of the measured work: the movies advance, but nothing is drawn.
  measure(state, [&] { loop.step(frameSeconds); });
}
BENCHMARK(updateMovieClips)->Unit(benchmark::kMicrosecond);

/// The engine's share of drawing, for a row of sprites of which most lie off the stage.
void drawSpritesMostlyOffStage(benchmark::State& state) {
  const Stage stage({1024, 768}, {1364, 768}, true);
  const auto root = Entity::create();
  const auto texture = std::make_shared<BlankTexture>();
  // The sprites stand 10 units apart, from x 0 to 9990, while the wider of the stage's two sizes
  // is 1364.
  for (int i = 0; i < spriteCount; ++i) root->emplaceChild<ImageSprite>(texture)->x.set(i * 10);

  CountingCanvas canvas;
  measure(state, [&] {
    // Reset in each frame, so that the counter reports the textures of one frame and not the sum
    // of the run.
    canvas.drawn = 0;
    stage.draw(*root, canvas);
  });
  state.counters["drawn"] = canvas.drawn;
}
BENCHMARK(drawSpritesMostlyOffStage)->Unit(benchmark::kMicrosecond);

}  // namespace
