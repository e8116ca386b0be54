/*
 * Reads and decodes assets on worker threads and hands them over on the frame loop, in the order
 * of the requests. `read` puts a job in two lists: workers take it from `_waiting`, decode it and
 * set `isDecoded`, and `deliver` finds it at the front of `_unfinished`, uploads it if it is a
 * picture and calls back. The mutex guards `_waiting` and the counts that workers share, while
 * `_unfinished`, `_upload` and `_lent` are the frame loop's alone. Pictures that were handed out
 * are decoded again when the stage scale calls for finer ones.
 */
#include "desktop/BackgroundReader.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

#include <SDL.h>
#include <malloc.h>

#include "desktop/Files.h"
#include "desktop/Mp3.h"
#include "desktop/TrueTypeFont.h"

namespace desktop {
namespace {

using engine::AssetKind;
using engine::LoadedAsset;
using Clock = std::chrono::steady_clock;

// Checked between steps, so a long step or callback can overrun it.
constexpr auto deliveryTimePerFrame = std::chrono::milliseconds(5);
constexpr unsigned mostWorkers = 4;
/// Workers rest while this much is decoded and waits for the frame loop.
constexpr std::size_t mostBytesAhead = std::size_t{10} << 20;

int maxSideOf(const Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer.get(), &info);
  return std::min(info.max_texture_width, info.max_texture_height);
}

}  // namespace

/// A worker's until `isDecoded`, and the frame loop's from then on.
struct BackgroundReader::Job {
  Job(engine::AssetRequest wanted, double scale, std::weak_ptr<Picture> coarse = {})
      : request(std::move(wanted)), stageScale(scale), toSharpen(std::move(coarse)) {}

  engine::AssetRequest request;
  double stageScale;
  // Names the picture whose texels this job is to replace, and is empty for a first reading. Being
  // weak, it does not keep a dropped picture alive.
  std::weak_ptr<Picture> toSharpen;
  std::atomic<bool> isDecoded = false;

  LoadedAsset asset;  ///< Of a font, its bytes; of a picture, nothing.
  std::optional<PictureFile> picture;
  int shrink = 1;
  Bitmap bitmap;
  InkMap ink;
  std::size_t bytes = 0;     ///< Of the bitmap, as counted in `_bytesAhead`.
  bool isCancelled = false;  ///< Under the mutex.
};

BackgroundReader::BackgroundReader(std::filesystem::path assets, Renderer renderer,
                                   std::shared_ptr<HeadStart> headStart)
    : _assets(std::move(assets)),
      _renderer(std::move(renderer)),
      _headStart(std::move(headStart)),
      _maxSide(maxSideOf(_renderer)) {
  // Half the hardware threads, within 1 to 4: 8 threads give 4 workers, and an unknown count,
  // reported as 0, gives 1.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, mostWorkers);
  while (_workers.size() < count) {
    _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

void BackgroundReader::read(engine::AssetRequest request, std::function<void(LoadedAsset)> done) {
  enqueue(std::make_shared<Job>(std::move(request), _stageScale), std::move(done));
}

void BackgroundReader::enqueue(const JobPtr& job, std::function<void(LoadedAsset)> done) {
  _unfinished.emplace_back(job, std::move(done));
  const std::scoped_lock lock(_mutex);
  _waiting.push_back(job);
  _changed.notify_all();
}

void BackgroundReader::cancelAll() {
  _upload.reset();
  // Declared before the lock, so the callbacks are destroyed after the mutex is released.
  const auto forgotten = std::exchange(_unfinished, {});
  const std::scoped_lock lock(_mutex);
  _waiting.clear();
  // A worker may still be decoding one of these. The mark stops it from adding its bytes to the
  // count that is reset below.
  for (const auto& unfinished : forgotten) unfinished.first->isCancelled = true;
  _bytesAhead = 0;
}

// Jobs may still be waiting when this returns. If the decoded bytes have reached their limit,
// workers rest until `deliver` makes room, so waiting for an empty queue could block for good.
void BackgroundReader::waitForWorkers() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return _busyWorkers == 0 && !hasWork(); });
}

// Call with the mutex held. The limit is tested before a job starts, not after: with 9 MiB
// waiting, a picture of 16 MiB is still begun.
bool BackgroundReader::hasWork() const {
  return !_waiting.empty() && _bytesAhead < mostBytesAhead;
}

