// The whole game on the desktop host. scripts/bench gives it a display; docs/performance.md says
// what each figure should be.

#include <algorithm>
#include <ctime>
#include <numeric>
#include <random>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "airport/player/AirportPlayer.h"
#include "bench/FreshProcess.h"
#include "bench/Journey.h"
#include "bench/RunningGame.h"
#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Random.h"
#include "forest/player/ForestPlayer.h"
#include "race/player/RacePlayer.h"

namespace bench {
namespace {

using playthrough::finishAirportGame;
using playthrough::finishForestGame;
using playthrough::finishRace;

// `pack` is polled until it has loaded. `scene` is the top scene's name while the game itself is
// in play, which tells its updates from those under a menu or dialog.
struct Game {
  const char* pack;
  const char* scene;
  /// The menu's card, and then what leads from the splash into the game.
  const char* card;
  std::vector<const char*> wayIn;
};

const Game race{"game_ZiruraDada", "ziruraDada", "raceCard", {"play", "Rolo", "Hard"}};
const Game forest{"game_ViraruDoz", "viraruDoz", "forestCard", {"play", "Hard"}};
const Game airport{"game_VidadavUdirad", "vidadavUdirad", "airportCard", {"play", "Hard"}};

// Picks the sorted value at rank share * (n - 1), rounded down: of 15 values, 0.5 gives index 7,
// the median; of 100, 0.99 gives index 98. It sorts its own copy, so the caller's order stays.
double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

// Needs at least one value, for an empty list gives 0 / 0.
double mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// Each benchmark here takes its own times, once, and gives them as counters.
void report(benchmark::State& state, const std::function<Figures()>& measure) {
  // Waiting for the display would count as work, and hold every frame rate near 60.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  while (state.KeepRunning()) {
    for (const auto& [name, value] : measure()) state.counters[name] = value;
  }
}

// The baseline for the other figures: `start` divides by its time, and the MiB over bare subtract
// its peak.
Figures bareWindow() {
  return inFreshProcess([] {
    const Stopwatch watch;
    desktop::Window window(desktop::Window::Mode::FullScreen, {});
    SDL_RenderClear(window.renderer().get());
    window.present();
    return Figures{{"ms", watch.milliseconds()}};
  });
}

// RunningGame's constructor returns after its first frame, so the watch covers everything from
// parsing the configuration to that picture.
Figures firstPicture() {
  return inFreshProcess([] {
    const Stopwatch watch;
    const RunningGame game;
    return Figures{{"ms", watch.milliseconds()}};
  });
}

void start(benchmark::State& state) {
  state.SetLabel("target: ratio 1.25");
  report(state, [] {
    std::vector<double> bare;
    std::vector<double> game;
    // The two kinds alternate, so a slow spell of the machine falls on both, and the medians shrug
    // off single outliers.
    for (int round = 0; round < 15; ++round) {
      bare.push_back(bareWindow().at("ms"));
      game.push_back(firstPicture().at("ms"));
    }
    return Figures{{"bare_window_ms", percentile(bare, 0.5)},
                   {"first_picture_ms", percentile(game, 0.5)},
                   {"ratio", percentile(game, 0.5) / percentile(bare, 0.5)}};
  });
}

Figures loadPack(RunningGame& running, const Game& game) {
  running.tap(game.card);
  const auto assets = running.system().root()->get<engine::AssetManager>();
  // The card bounces first. The load begins in the frame that leaves the menu.
  double longest = 0;
  while (running.topScene() == "MenuScene") longest = running.showPacedFrame();
  // Each pass above overwrote `longest`, so it now holds the frame that left the menu. The load
  // began inside that frame, before the watch starts, so its time is added: 20 ms and then 300 ms
  // on the watch give 320.
  const double firstFrame = longest;
  const Stopwatch watch;
  while (!assets->isLoaded(game.pack)) longest = std::max(longest, running.showPacedFrame());
  return {{"load_ms", firstFrame + watch.milliseconds()}, {"load_worst_frame_ms", longest}};
}

/// Twice a second, presses any button but help and quit, or else holds the pointer anywhere.
Figures playAtRandom(RunningGame& running, const Game& game) {
  // Two minutes of game time, 7200 frames.
  constexpr int mostFrames = 120 * 60;
  constexpr int framesPerPress = 30;
  constexpr int framesPerPicture = 3;  // Drawing them all would only take longer.

  // The fixed seed repeats the same choices on every run, as long as the game offers the same
  // buttons.
  std::mt19937 chance(1);
  std::vector<double> updates;
  std::vector<double> frames;
  const auto isPlaying = [&] { return running.topScene() == game.scene; };
  for (int frame = 0; frame < mostFrames; ++frame) {
    // Of three frames, one is updated and drawn and two are only updated. The update runs in the
    // condition's initialiser, so it happens even when its time is dropped because a menu or
    // dialog is on top.
    if (frame % framesPerPicture == 0) {
      frames.push_back(running.showFrame());
    } else if (const double milliseconds = running.updateOnly(); isPlaying()) {
      updates.push_back(milliseconds);
    }
    if (frame % framesPerPress != 0) continue;

    auto buttons = running.buttons();
    std::erase_if(buttons, [](const drive::Object& button) {
      return button.name.starts_with("WRIII_BTN_") || button.name == "home" ||
             button.name == "parents";
    });
    // While the game is in play, about half of the presses go to a random x from 0 to 1023 instead
    // of a button. That pointer stays down until the next press, which releases it first.
    if (buttons.empty() || (isPlaying() && chance() % 2 == 0)) {
      running.press({static_cast<double>(chance() % 1024), 500});
    } else {
      running.press(buttons[chance() % buttons.size()].middle());
      running.release();
    }
  }
  // An update covers 16.67 ms of game time, so a mean of 0.1 ms is about 167 times real time.
  return {{"times_real_time", RunningGame::frameSeconds * 1000 / mean(updates)},
          {"frames_per_second", 1000 / mean(frames)},
          {"frame_p99_ms", percentile(frames, 0.99)}};
}

void play(benchmark::State& state, const Game& game) {
  state.SetLabel("targets: 100 times real time, 60 fps, load 500 ms, 33 ms, 100 MiB over bare");
  report(state, [&] {
    Figures figures = inFreshProcess([&] {
      RunningGame running;
      Figures all = loadPack(running, game);
      // Seeded after the load, whose number of frames varies, so that random draws made during it
      // cannot change the game that follows.
      engine::random::seed(1);
      for (const char* button : game.wayIn) running.tap(button);
      all.merge(playAtRandom(running, game));
      return all;
    });
    // Both peaks come from child processes of their own. A game at 150 MiB and a bare window at 60
    // give 90.
    figures["over_bare_MiB"] = figures.at("peak_MiB") - bareWindow().at("peak_MiB");
    return figures;
  });
}

/// From the menu to each game's ending in turn, in one process.
void journey(benchmark::State& state, const std::vector<Journey::Player>& players) {
  state.SetLabel("targets: 60 fps, 33 ms, 100 MiB over bare");
  report(state, [&] {
    Figures figures = inFreshProcess([&] {
      Journey journey;
      for (const Journey::Player player : players) journey.playToTheEnding(player);
      return journey.figures();
    });
    figures["over_bare_MiB"] = figures.at("peak_MiB") - bareWindow().at("peak_MiB");
    return figures;
  });
}

/// The menu so many frames after a card was pressed, or after the pointer only came to rest on it.
std::vector<desktop::Texel> menuAfter(std::uint64_t frames, bool isPressed) {
  drive::Driver driver;
  // Fifteen seconds of frames. The card must be on show by then, or `value()` below throws.
  driver.step(15 * 60);
  const engine::Point card = driver.find(race.card).value().middle();
  // The pointer moves onto the card in both cases, so that a hover effect alone cannot pass for a
  // sign of the press.
  driver.move(card);
  if (isPressed) driver.down(card);
  driver.step(frames);
  const auto texels = driver.draw().texels;
  return {texels.begin(), texels.end()};
}

void press(benchmark::State& state) {
  state.SetLabel("target: 1 frame");
  report(state, [] {
    return inFreshProcess([] {
      // Compares a pressed and an unpressed menu at the same frame, one frame later each time,
      // until the pictures differ. A result of 10 means that the first nine showed no difference.
      std::uint64_t frames = 1;
      while (frames < 10 && menuAfter(frames, true) == menuAfter(frames, false)) ++frames;
      return Figures{{"frames_until_it_shows", static_cast<double>(frames)}};
    });
  });
}

Figures minimisedGame() {
  RunningGame running;
  running.tap(race.card);
  running.tap("play");
  running.showFrame();
  // Flushing drops what is queued, and the pump then fetches what the system still holds. The
  // minimise event is pushed last, so it is handled after the window's own events.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PumpEvents();
  SDL_PushEvent(&minimise);

  const Stopwatch watch;
  // std::clock counts the processor time of the whole process, so a loop that sleeps adds next to
  // nothing.
  const std::clock_t before = std::clock();
  // `run` keeps this thread busy, so the quit event that is to end it comes from another thread
  // after five seconds.
  const std::jthread quitter([] {
    std::this_thread::sleep_for(std::chrono::seconds(5));
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  running.desktop().run(running.system());
  const double busyMilliseconds =
      1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  // 50 ms busy in 5000 ms gives 1.
  return {{"percent_of_a_core", 100 * busyMilliseconds / watch.milliseconds()}};
}

void minimised(benchmark::State& state) {
  state.SetLabel("target: 1 %");
  report(state, [] { return inFreshProcess(minimisedGame); });
}

BENCHMARK(start)->Iterations(1);
// The second argument ends up in the benchmark's name, as in play/race, and the third is passed to
// `play`.
BENCHMARK_CAPTURE(play, race, race)->Iterations(1);
BENCHMARK_CAPTURE(play, forest, forest)->Iterations(1);
BENCHMARK_CAPTURE(play, airport, airport)->Iterations(1);
BENCHMARK_CAPTURE(journey, race, {finishRace})->Iterations(1);
BENCHMARK_CAPTURE(journey, forest, {finishForestGame})->Iterations(1);
BENCHMARK_CAPTURE(journey, airport, {finishAirportGame})->Iterations(1);
// Each game comes once after another.
BENCHMARK_CAPTURE(journey, tour, {finishRace, finishForestGame, finishAirportGame, finishRace})
    ->Iterations(1);
BENCHMARK(press)->Iterations(1);
BENCHMARK(minimised)->Iterations(1);

}  // namespace
}  // namespace bench
