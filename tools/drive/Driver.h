// Runs the real application, with the real packs, on the headless host. Time passes only in `step`,
// so the same seed and the same calls give the same game. Coordinates are design pixels. One exists
// at a time. What cannot be done throws a `std::runtime_error`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "drive/HeadlessHost.h"
#include "drive/SceneTree.h"
#include "engine/scene/PropertyBag.h"

namespace drive {

struct DriverOptions : desktop::HostOptions {
  std::uint64_t seed = 1;
  engine::Size size{1024, 768};
  /// The source of a scene to start on, with every pack loaded, in place of the title.
  std::filesystem::path scene;
};

/// A game that runs on another host, such as a benchmark's in a real window.
class Guest {
 public:
  virtual ~Guest() = default;

  virtual engine::System& system() = 0;
  virtual void runFrame(double dt) = 0;
  /// Runs `submit`, which gives the pointer one event.
  virtual void takeInput(const std::function<void()>& submit) = 0;
};

class Driver {
 public:
  static constexpr double usualFramesPerSecond = 60;

  explicit Driver(DriverOptions options = {});
  /// Plays that game in place of one of its own, and neither draws it nor notes what happens.
  explicit Driver(Guest& guest) : _host(_options), _guest(&guest) {}

  // Acting.

  void step(std::uint64_t frames = 1, double framesPerSecond = usualFramesPerSecond);
  void down(engine::Point point);
  void move(engine::Point point);
  void up(engine::Point point);
  /// A press, a frame, the release and another frame.
  void tap(engine::Point point);
  /// The same at the middle of the frontmost reachable object of that name, as `pressMiddle`.
  void tap(std::string_view name);
  /// A press at the middle of the object's box, where a child would press it. Throws if the
  /// pointer reaches something else there.
  void pressMiddle(const Object& object);
  void resize(engine::Size pixels);

  // Looking.

  /// How many have been stepped.
  std::uint64_t frame() const { return _frame; }
  /// Their length together.
  double seconds() const { return _seconds; }
  /// How many pictures that have been read are still held by anything.
  std::size_t picturesAlive() { return _host.reader().picturesAlive(); }
  /// The names of the stack, bottom first.
  std::vector<std::string> scenes();
  /// Empty while there is none.
  std::string topScene();
  /// From the top scene's bag, or else the global one.
  engine::BagValue get(std::string_view key);
  /// The top scene's objects, clones included, in drawing order; with a name, only those.
  std::vector<Object> tree(std::optional<std::string_view> name = std::nullopt);
  /// The frontmost of that name that is reachable, or else the frontmost.
  std::optional<Object> find(std::string_view name);
  /// The covers of the top scene (see `findCovers`) that a child cannot see there, each as a line
  /// that names both.
  std::vector<std::string> unseenCovers();
  desktop::Bitmap draw();
  /// Draws the frame into a PNG file.
  void shot(const std::filesystem::path& file);

  /// What has happened, oldest first. The caller may clear them.
  std::vector<std::string> messages;         ///< That reached a scene script.
  std::vector<std::string> sounds;           ///< That started: "sounds/click_Next".
  std::vector<std::filesystem::path> pages;  ///< That a browser would have shown.

  engine::System& system() { return _guest != nullptr ? _guest->system() : _application->system(); }

 private:
  /// Disconnects when it goes.
  struct Listening {
    engine::Connection connection;
    ~Listening() {
      if (connection) connection->dispose();
    }
  };

  void preparePreview(const std::filesystem::path& scene, const std::string& config);
  void loadPreview();
  std::vector<engine::EntityPtr> sceneEntities();
  void giveInput(const std::function<void()>& submit);
  engine::Point toPixel(engine::Point point);

  DriverOptions _options;
  HeadlessHost _host;
  std::optional<app::Application> _application;
  Guest* _guest = nullptr;
  Listening _messages;
  std::uint64_t _frame = 0;
  double _seconds = 0;
};

}  // namespace drive
