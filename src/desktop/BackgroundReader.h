// Reads the files of packs on worker threads. Only what needs the renderer is left to the frame
// loop, and that is done a little each frame.
//
// Pictures are kept no finer than the stage needs. When the stage grows, those still in use are
// read again and sharpen one by one.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "desktop/HeadStart.h"
#include "desktop/Picture.h"
#include "desktop/PictureFile.h"
#include "engine/host/Host.h"

namespace desktop {

class BackgroundReader final : public engine::AssetReader {
 public:
  BackgroundReader(std::filesystem::path assets, Renderer renderer,
                   std::shared_ptr<HeadStart> headStart = std::make_shared<HeadStart>());

  /// How many of the stage's pixels lie along a design pixel.
  void setStageScale(double scale) { _stageScale = scale; }
  /// Waits until all that has been asked for is decoded, or as much as may wait for `deliver`.
  void waitForWorkers();

  void read(engine::AssetRequest request, std::function<void(engine::LoadedAsset)> done) override;
  void deliver() override;
  void cancelAll() override;

 private:
  struct Job;
  using JobPtr = std::shared_ptr<Job>;

  /// A picture that has been handed out.
  struct Lent {
    engine::AssetRequest request;
    PictureFile file;
    int shrink;
    std::weak_ptr<Picture> picture;
  };

  void enqueue(const JobPtr& job, std::function<void(engine::LoadedAsset)> done);
  /// Under the mutex.
  bool hasWork() const;
  void work(const std::stop_token& stop);
  void decode(Job& job) const;
  /// Gives the asset once it is whole.
  std::optional<engine::LoadedAsset> advance(Job& job);
  void makeRoom(std::size_t bytes);
  void sharpen();

  const std::filesystem::path _assets;
  const Renderer _renderer;
  const std::shared_ptr<HeadStart> _headStart;
  const int _maxSide;
  double _stageScale = 1;
  std::vector<Lent> _lent;
  std::optional<Upload> _upload;  ///< Of the first unfinished job.
  /// In the order of asking. Callbacks stay here, so that no worker ever holds a part of the game.
  std::deque<std::pair<JobPtr, std::function<void(engine::LoadedAsset)>>> _unfinished;

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<JobPtr> _waiting;
  std::size_t _bytesAhead = 0;
  int _busyWorkers = 0;
  std::vector<std::jthread> _workers;  // Last, so that they stop first.
};

}  // namespace desktop
