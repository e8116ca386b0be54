// What the fuzzers share. Each defines `feed`, which may end in a `DataError` and in nothing worse.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/System.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/core/Problem.h"
#include "engine/scene/ClassRegistry.h"
#include "support/FakeHost.h"
#include "support/RecordingCanvas.h"

namespace fuzz {

void feed(std::string_view bytes);

inline engine::TexturePtr anyTexture(const std::string& name) {
  return std::make_shared<support::FakeTexture>(name, engine::Size{2048, 2048});
}

/// An engine in which to use what has been read.
struct Sandbox {
  explicit Sandbox(engine::ClassRegistry classes = {})
      : system(host.services(), engine::ProjectConfig::parse(R"({"width": 1024, "height": 768})"),
               std::move(classes)) {}

  void play() {
    for (int frame = 0; frame < 4; ++frame) system.update(0.1);
    support::RecordingCanvas canvas;
    system.draw(canvas);
  }

  support::FakeHost host;
  engine::System system;
};

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const engine::ProblemCatcher quiet([](const std::string&) {});
  try {
    fuzz::feed({data, size});
  } catch (const engine::DataError&) {
    // The right answer to bad data.
  }
  return 0;
}
