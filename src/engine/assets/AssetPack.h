// The contents of one pack, by kind and name. The asset manager fills it as the files arrive.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/host/Host.h"

namespace engine {

class MovieLibrary;
struct ParticleMold;

class AssetPack {
 public:
  /// By the file's extension.
  static AssetKind kindOf(std::string_view file);
  /// The name by which the file is looked up: only a data file keeps its extension.
  static std::string_view nameOf(std::string_view file);

  void add(const std::string& file, const LoadedAsset& asset);

  /// Reads the movie libraries and particle files, once the pictures that they use are there, and
  /// reads the scene files through. Throws a `DataError` that begins with the name of the file.
  void parseFiles();

  template <typename Asset>
  std::shared_ptr<const Asset> find(std::string_view name) const {
    const auto& shelf = std::get<Shelf<Asset>>(_shelves);
    const auto found = shelf.find(name);
    return found != shelf.end() ? found->second : nullptr;
  }

 private:
  template <typename Asset>
  using Shelf = std::map<std::string, std::shared_ptr<const Asset>, std::less<>>;

  template <typename Asset>
  void put(std::string_view name, std::shared_ptr<const Asset> asset) {
    std::get<Shelf<Asset>>(_shelves).emplace(name, std::move(asset));
  }

  void parseFile(std::string_view file, const std::string& text);

  std::tuple<Shelf<Texture>, Shelf<SoundData>, Shelf<Font>, Shelf<std::string>, Shelf<MovieLibrary>,
             Shelf<ParticleMold>>
      _shelves;
};

}  // namespace engine
