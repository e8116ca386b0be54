// A host that lives in memory, which a test fills, steers and looks into.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "support/FakeMedia.h"

namespace support {

using Json = nlohmann::ordered_json;

/// Packs of files. Unless held, a file arrives at the start of the frame after it was asked for.
class FakeAssets final : public engine::AssetReader {
 public:
  /// Pictures, sounds and fonts go by their asset names, without an extension.
  void addPicture(const std::string& pack, const std::string& name, engine::Size size = {100, 100});
  void addSound(const std::string& pack, const std::string& name, double seconds = 1);
  void addFont(const std::string& pack, const std::string& name);
  /// Adding a file again replaces it.
  void addFile(const std::string& pack, const std::string& file, std::string text);

  /// The "assets" of a configuration. A text weighs its length, any other file `mediaBytes`.
  Json records() const;
  static constexpr std::size_t mediaBytes = 1000;

  /// The files of these packs wait, until the pack is taken out again or `finishNext` is called.
  std::set<std::string> held;
  /// The files of these packs fail; "pack/file.png" fails only that one.
  std::set<std::string> failing;
  /// "pack/file.png" for every read so far.
  std::vector<std::string> reads;

  /// Hands over the pack's longest-waiting file now. False when none waits.
  bool finishNext(const std::string& pack);

  void read(engine::AssetRequest request, std::function<void(engine::LoadedAsset)> done) override;
  void deliver() override;
  void cancelAll() override { _waiting.clear(); }

 private:
  struct Read {
    engine::AssetRequest request;
    std::function<void(engine::LoadedAsset)> done;
  };

  void finish(const Read& read) const;

  std::map<std::string, std::map<std::string, engine::LoadedAsset>> _packs;
  std::deque<Read> _waiting;
};

class FakeAudio final : public engine::AudioDevice {
 public:
  /// What became of one sounding.
  struct Sounding {
    std::string name;
    double volume = 1;
    bool loop = false;
    bool paused = false;
    bool stopped = false;
    double elapsed = 0;
  };

  /// Every sounding so far, oldest first.
  std::vector<std::shared_ptr<Sounding>> soundings;
  bool canPlay = true;

  /// The names of all the soundings, and of those that have not stopped.
  std::vector<std::string> started() const;
  std::vector<std::string> playing() const;
  /// The latest of that name. Throws if there is none.
  const Sounding& last(const std::string& name) const;

  std::unique_ptr<engine::Voice> play(engine::SoundDataPtr sound, double volume,
                                      bool loop) override;
};

struct FakeSaveFile final : engine::SaveFile {
  std::optional<std::string> bytes;  ///< None while there is no file.
  std::vector<std::string> copies;
  bool canRead = true;
  bool canWrite = true;
  bool canCopy = true;

  std::variant<Missing, Unreadable, std::string> read() override;
  bool write(const std::string& newBytes) override;
  bool keepCopy() override;
};

struct FakePage final : engine::Page {
  struct Call {
    std::string function;
    std::vector<Json> arguments;
  };

  std::map<std::string, Json> results;  ///< By function; any other gives null.
  bool hasAnalytics = true;

  std::vector<Call> calls;
  std::vector<std::string> opened;
  std::vector<std::string> screenViews;

  Json call(const std::string& function, const std::vector<Json>& arguments) override;
  void open(const std::string& relativeAddress) override { opened.push_back(relativeAddress); }
  bool supportsAnalytics() const override { return hasAnalytics; }
  void sendScreenView(const std::string& /*analyticsId*/, const std::string& screen) override {
    screenViews.push_back(screen);
  }
};

struct FakeHost {
  FakeAssets assets;
  FakeAudio audio;
  FakeSaveFile saveFile;
  FakePage page;

  engine::Host services() { return {assets, audio, saveFile, page}; }
};

}  // namespace support
