/*
 * Reads the bytes as a particle mold and plays one emitter of it.
 */
#include "engine/display/EmitterSprite.h"
#include "fuzz/Fuzzer.h"

void fuzz::feed(std::string_view bytes) {
  const auto mold = engine::ParticleMold::parse(bytes, anyTexture);
  Sandbox sandbox;
  sandbox.system.root()->emplaceChild<engine::EmitterSprite>(mold);
  sandbox.play();
}
