/*
 * Plays the part of the engine's surroundings in memory: asset files, sound, the save file and the
 * page. Reads are queued, and `deliver` or `finishNext` completes them through `finish`, which
 * settles success or failure on delivery, not on request. Each sound played gets a record shared
 * by the test and the voice, so the test can still read it after the engine has dropped the voice.
 * The save file and the page follow the flags and results that the test sets.
 */
#include "support/FakeHost.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Countdown.h"

namespace support {
namespace {

class FakeVoice final : public engine::Voice {
 public:
  FakeVoice(engine::SoundDataPtr sound, std::shared_ptr<FakeAudio::Sounding> sounding)
      : _sound(std::move(sound)), _sounding(std::move(sounding)) {}
  // Only the voice's destruction marks a sound as stopped. One that has run out still counts as
  // playing until the engine lets go of it.
  ~FakeVoice() override { _sounding->stopped = true; }

  void setVolume(double volume) override { _sounding->volume = volume; }
  void setPaused(bool paused) override { _sounding->paused = paused; }
  // True once the sound has run its length. A looping one never gets there, however much time is
  // added.
  bool advance(double dt) override {
    _sounding->elapsed += dt;
    return !_sounding->loop && engine::hasReached(_sounding->elapsed, _sound->seconds());
  }

 private:
  engine::SoundDataPtr _sound;
  std::shared_ptr<FakeAudio::Sounding> _sounding;
};

}  // namespace

void FakeAssets::addPicture(const std::string& pack, const std::string& name, engine::Size size) {
  // Stored under the file name, so a picture "star" is found by a read of "star.png".
  _packs[pack][name + ".png"] = engine::TexturePtr(std::make_shared<FakeTexture>(name, size));
}

void FakeAssets::addSound(const std::string& pack, const std::string& name, double seconds) {
  _packs[pack][name + ".mp3"] = engine::SoundDataPtr(std::make_shared<FakeSound>(name, seconds));
}

void FakeAssets::addFont(const std::string& pack, const std::string& name) {
  _packs[pack][name + ".ttf"] = engine::FontPtr(std::make_shared<FakeFont>());
}

void FakeAssets::addFile(const std::string& pack, const std::string& file, std::string text) {
  _packs[pack][file] = std::move(text);
}

Json FakeAssets::records() const {
  // An explicit object, so that without any packs the result is `{}` and not null.
  Json records = Json::object();
  for (const auto& [pack, files] : _packs) {
    for (const auto& [file, asset] : files) {
      const auto* text = std::get_if<std::string>(&asset);
      // The first `push_back` turns the pack's new null entry into an array. A text of 12 bytes is
      // recorded as 12, a picture as 1000.
      records[pack].push_back({{"name", file}, {"bytes", text ? text->size() : mediaBytes}});
    }
  }
  return records;
}

void FakeAssets::read(engine::AssetRequest request, std::function<void(engine::LoadedAsset)> done) {
  reads.push_back(request.pack + '/' + request.file);
  _waiting.push_back({std::move(request), std::move(done)});
}

void FakeAssets::deliver() {
  std::vector<Read> due;
  // The queue is emptied first and nothing is finished inside this loop. A callback may ask for
  // more files, and those then wait for the next delivery, behind the held ones.
  for (Read& read : std::exchange(_waiting, {})) {
    if (held.contains(read.request.pack)) {
      _waiting.push_back(std::move(read));
    } else {
      due.push_back(std::move(read));
    }
  }
  for (const Read& read : due) finish(read);
}

bool FakeAssets::finishNext(const std::string& pack) {
  const auto next =
      std::ranges::find_if(_waiting, [&](const Read& read) { return read.request.pack == pack; });
  if (next == _waiting.end()) return false;
  // Taken out of the queue before it is finished, as the callback may queue another read and so
  // invalidate the iterator.
  const Read read = std::move(*next);
  _waiting.erase(next);
  finish(read);
  return true;
}

void FakeAssets::finish(const Read& read) const {
  const std::string& pack = read.request.pack;
  const std::string& file = read.request.file;
  // A whole pack or a single "pack/file" can be made to fail. A file that was never added gives
  // the same failure.
  const bool fails = failing.contains(pack) || failing.contains(pack + '/' + file);
  if (fails || !_packs.contains(pack) || !_packs.at(pack).contains(file)) {
    read.done(engine::AssetFailure{"no such file"});
  } else {
    read.done(_packs.at(pack).at(file));
  }
}

std::vector<std::string> FakeAudio::started() const {
  std::vector<std::string> names;
  names.reserve(soundings.size());
  for (const auto& sounding : soundings) names.push_back(sounding->name);
  return names;
}

std::vector<std::string> FakeAudio::playing() const {
  std::vector<std::string> names;
  for (const auto& sounding : soundings) {
    if (!sounding->stopped) names.push_back(sounding->name);
  }
  return names;
}

const FakeAudio::Sounding& FakeAudio::last(const std::string& name) const {
  // Searches from the back, so the latest sound of that name is found. The record is held by
  // pointer, so the reference outlasts growth of the list.
  const auto found = std::find_if(soundings.rbegin(), soundings.rend(),
                                  [&](const auto& sounding) { return sounding->name == name; });
  if (found == soundings.rend()) throw std::out_of_range(name + " was never played");
  return **found;
}

std::unique_ptr<engine::Voice> FakeAudio::play(engine::SoundDataPtr sound, double volume,
                                               bool loop) {
  // A device that cannot play gives no voice and leaves no record.
  if (!canPlay) return nullptr;
  // The cast throws for any sound that is not a `FakeSound`. The name is a reference into the
  // sound, so the record copies it before the sound is moved.
  const std::string& name = dynamic_cast<const FakeSound&>(*sound).name;
  soundings.push_back(std::make_shared<Sounding>(Sounding{name, volume, loop}));
  return std::make_unique<FakeVoice>(std::move(sound), soundings.back());
}

std::variant<FakeSaveFile::Missing, FakeSaveFile::Unreadable, std::string> FakeSaveFile::read() {
  // Being unreadable comes before being missing, so it is reported even when there are no bytes.
  if (!canRead) return Unreadable{};
  if (!bytes) return Missing{};
  return *bytes;
}

bool FakeSaveFile::write(const std::string& newBytes) {
  // A failed write leaves the earlier bytes as they were.
  if (canWrite) bytes = newBytes;
  return canWrite;
}

bool FakeSaveFile::keepCopy() {
  // With no file there is nothing to lose, so this counts as success even when copying is set to
  // fail.
  if (!bytes) return true;
  if (canCopy) copies.push_back(*bytes);
  return canCopy;
}

Json FakePage::call(const std::string& function, const std::vector<Json>& arguments) {
  // Logged before the lookup, so calls without a prepared result are recorded too.
  calls.push_back({function, arguments});
  return results.contains(function) ? results.at(function) : Json();
}

}  // namespace support
