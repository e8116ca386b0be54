/*
 * Reads the bytes as a movie library, then plays a sprite of each symbol that the record lists,
 * all in one sandbox.
 */
#include "engine/display/MovieSprite.h"
#include "fuzz/Fuzzer.h"

void fuzz::feed(std::string_view bytes) {
  const auto library = engine::MovieLibrary::parse(bytes, anyTexture);
  const auto record = support::Json::parse(bytes);
  if (!record.contains("symbols")) return;

  Sandbox sandbox;
  for (const auto& symbol : record.at("symbols").items()) {
    sandbox.system.root()->emplaceChild<engine::MovieSprite>(library->symbol(symbol.key()));
  }
  sandbox.play();
}
