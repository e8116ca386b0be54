/*
 * Holds the engine's services in one private block and drives them frame by frame. The constructor
 * builds the block and registers the object as the running system, which `current()` hands to code
 * that has no reference of its own. `update` advances loads, sound and the tree in that order,
 * while `draw` only renders the tree as it stands. References from the accessors must not be kept
 * beyond the system's life.
 */
#include "engine/System.h"

#include <cassert>
#include <utility>

#include "engine/assets/ProjectConfig.h"
#include "engine/core/FrameLoop.h"
#include "engine/display/Keyboard.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"
#include "engine/host/Analytics.h"
#include "engine/host/Storage.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/sound/Mixer.h"

namespace engine {
namespace {

System* running = nullptr;

}  // namespace

struct System::Services {
  Services(const Host& machine, ProjectConfig settings, ClassRegistry registry)
      : host(machine), config(std::move(settings)), classes(std::move(registry)) {}

  Host host;
  ProjectConfig config;
  ClassRegistry classes;
  FrameLoop loop;
  // Members are initialized in the order of declaration, and these initializers read earlier
  // members: the stage needs `config`, the pointer needs `stage` and `loop`, and the later
  // services need `host`. Moving one above what it reads would use an object that is not yet
  // constructed.
  Stage stage{config};
  Pointer pointer{stage, loop.root()};
  Keyboard keyboard;
  Mixer mixer{host.audio};
  Storage storage{host.saveFile};
  Analytics analytics{host.page, config.analyticsId()};
  bool isHidden = false;
  std::string failure;
};

System::System(const Host& host, ProjectConfig config, ClassRegistry classes)
    : _services(std::make_unique<Services>(host, std::move(config), std::move(classes))) {
  assert(running == nullptr && "one system at a time");
  running = this;
}

System::~System() {
  // The tree goes first, with `running` still set, because the hooks that disposal runs may call
  // `System::current()`. The services themselves are freed only after this body.
  root()->dispose();
  assetReader().cancelAll();
  running = nullptr;
}

System& System::current() {
  assert(running != nullptr && "no system is running");
  return *running;
}

void System::update(double dt) {
  // The time of a hidden frame is dropped, not saved up, and finished loads stay undelivered until
  // the first update after showing.
  if (_services->isHidden) return;
  assetReader().deliver();
  mixer().update(dt);
  _services->loop.step(dt);
}

void System::draw(Canvas& canvas) {
  stage().draw(*root(), canvas);
}

void System::setHidden(bool hidden) {
  _services->isHidden = hidden;
  mixer().setHidden(hidden);
}

void System::fail(std::string reason) {
  // After `fail("a")` and `fail("b")` the reason is still "a". An empty reason would leave the
  // system looking as if it could go on.
  if (_services->failure.empty()) _services->failure = std::move(reason);
}

const std::string& System::failure() const {
  return _services->failure;
}

const EntityPtr& System::root() const {
  return _services->loop.root();
}
std::uint64_t System::frame() const {
  return _services->loop.frame();
}
const ProjectConfig& System::config() const {
  return _services->config;
}
const ClassRegistry& System::classes() const {
  return _services->classes;
}
Stage& System::stage() {
  return _services->stage;
}
Pointer& System::pointer() {
  return _services->pointer;
}
Keyboard& System::keyboard() {
  return _services->keyboard;
}
Mixer& System::mixer() {
  return _services->mixer;
}
Storage& System::storage() {
  return _services->storage;
}
Analytics& System::analytics() {
  return _services->analytics;
}
Page& System::page() {
  return _services->host.page;
}
AssetReader& System::assetReader() {
  return _services->host.assets;
}

}  // namespace engine
