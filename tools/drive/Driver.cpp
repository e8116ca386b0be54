/*
 * Runs the game under a program's control, with time that moves only when told to. Either the
 * whole game is started, or one scene is expanded and put into a made-up pack in front of the
 * others. Input is given in the stage's points and turned into pixels, and step lets frames pass;
 * when a guest is set, both go through it. Sounds, opened pages and messages are collected as they
 * happen. Questions about objects go to the topmost scene, the last in the director's list.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include "config/EmbeddedConfig.h"
#include "desktop/Digest.h"
#include "desktop/Files.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneScript.h"
#include "ez/EzScene.h"
#include "pack/Scenes.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using engine::Point;
using engine::ProjectConfig;

constexpr const char* previewPack = "preview";
/// Far more than all the packs take; if one is damaged, the scene never comes.
constexpr int mostFramesToPreview = 2000;

DriverOptions withAssets(DriverOptions options) {
  options.assets = desktop::findAssets(options.assets);
  return options;
}

/// The content build leaves its configuration beside the assets. Going by that one, the driver can
/// run content that is newer than itself.
std::string configFor(const fs::path& assets) {
  const fs::path built = assets / "../project.json";
  return fs::exists(built) ? desktop::readFile(built) : std::string(embeddedProjectConfig());
}

/// Where a scene's includes are looked for.
fs::path contentFolderOf(const fs::path& scene) {
  // Climbs to the nearest folder named "content": /w/content/race/a.scene gives /w/content. At the
  // root the climb ends, and the path set at build time is used.
  for (fs::path folder = scene.parent_path(); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (folder.filename() == "content") return folder;
  }
  return WHEELO_CONTENT;
}

/// Whether the two pictures are alike in the few pixels around one.
bool isSameAround(const desktop::Bitmap& one, const desktop::Bitmap& other, Point pixel) {
  // Compares three by three pixels, cut at the edges: around (0, 5) that leaves two columns and
  // three rows. Both pictures must have the same size. A point far outside compares nothing and
  // counts as alike.
  constexpr int reach = 1;
  const int x = static_cast<int>(pixel.x);
  const int y = static_cast<int>(pixel.y);
  for (int row = std::max(0, y - reach); row <= std::min(one.height - 1, y + reach); ++row) {
    for (int column = std::max(0, x - reach); column <= std::min(one.width - 1, x + reach);
         ++column) {
      if (one.row(row)[column] != other.row(row)[column]) return false;
    }
  }
  return true;
}

}  // namespace

// The order matters. The seed is set and the sound and page listeners are connected before the
// application exists, so nothing it does at its start is missed or left to chance. The resize
// needs the application's stage. The preview is loaded last, when messages are being heard too.
Driver::Driver(DriverOptions options) : _options(withAssets(std::move(options))), _host(_options) {
  engine::random::seed(_options.seed);
  _host.audio().started.connect([this](const std::string& name) { sounds.push_back(name); });
  _host.pageOpened.connect([this](const fs::path& page) { pages.push_back(page); });

  const std::string config = configFor(_options.assets);
  if (_options.scene.empty()) {
    _application.emplace(_host.host(), ProjectConfig::parse(config));
  } else {
    preparePreview(fs::absolute(_options.scene).lexically_normal(), config);
  }
  resize(_options.size);
  _messages.connection = engine::SceneScript::messageReached().connect(
      [this](const std::string& name) { messages.push_back(name); });

  if (!_options.scene.empty()) loadPreview();
}

void Driver::preparePreview(const fs::path& scene, const std::string& config) {
  const fs::path content = contentFolderOf(scene);
  const fs::path inContent = scene.lexically_relative(content);
  // The first folder below the content is taken as the scene's pack. It is ".." when the scene
  // lies outside, and then the full path is expanded instead.
  const std::string folder = *inContent.begin();
  const std::string name = scene.stem();
  const std::string text = pack::expandScene(content, folder == ".." ? scene : inContent);

  // Of namesake assets the first pack's counts, so the scene's own packs go first.
  const auto built = ProjectConfig::parse(config);
  auto packs = built.packNames();
  // The partition is stable, so the order within both halves stays. With packs bootstrap, common,
  // race and a scene in race that lists no packs, the result is race, bootstrap, common, and the
  // preview pack then goes in front.
  std::stable_partition(packs.begin(), packs.end(), [&](const std::string& pack) {
    return pack == folder || std::ranges::count(built.packsOf(name), pack) > 0;
  });
  packs.insert(packs.begin(), previewPack);

  auto record = nlohmann::ordered_json::parse(config);
  // The expanded scene exists in memory only. It needs a file record like any other, with a size
  // and digest that match the text handed to the reader below.
  record["assets"][previewPack].push_back(
      {{"name", name + ".scene"}, {"bytes", text.size()}, {"md5", desktop::digestOf(text)}});
  _host.reader().extraFiles[{previewPack, name + ".scene"}] = text;
  _application.emplace(_host.host(), ProjectConfig::parse(record.dump()), name, packs);
}

// Outside the game's time, so that frame 0 is the scene's first whatever the packs weigh.
void Driver::loadPreview() {
  for (int frame = 0; sceneEntities().empty(); ++frame) {
    if (frame == mostFramesToPreview) throw std::runtime_error("the packs did not load");
    // An update of zero seconds lets loading go on without moving the game's clock or the driver's
    // frame count.
    system().update(0);
  }
}

// With 30 frames at 60 per second, the driver's clock moves by half a second. The rate must not be
// zero.
void Driver::step(std::uint64_t frames, double framesPerSecond) {
  for (; frames > 0; --frames) {
    ++_frame;
    _seconds += 1 / framesPerSecond;
    if (_guest != nullptr) {
      _guest->runFrame(1 / framesPerSecond);
    } else {
      system().update(1 / framesPerSecond);
    }
  }
}

void Driver::giveInput(const std::function<void()>& submit) {
  if (_guest != nullptr) {
    _guest->takeInput(submit);
  } else {
    submit();
  }
}

Point Driver::toPixel(Point point) {
  return system().stage().viewport().apply(point);
}

void Driver::down(Point point) {
  giveInput([&] { system().pointer().submitDown(toPixel(point)); });
}

void Driver::move(Point point) {
  giveInput([&] { system().pointer().submitMove(toPixel(point)); });
}

void Driver::up(Point point) {
  giveInput([&] { system().pointer().submitUp(toPixel(point)); });
}

// The press and the release each get a frame of their own, so a tap takes two frames. What lies at
// the point is not checked, unlike in the tap by name.
void Driver::tap(Point point) {
  down(point);
  step();
  up(point);
  step();
}

void Driver::tap(std::string_view name) {
  const auto object = find(name);
  if (!object || !object->reachable) {
    throw std::runtime_error((object ? "the pointer cannot reach " : "there is no ") +
                             engine::inQuotes(name) + " in " + engine::inQuotes(topScene()));
  }
  pressMiddle(*object);
  step();
  // The object was copied before the press, so the release goes to where its middle was then, even
  // if it has moved or gone since.
  up(object->middle());
  step();
}

// Presses without letting a frame pass, and throws unless the press lands on a sprite of the
// object or of one of its descendants.
void Driver::pressMiddle(const Object& object) {
  // What it answers with may take it off the tree, so its sprites are known beforehand.
  std::set<const engine::Sprite*> own;
  const auto gather = [&](const auto& self, const engine::Entity& entity) -> void {
    if (const auto sprite = entity.get<engine::Sprite>()) own.insert(sprite.get());
    for (const auto& child : entity.children()) self(self, *child);
  };
  gather(gather, *object.entity);

  engine::SpritePtr reached;
  const Listening listening{system().pointer().down.connectOnce(
      [&](const engine::PointerEvent& event) { reached = event.hit; })};
  down(object.middle());
  // If no press was heard or it hit nothing, reached is null. The set never holds null, so that
  // counts as a miss too.
  if (!own.contains(reached.get())) {
    throw std::runtime_error(fmt::format(
        "a press at the middle of \"{}\" in \"{}\", at ({}, {}), reached {}", object.name,
        topScene(), object.middle().x, object.middle().y, nameOfHit(reached)));
  }
}

void Driver::resize(engine::Size pixels) {
  system().stage().resize(pixels);
}

// Empty as long as there is no director or it has no scenes, which is what loadPreview waits on.
std::vector<engine::EntityPtr> Driver::sceneEntities() {
  const auto director = system().root()->findDown<engine::Director>();
  return director ? director->scenes() : std::vector<engine::EntityPtr>();
}

std::vector<std::string> Driver::scenes() {
  std::vector<std::string> names;
  for (const auto& entity : sceneEntities()) {
    if (const auto scene = entity->get<ez::EzScene>()) names.push_back(scene->sceneName);
  }
  return names;
}

std::string Driver::topScene() {
  const auto names = scenes();
  return names.empty() ? "" : names.back();
}

engine::BagValue Driver::get(std::string_view key) {
  const auto stack = sceneEntities();
  // Without a scene, the search starts at the root instead.
  return engine::PropertyBag::lookUp(stack.empty() ? system().root() : stack.back(), key);
}

std::vector<Object> Driver::tree(std::optional<std::string_view> name) {
  const auto stack = sceneEntities();
  return stack.empty() ? std::vector<Object>() : listObjects(system(), *stack.back(), name);
}

std::optional<Object> Driver::find(std::string_view name) {
  std::optional<Object> best;
  for (Object& object : tree(name)) {
    // Among namesakes the last reachable one wins, or the last of all if none is reachable.
    // Unreachable, reachable, unreachable gives the second.
    if (!best || object.reachable || !best->reachable) best = std::move(object);
  }
  return best;
}

// Reports objects of the top scene whose middle is covered by something that cannot be seen there,
// or takes no press at all. A covering sprite that does show is no fault.
std::vector<std::string> Driver::unseenCovers() {
  const auto stack = sceneEntities();
  if (stack.empty()) return {};
  std::vector<std::string> faults;
  std::optional<desktop::Bitmap> asShown;
  for (const Cover& cover : findCovers(system(), *stack.back())) {
    const Point middle = cover.object.middle();
    if (cover.sprite && !isSurelyUnseen(*cover.sprite)) {
      // Whether it shows there, it tells by leaving the picture the same without it.
      if (!asShown) asShown = draw();
      cover.sprite->visible = false;
      const desktop::Bitmap without = draw();
      cover.sprite->visible = true;
      if (!isSameAround(*asShown, without, toPixel(middle))) continue;
    }
    faults.push_back(cover.sprite
                         ? fmt::format("the middle of \"{}\" lies under {}, which cannot "
                                       "be seen there",
                                       cover.object.name, nameOfHit(cover.sprite))
                         : fmt::format("the middle of \"{}\" takes no press", cover.object.name));
  }
  return faults;
}

desktop::Bitmap Driver::draw() {
  return _host.draw(system());
}

// Draws the present state anew and lets no time pass. The format must match the bitmap's byte
// order, and the row stride of 0 tells libpng that the rows are tightly packed.
void Driver::shot(const fs::path& file) {
  const desktop::Bitmap frame = draw();
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(frame.width),
                  .height = static_cast<png_uint_32>(frame.height),
                  .format = PNG_FORMAT_BGRA};
  if (png_image_write_to_file(&image, file.c_str(), 0, frame.texels.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
  }
}

}  // namespace drive
