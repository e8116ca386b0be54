// Everything that the engine asks of the machine it runs on. The desktop program, the driver and
// the tests each bring their own, and keep it alive for as long as the `System`.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/host/AudioDevice.h"
#include "engine/host/Canvas.h"

namespace engine {

enum class AssetKind { Picture, Sound, Font, Data };

struct AssetRequest {
  std::string pack;
  std::string file;       ///< Its path inside the pack, with the extension.
  std::size_t bytes = 0;  ///< A file of another size is damaged, and fails.
  AssetKind kind = AssetKind::Data;
  /// The digest of its bytes that the build recorded, if any: a file of other bytes fails too.
  std::string md5;
};

struct AssetFailure {
  std::string reason;  ///< "no such file"; the engine adds which.
};

/// What a request brings; for `Data`, the file's bytes.
using LoadedAsset = std::variant<AssetFailure, TexturePtr, SoundDataPtr, FontPtr, std::string>;

/// Reads and decodes the files of packs, on other threads if it likes.
class AssetReader {
 public:
  virtual ~AssetReader() = default;
  /// `done` runs once, inside a later `deliver`.
  virtual void read(AssetRequest request, std::function<void(LoadedAsset)> done) = 0;
  /// Called between frames: hands over what is ready, as much as a frame has time for.
  virtual void deliver() = 0;
  /// Forgets every unfinished request.
  virtual void cancelAll() = 0;
};

/// The one file that outlasts a run.
class SaveFile {
 public:
  struct Missing {};
  struct Unreadable {};

  virtual ~SaveFile() = default;
  virtual std::variant<Missing, Unreadable, std::string> read() = 0;
  /// All or nothing: after a failure or a crash the file is the old one or the new one.
  virtual bool write(const std::string& bytes) = 0;
  /// Keeps the file's present bytes beside it, under a name that is never used again. Gives true
  /// if they are safe, or if there is no file.
  virtual bool keepCopy() = 0;
  /// From `lock` to the matching `unlock` no other process writes the file or holds it locked, so
  /// what is read, changed and written back in between loses nothing that another stored. Locks
  /// nest, and `write` takes one of its own. A file that no other process reaches needs none.
  virtual void lock() {}
  virtual void unlock() {}
};

/// The surroundings that embed the game.
class Page {
 public:
  virtual ~Page() = default;
  /// The result of the named function, or null where there is no such function.
  virtual nlohmann::ordered_json call(const std::string& function,
                                      const std::vector<nlohmann::ordered_json>& arguments) = 0;
  /// Shows a page that lies beside the assets in the user's browser, if there is one.
  virtual void open(const std::string& relativeAddress) = 0;
  virtual bool supportsAnalytics() const = 0;
  virtual void sendScreenView(const std::string& analyticsId, const std::string& screen) = 0;
};

struct Host {
  AssetReader& assets;
  AudioDevice& audio;
  SaveFile& saveFile;
  Page& page;
};

}  // namespace engine
