/*
 * Turns a pack's file list into one asynchronous load and answers lookups from the packs that are
 * complete. `load` lists a shared record and requests the files; each arrival passes through
 * `receive`, and the last one leads to `finish`, which parses the contents and settles the
 * promise. Errors on the way end in `fail`, which takes the record off the list. `_loads` holds
 * the lasting strong reference, so removing a record both hides its assets and makes late arrivals
 * drop out.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>

#include "engine/System.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/core/Problem.h"
#include "engine/core/Text.h"

namespace engine {

// The byte counts come from the configuration, not from the data received. `isComplete` is set
// only after parsing has succeeded, so lookups never see half a pack.
struct AssetManager::Load {
  std::string pack;
  Promise promise;
  AssetPack contents;
  std::size_t filesLeft = 0;
  std::size_t bytesArrived = 0;
  std::size_t bytesInAll = 0;
  bool isComplete = false;
};

Promise AssetManager::load(std::string_view pack) {
  if (const auto known = loadOf(pack)) return known->promise;

  const auto load = std::make_shared<Load>();
  load->pack = pack;
  // Listed before the reads are requested, since their callbacks hold the load only weakly and
  // would find nothing once this call had returned.
  _loads.push_back(load);

  System& system = System::current();
  const auto* files = system.config().filesOf(pack);
  if (files == nullptr) {
    fail(load, "there is no pack " + inQuotes(pack));
    return load->promise;
  }

  load->filesLeft = files->size();
  // The largest first: a file is in memory twice while it is handed over, and the others are not
  // there yet.
  std::vector bySize = *files;
  // Sizes 10, 300 and 40 are requested as 300, 40, 10; files of equal size keep their configured
  // order.
  std::stable_sort(bySize.begin(), bySize.end(),
                   [](const FileRecord& a, const FileRecord& b) { return a.bytes > b.bytes; });
  for (const FileRecord& file : bySize) {
    load->bytesInAll += file.bytes;
    // The load is held weakly, so that what arrives after a release or a failure is dropped.
    system.assetReader().read(
        {load->pack, file.name, file.bytes, AssetPack::kindOf(file.name), file.md5},
        guarded([this, weak = std::weak_ptr(load), file](const LoadedAsset& asset) {
          if (const auto wanted = weak.lock()) receive(wanted, file, asset);
        }));
  }
  // With no files there is no arrival to trigger `finish`, and the promise would stay pending.
  if (files->empty()) finish(load);
  return load->promise;
}

Promise AssetManager::loadAll(const std::vector<std::string>& packs) {
  std::vector<Promise> loads;
  loads.reserve(packs.size());
  for (const std::string& pack : packs) loads.push_back(load(pack));
  return Promise::all(loads);
}

bool AssetManager::isLoaded(std::string_view pack) const {
  const auto load = loadOf(pack);
  return load && load->isComplete;
}

void AssetManager::release(std::string_view pack) {
  const auto load = loadOf(pack);
  if (!load) return;
  // The local `load` keeps the record alive past the erase. Its promise fails only when the list
  // no longer has it, so a failure handler that loads the pack again gets a new load, not this
  // one.
  std::erase(_loads, load);
  load->promise.fail("the pack " + inQuotes(load->pack) + " was released while it was loading");
}

void AssetManager::onRemoved() {
  // Callbacks still under way find their weak references expired. The promises are not settled
  // here.
  _loads.clear();
}

AssetManager::LoadPtr AssetManager::loadOf(std::string_view pack) const {
  const auto found = std::ranges::find(_loads, pack, &Load::pack);
  return found != _loads.end() ? *found : nullptr;
}

void AssetManager::receive(const LoadPtr& load, const FileRecord& file, const LoadedAsset& asset) {
  if (const auto* failure = std::get_if<AssetFailure>(&asset)) {
    return fail(load, load->pack + '/' + file.name + ": " + failure->reason);
  }
  load->contents.add(file.name, asset);
  load->bytesArrived += file.bytes;
  // With files of 300, 40 and 10 bytes, the first two arrivals report 300/350 and 340/350. The
  // last reports nothing here, as `finish` reports 1 after parsing. If all configured sizes are
  // zero, the division is skipped.
  if (--load->filesLeft == 0) {
    finish(load);
  } else if (load->bytesInAll > 0) {
    load->promise.reportProgress(static_cast<double>(load->bytesArrived) /
                                 static_cast<double>(load->bytesInAll));
  }
}

void AssetManager::finish(const LoadPtr& load) {
  try {
    load->contents.parseFiles();
  } catch (const DataError& error) {
    return fail(load, load->pack + '/' + error.what());
  }
  // Set before the promise succeeds, so that whatever waits on it can look up the assets straight
  // away.
  load->isComplete = true;
  load->promise.reportProgress(1);
  load->promise.succeed();
}

void AssetManager::fail(const LoadPtr& load, const std::string& error) {
  std::erase(_loads, load);
  reportProblem(error);
  load->promise.fail(error);
}

template <typename Asset>
std::shared_ptr<const Asset> AssetManager::find(std::string_view name) const {
  for (const auto& load : _loads) {
    if (!load->isComplete) continue;
    if (auto found = load->contents.find<Asset>(name)) return found;
  }
  // The search goes on from the parent, because starting at this entity would find this same
  // manager again and recurse without end.
  const auto parent = entity()->parent();
  const auto enclosing = parent ? parent->findUp<AssetManager>() : nullptr;
  return enclosing ? enclosing->find<Asset>(name) : nullptr;
}

TexturePtr AssetManager::texture(std::string_view name) const {
  return find<Texture>(name);
}
SoundDataPtr AssetManager::sound(std::string_view name) const {
  return find<SoundData>(name);
}
FontPtr AssetManager::font(std::string_view name) const {
  return find<Font>(name);
}
std::shared_ptr<const std::string> AssetManager::file(std::string_view name) const {
  return find<std::string>(name);
}
std::shared_ptr<const MovieLibrary> AssetManager::movies(std::string_view libraryFolder) const {
  return find<MovieLibrary>(libraryFolder);
}
std::shared_ptr<const ParticleMold> AssetManager::particles(std::string_view name) const {
  return find<ParticleMold>(name);
}

}  // namespace engine
