/*
 * Feeds the engine assets, sounds, saves and a canvas from the calling thread alone. A read is
 * only queued; `deliver` later loads from the front of the queue and runs each callback before it
 * returns. Pictures leave `load` undecoded and are decoded in `texels`, while sounds leave it with
 * their names attached. `SilentDevice::play` relies on that name, so a sound given to it must come
 * from `load`.
 */
#include "drive/HeadlessHost.h"

#include <utility>

#include "desktop/AtomicSaveFile.h"
#include "desktop/Files.h"
#include "desktop/Mp3.h"
#include "desktop/Picture.h"
#include "desktop/PictureFile.h"
#include "desktop/SilentVoice.h"
#include "desktop/TrueTypeFont.h"
#include "engine/display/Stage.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using desktop::PictureFile;
using engine::AssetKind;

constexpr std::size_t bytesPerFrame = 512 * 1024;

/// Decoded when it is drawn, as finely as the desktop would for the stage of that moment.
class LazyPicture final : public desktop::Picture {
 public:
  LazyPicture(const PictureFile& file, desktop::Renderer renderer)
      : Picture(file.size()), _file(file), _renderer(std::move(renderer)) {}

  const desktop::Texels& texels() const override {
    // Needs a current `System`, as the stage's scale at this moment decides how far the picture
    // may be shrunk.
    const int shrink = _file.shrinkFor(engine::System::current().stage().scale());
    const double perPixel = PictureFile::texelsPerPixel / shrink;
    // The last decoding is kept until the density changes, so a resize may decode again but a
    // plain redraw does not. A shrink of 2 halves `perPixel`.
    if (!_decoded.texture || _decoded.perPixel != perPixel) {
      _decoded = desktop::Upload(_renderer, _file.decode(shrink), perPixel).finish();
    }
    return _decoded;
  }

 private:
  PictureFile _file;
  desktop::Renderer _renderer;
  mutable desktop::Texels _decoded;
};

struct NamedSound final : desktop::Mp3Sound {
  NamedSound(std::string fileBytes, std::string assetName)
      : Mp3Sound(std::move(fileBytes)), name(std::move(assetName)) {}
  std::string name;
};

// The variant starts as its first alternative, `Missing`, so a read before any write finds no
// save.
class MemorySaveFile final : public engine::SaveFile {
 public:
  std::variant<Missing, Unreadable, std::string> read() override { return _contents; }
  bool write(const std::string& bytes) override {
    _contents = bytes;
    return true;
  }
  bool keepCopy() override { return true; }

 private:
  std::variant<Missing, Unreadable, std::string> _contents;
};

std::unique_ptr<engine::SaveFile> saveFileIn(const fs::path& folder) {
  if (folder.empty()) return std::make_unique<MemorySaveFile>();
  return std::make_unique<desktop::AtomicSaveFile>(folder);
}

}  // namespace

void SteadyReader::read(engine::AssetRequest request,
                        std::function<void(engine::LoadedAsset)> done) {
  _waiting.emplace_back(std::move(request), std::move(done));
}

void SteadyReader::deliver() {
  // The limit is tested before each asset, so the one that crosses it is still delivered whole.
  // With requests of 300, 300 and 10 KiB, the first two go out in this call, and the third waits
  // at 600 of 512 KiB.
  for (std::size_t bytes = 0; bytes < bytesPerFrame && !_waiting.empty();) {
    // Taken out of the queue before `done` runs, because a callback may call `read` and change the
    // queue. What it adds goes to the back, and may still be delivered in this call.
    const auto [request, done] = std::move(_waiting.front());
    _waiting.pop_front();
    bytes += request.bytes;
    const engine::LoadedAsset asset = load(request);
    // Only a weak pointer is noted, so counting the pictures does not keep them alive.
    if (const auto* picture = std::get_if<engine::TexturePtr>(&asset))
      _pictures.emplace_back(*picture);
    done(asset);
  }
}

std::size_t SteadyReader::picturesAlive() {
  std::erase_if(_pictures, [](const auto& picture) { return picture.expired(); });
  return _pictures.size();
}

void SteadyReader::cancelAll() {
  // The queue is already empty when the dropped callbacks are destroyed at the end of the scope.
  // None of them is called.
  const auto forgotten = std::exchange(_waiting, {});
}

engine::LoadedAsset SteadyReader::load(const engine::AssetRequest& request) const {
  if (const auto extra = extraFiles.find({request.pack, request.file}); extra != extraFiles.end()) {
    return extra->second;
  }
  // A `std::runtime_error` becomes an `AssetFailure` that reaches the callback like any other
  // result, so one bad file does not stop the queue.
  try {
    if (request.kind == AssetKind::Picture) {
      return std::make_shared<LazyPicture>(PictureFile(desktop::locate(_assets, request)),
                                           _renderer);
    }
    std::string bytes = desktop::readRequested(_assets, request);
    if (request.kind == AssetKind::Sound) {
      return std::make_shared<NamedSound>(std::move(bytes),
                                          fs::path(request.file).replace_extension());
    }
    if (request.kind == AssetKind::Font) return desktop::openFont(std::move(bytes), _renderer);
    return bytes;
  } catch (const std::runtime_error& error) {
    return engine::AssetFailure{error.what()};
  }
}

std::unique_ptr<engine::Voice> SilentDevice::play(engine::SoundDataPtr sound, double /*volume*/,
                                                  bool loop) {
  started.emit(static_cast<const NamedSound&>(*sound).name);
  return std::make_unique<desktop::SilentVoice>(*sound, loop);
}

// The page's callback captures `this`, so the host must stay where it was built.
HeadlessHost::HeadlessHost(const desktop::HostOptions& options)
    : _reader(options.assets, _renderer),
      _saveFile(saveFileIn(options.dataFolder)),
      _page({.assets = options.assets,
             .variables = options.variables,
             .show = [this](const fs::path& page) { pageOpened.emit(page); }}) {}

desktop::Bitmap HeadlessHost::draw(engine::System& system) {
  const engine::Size size = system.stage().size();
  // The canvas gets a bare pointer, so the texture must live until the pixels have been read. A
  // fraction of a pixel in the stage's size is cut off.
  const auto frame =
      desktop::makeTexture(_renderer, static_cast<int>(size.width), static_cast<int>(size.height),
                           desktop::TextureUse::Target, desktop::Opacity::Opaque);
  _canvas.beginFrame(size, frame.get());
  system.draw(_canvas);
  return _canvas.readPixels();
}

}  // namespace drive
