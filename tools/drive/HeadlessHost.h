// A host with no window, no loudspeaker and no threads, on which a run depends only on the files
// and the input. It decodes a picture only when that is first drawn, so a run that draws nothing
// starts and steps very fast.
#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "desktop/LocalPage.h"
#include "desktop/Options.h"
#include "desktop/SdlCanvas.h"
#include "engine/System.h"
#include "engine/core/Signal.h"

namespace drive {

/// Hands over so many bytes a frame, so that a load takes a few frames and always the same ones.
class SteadyReader final : public engine::AssetReader {
 public:
  SteadyReader(std::filesystem::path assets, desktop::Renderer renderer)
      : _assets(std::move(assets)), _renderer(std::move(renderer)) {}

  /// Data files by pack and name, which are read from here in place of the assets folder.
  std::map<std::pair<std::string, std::string>, std::string> extraFiles;

  std::size_t picturesAlive();

  void read(engine::AssetRequest request, std::function<void(engine::LoadedAsset)> done) override;
  void deliver() override;
  void cancelAll() override;

 private:
  engine::LoadedAsset load(const engine::AssetRequest& request) const;

  std::filesystem::path _assets;
  desktop::Renderer _renderer;
  std::vector<std::weak_ptr<const engine::Texture>> _pictures;
  std::deque<std::pair<engine::AssetRequest, std::function<void(engine::LoadedAsset)>>> _waiting;
};

/// Its sounds are silent, and take their true time.
class SilentDevice final : public engine::AudioDevice {
 public:
  /// Emitted with the sound's asset name.
  engine::Signal<std::string> started;

  std::unique_ptr<engine::Voice> play(engine::SoundDataPtr sound, double volume,
                                      bool loop) override;
};

class HeadlessHost {
 public:
  /// The assets folder must be given. Without a data folder, badges last for the run.
  explicit HeadlessHost(const desktop::HostOptions& options);

  SteadyReader& reader() { return _reader; }
  SilentDevice& audio() { return _audio; }
  /// Emitted with the file of a page, in place of opening a browser.
  engine::Signal<std::filesystem::path> pageOpened;

  const engine::Host& host() const { return _host; }
  desktop::Bitmap draw(engine::System& system);

 private:
  desktop::Renderer _renderer = desktop::makeSoftwareRenderer();
  desktop::SdlCanvas _canvas{_renderer};
  SteadyReader _reader;
  SilentDevice _audio;
  std::unique_ptr<engine::SaveFile> _saveFile;
  desktop::LocalPage _page;
  engine::Host _host{_reader, _audio, *_saveFile, _page};
};

}  // namespace drive
