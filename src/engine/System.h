// The running engine: the frame loop and the services around it, on top of a host. One exists at a
// time, and components reach it through `System::current()`.
//
// A host makes it, puts the application's entry component on the root, and from then on feeds it
// input (`stage`, `pointer`, `keyboard`), calls `update` once a frame and `draw` when it likes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Entity.h"

namespace engine {

class Analytics;
class AssetReader;
class Canvas;
class ClassRegistry;
class Keyboard;
class Mixer;
class Page;
class Pointer;
class ProjectConfig;
class Stage;
class Storage;
struct Host;

class System {
 public:
  System(const Host& host, ProjectConfig config, ClassRegistry classes);
  /// Disposes the tree while the services still stand.
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  static System& current();

  /// One frame of `dt` seconds: finished loads, sounds, deferred calls, then the tree.
  void update(double dt);
  void draw(Canvas& canvas);

  /// While hidden nothing is updated and every sound is paused.
  void setHidden(bool hidden);

  /// The application cannot go on, for that reason: the host ends the run with a failure, and
  /// says why. Only the first reason counts.
  void fail(std::string reason);
  /// Empty while it can go on.
  const std::string& failure() const;

  const EntityPtr& root() const;
  /// How many frames have begun.
  std::uint64_t frame() const;

  const ProjectConfig& config() const;
  const ClassRegistry& classes() const;
  Stage& stage();
  Pointer& pointer();
  Keyboard& keyboard();
  Mixer& mixer();
  Storage& storage();
  Analytics& analytics();
  Page& page();
  AssetReader& assetReader();

 private:
  struct Services;
  std::unique_ptr<Services> _services;
};

}  // namespace engine