void BackgroundReader::work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // The wait also returns true when a stop is requested while work remains, so the second test is
  // what abandons the queue.
  while (_changed.wait(lock, stop, [&] { return hasWork(); }) && !stop.stop_requested()) {
    const JobPtr job = std::move(_waiting.front());
    _waiting.pop_front();
    const bool isLast = _waiting.empty();
    ++_busyWorkers;
    lock.unlock();
    // Memory peaks as a load ends, so that is when to give back what earlier packs have left free.
    if (isLast) malloc_trim(0);
    decode(*job);
    lock.lock();
    --_busyWorkers;
    job->bytes = job->bitmap.texels.size() * sizeof(Texel);
    if (!job->isCancelled) _bytesAhead += job->bytes;
    // Set after `bytes` and the decoded fields, which the frame loop reads without the mutex once
    // this is true.
    job->isDecoded = true;
    _changed.notify_all();
  }
}

void BackgroundReader::decode(Job& job) const {
  try {
    if (job.request.kind == AssetKind::Picture) {
      const auto path = locate(_assets, job.request);
      const PictureFile file(path);
      job.shrink = file.shrinkFor(job.stageScale, _maxSide);
      // A bitmap already prepared for this path and shrink saves the decoding.
      auto ready = _headStart->take(path, job.shrink);
      job.bitmap = ready ? std::move(*ready) : file.decode(job.shrink);
      job.ink = InkMap(job.bitmap);
      // Set last, because `advance` takes a job with a picture as one that decoded well. After a
      // failure it stays empty.
      job.picture = file;
    } else if (job.request.kind == AssetKind::Sound) {
      job.asset = std::make_shared<const Mp3Sound>(readRequested(_assets, job.request));
    } else {
      job.asset = readRequested(_assets, job.request);
    }
  } catch (const std::exception& error) {
    // An exception that left the thread would end the program, so the failure travels as the
    // asset.
    job.asset = engine::AssetFailure{error.what()};
  }
}

void BackgroundReader::deliver() {
  const auto deadline = Clock::now() + deliveryTimePerFrame;
  // Only the front is looked at, which keeps the order: a decoded job waits behind one that is
  // not.
  while (!_unfinished.empty() && _unfinished.front().first->isDecoded && Clock::now() < deadline) {
    std::optional<LoadedAsset> asset;
    try {
      asset = advance(*_unfinished.front().first);
    } catch (const std::runtime_error& error) {
      asset = engine::AssetFailure{error.what()};
    }
    // More strips remain, so the same job goes on, in the next frame if the time is up.
    if (!asset) continue;

    _upload.reset();
    makeRoom(_unfinished.front().first->bytes);
    // Taken out of the list before the call, since a callback may itself call `read` or
    // `cancelAll`.
    const auto done = std::move(_unfinished.front().second);
    _unfinished.pop_front();
    if (done) done(std::move(*asset));
  }
  sharpen();
}

void BackgroundReader::makeRoom(std::size_t bytes) {
  const std::scoped_lock lock(_mutex);
  _bytesAhead -= bytes;
  _changed.notify_all();
}

std::optional<LoadedAsset> BackgroundReader::advance(Job& job) {
  auto* bytes = std::get_if<std::string>(&job.asset);
  // Workers only read a font's bytes. Opening it takes the renderer, so that happens here.
  if (bytes != nullptr && job.request.kind == AssetKind::Font) {
    return openFont(std::move(*bytes), _renderer);
  }
  // Sounds, other files and failures are ready as they are.
  if (!job.picture) return std::move(job.asset);

  if (!_upload) {
    _upload.emplace(_renderer, std::move(job.bitmap), PictureFile::texelsPerPixel / job.shrink,
                    std::move(job.ink));
  }
  _upload->copyStrip();
  if (!_upload->isDone()) return std::nullopt;

  auto picture = job.toSharpen.lock();
  // A sharpened picture gets its new texels in place, so those who hold it need not be told. A
  // first reading, or one whose coarse picture has gone, gets a new object.
  if (!picture) picture = std::make_shared<Picture>(job.picture->size());
  picture->setTexels(std::move(*_upload).finish());
  _lent.push_back({job.request, *job.picture, job.shrink, picture});
  return picture;
}

void BackgroundReader::sharpen() {
  std::erase_if(_lent, [&](const Lent& lent) {
    if (lent.picture.expired()) return true;
    // A smaller shrink is finer: a picture lent at 4 is queued again once 2 would do. Its entry is
    // removed so that it is not queued in each frame, and `advance` adds a new one when the finer
    // texels are in.
    if (lent.file.shrinkFor(_stageScale, _maxSide) >= lent.shrink) return false;
    enqueue(std::make_shared<Job>(lent.request, _stageScale, lent.picture), nullptr);
    return true;
  });
}

}  // namespace desktop
