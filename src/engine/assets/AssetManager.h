// Loads and releases the packs that the project configuration lists, and finds assets in them.
// Code takes the nearest one: `entity->findUp<AssetManager>()`.
//
// A picture, a sound or a font is named by its path without the extension, any other file by its
// whole path. A lookup searches the loaded packs in the order in which they were asked for, then
// the manager of an enclosing entity, and gives null when nothing has the name. What it gives is
// shared, and outlives the release of its pack.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/host/Host.h"

namespace engine {

class MovieLibrary;
struct ParticleMold;
struct FileRecord;

class AssetManager : public Component {
 public:
  /// Its progress is the share of the pack's bytes that have arrived. A pack that is loading or
  /// loaded gives the same promise again. A failure names the file and is reported; the next load
  /// starts afresh.
  Promise load(std::string_view pack);
  /// Loads them side by side. Its progress is the mean of theirs.
  Promise loadAll(const std::vector<std::string>& packs);
  /// Only once its load has finished.
  bool isLoaded(std::string_view pack) const;
  /// A load that is still under way fails.
  void release(std::string_view pack);

  TexturePtr texture(std::string_view name) const;
  SoundDataPtr sound(std::string_view name) const;
  FontPtr font(std::string_view name) const;
  std::shared_ptr<const std::string> file(std::string_view name) const;
  /// By the folder of its "library.json": "movies/wheelos".
  std::shared_ptr<const MovieLibrary> movies(std::string_view libraryFolder) const;
  /// By its path without ".pex": "particles/stars/particle".
  std::shared_ptr<const ParticleMold> particles(std::string_view name) const;

 protected:
  void onRemoved() override;

 private:
  struct Load;
  using LoadPtr = std::shared_ptr<Load>;

  LoadPtr loadOf(std::string_view pack) const;
  void receive(const LoadPtr& load, const FileRecord& file, const LoadedAsset& asset);
  void finish(const LoadPtr& load);
  void fail(const LoadPtr& load, const std::string& error);

  template <typename Asset>
  std::shared_ptr<const Asset> find(std::string_view name) const;

  std::vector<LoadPtr> _loads;
};

}  // namespace engine
