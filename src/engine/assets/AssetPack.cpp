/*
 * Sorts loaded files onto one shelf per asset type and builds the assets that depend on other
 * files. `add` stores each arrival under its lookup name; `parseFiles` then walks the text shelf
 * and puts movie libraries and particle molds on theirs. Parsing must wait until the pack's
 * pictures have been added, since they are looked up on these same shelves.
 */
#include "engine/assets/AssetPack.h"

#include <array>
#include <utility>

#include "engine/core/Problem.h"
#include "engine/display/MovieLibrary.h"
#include "engine/display/ParticleMold.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, AssetKind>, 4> kindsByExtension{{
    {".png", AssetKind::Picture},
    {".jpg", AssetKind::Picture},
    {".mp3", AssetKind::Sound},
    {".ttf", AssetKind::Font},
}};

std::string_view withoutExtension(std::string_view file) {
  return file.substr(0, file.rfind('.'));
}

}  // namespace

AssetKind AssetPack::kindOf(std::string_view file) {
  // The comparison is case-sensitive, so "a.PNG" counts as data and keeps its extension in its
  // name.
  for (const auto& [extension, kind] : kindsByExtension) {
    if (file.ends_with(extension)) return kind;
  }
  return AssetKind::Data;
}

std::string_view AssetPack::nameOf(std::string_view file) {
  return kindOf(file) == AssetKind::Data ? file : withoutExtension(file);
}

void AssetPack::add(const std::string& file, const LoadedAsset& asset) {
  // "ui/star.png" and "ui/star.jpg" both become "ui/star"; `put` does not overwrite, so the first
  // to be added stays.
  const std::string_view name = nameOf(file);
  if (const auto* texture = std::get_if<TexturePtr>(&asset)) put(name, *texture);
  if (const auto* sound = std::get_if<SoundDataPtr>(&asset)) put(name, *sound);
  if (const auto* font = std::get_if<FontPtr>(&asset)) put(name, *font);
  if (const auto* text = std::get_if<std::string>(&asset)) {
    put(name, std::make_shared<const std::string>(*text));
  }
}

void AssetPack::parseFiles() {
  // `parseFile` puts nothing on the text shelf, so this iteration is not disturbed.
  for (const auto& [file, text] : std::get<Shelf<std::string>>(_shelves)) {
    // A scene is read again when it is shown, with the sizes of pictures in other packs; here it
    // is only read through, and it names its file and line itself.
    if (file.ends_with(".scene")) {
      parseScene(*text, file, [](const std::string&) { return Size{}; });
      continue;
    }
    try {
      parseFile(file, *text);
    } catch (const DataError& error) {
      throw DataError(file + ": " + error.what());
    }
  }
}

void AssetPack::parseFile(std::string_view file, const std::string& text) {
  const std::size_t slash = file.rfind('/');
  // The folder keeps its slash: for "movies/wheelos/library.json" a picture "a.png" is looked up
  // as "movies/wheelos/a". A file without a slash gives an empty folder.
  const std::string folder(slash == std::string_view::npos ? "" : file.substr(0, slash + 1));
  const auto pictureBeside = [&](const std::string& picture) {
    return find<Texture>(nameOf(folder + picture));
  };

  if (file.ends_with("/library.json")) {
    put(file.substr(0, slash), MovieLibrary::parse(text, pictureBeside));
  } else if (file.ends_with(".pex")) {
    put(withoutExtension(file), ParticleMold::parse(text, pictureBeside));
  }
}

}  // namespace engine
