/*
 * Reads a scene file into a SceneInfo. `readScene` fetches the text and `parseScene` has it parsed
 * into elements, which a SceneReader then walks from the root through layers, objects and script
 * groups. Readers take the attributes that they know first and only then call `finish` or
 * `takeRest`, so a misspelt attribute is either refused or kept as a property. An error anywhere
 * is thrown up to `readScene`, which gives up the whole scene.
 */
#include "engine/scene/SceneFile.h"

#include <sstream>

#include "engine/assets/AssetManager.h"
#include "engine/core/Problem.h"
#include "engine/scene/SceneElement.h"

namespace engine {
namespace {

enum class Align { Left, Center, Right };
constexpr auto namesOf(Align) {
  return names("left", "center", "right");
}

// The ordinal is the index into `anchorPoints`, so a new anchor needs its name and its point at
// the same place in both lists.
enum class Anchor { TopLeft, Center, Bottom };
constexpr auto namesOf(Anchor) {
  return names("topLeft", "center", "bottom");
}
/// In shares of the object's size.
constexpr std::array<Point, 3> anchorPoints = {{{0, 0}, {0.5, 0.5}, {0.5, 1}}};

[[noreturn]] void refuseChild(const SceneElement& parent, const SceneElement& child) {
  child.refuse("<" + parent.tag + "> cannot hold <" + child.tag + ">");
}

void readScale(SceneElement& element, double& x, double& y) {
  // The single scale goes first so that one axis can override it: scale 2 with scaleY 3 gives 2 by
  // 3.
  if (element.take("scale", x)) y = x;
  element.take("scaleX", x);
  element.take("scaleY", y);
}

void readTextStyle(SceneElement& element, Look& look) {
  look.font = element.require("font");
  element.take("fontSize", look.style.size);
  element.take("color", look.style.color);
  element.take("outline", look.style.outline);
  element.take("outlineColor", look.style.outlineColor);
  auto align = Align::Left;
  element.take("align", align);
  // Turns left, center and right into 0, 0.5 and 1, the share of the spare width that lies before
  // the text.
  look.align = static_cast<double>(ordinal(align)) / 2;
}

Look readLook(SceneElement& element) {
  Look look;
  // Every kind is taken even after one was found, so that two in one element are noticed.
  const int given = int{element.take("image", look.image)} +
                    int{element.take("pattern", look.pattern)} +
                    int{element.take("movie", look.movie)} + int{element.take("text", look.text)} +
                    int{element.take("fill", look.fill)};
  if (given > 1) element.refuse("only one of image, pattern, movie, text and fill can be shown");
  if (!look.movie.empty()) {
    look.symbol = element.require("symbol");
    element.take("play", look.play);
  }
  // Without a text, attributes such as font stay in the element, where `finish` refuses them or
  // `takeRest` collects them.
  if (!look.text.empty()) readTextStyle(element, look);
  return look;
}

StateInfo readState(SceneElement& element) {
  StateInfo state{element.origin, element.require("name"), readLook(element)};
  element.take("x", state.position.x);
  element.take("y", state.position.y);
  readScale(element, state.scale.x, state.scale.y);
  element.finish();
  return state;
}

TileGrid readTiles(SceneElement& element) {
  TileGrid grid;
  element.take("tileWidth", grid.tileSize.width);
  element.take("tileHeight", grid.tileSize.height);
  element.finish();
  // Checked after `finish`, so an unknown attribute is complained of before a missing size.
  if (Rect::of(grid.tileSize).isEmpty()) element.refuse("<tiles> needs tileWidth and tileHeight");

  for (auto& child : element.children) {
    if (child.tag != "tile") refuseChild(element, child);
    // Only the first character counts. `require` never gives an empty text, so `front` has one to
    // take; a repeated letter replaces the earlier image.
    grid.images[child.require("letter").front()] = child.require("image");
    child.finish();
  }
  std::istringstream rows(element.content);
  // Rows are split at any white space, so indentation does no harm, but an empty cell must be
  // written as a dot. Rows may differ in length.
  for (std::string row; rows >> row;) {
    for (const char letter : row) {
      if (letter != '.' && !grid.images.contains(letter)) {
        element.refuse("no tile has the letter " + inQuotes({&letter, 1}));
      }
    }
    grid.rows.push_back(row);
  }
  return grid;
}

// Tags and attributes are kept unchecked here, and nested elements become nested actions. The
// depth limit of the parsed elements bounds the recursion.
std::vector<ActionInfo> readActions(SceneElement& parent) {
  std::vector<ActionInfo> actions;
  for (auto& child : parent.children) {
    actions.push_back({child.origin, child.tag, child.takeRest(), readActions(child)});
  }
  return actions;
}

// Good for one `read` only, since that moves the collected scene out.
class SceneReader {
 public:
  explicit SceneReader(const PictureSizes& pictureSizes) : _pictureSizes(pictureSizes) {}

  SceneInfoPtr read(SceneElement& root) {
    if (root.tag != "scene") root.refuse("a scene file begins with <scene>");
    _scene.origin = root.origin;
    root.take("background", _scene.background);
    _scene.properties = root.takeRest();
    for (auto& child : root.children) {
      if (child.tag == "layer") {
        readLayer(child);
      } else if (child.tag == "script") {
        readScript(child);
      } else {
        refuseChild(root, child);
      }
    }
    return std::make_shared<SceneInfo>(std::move(_scene));
  }

 private:
  void readScript(SceneElement& script) {
    script.finish();
    for (auto& child : script.children) {
      if (child.tag != "group") refuseChild(script, child);
      // `readActions` takes attributes from the group's children only, so the `finish` below
      // refuses anything on the group besides its name. Groups of several scripts join one list.
      _scene.groups.push_back({child.origin, child.require("name"), readActions(child)});
      child.finish();
    }
  }

  void readLayer(SceneElement& element) {
    const auto layer = std::make_shared<LayerInfo>();
    layer->origin = element.origin;
    layer->name = element.require("name");
    element.take("x", layer->position.x);
    element.take("y", layer->position.y);
    element.take("alpha", layer->alpha);
    element.take("visible", layer->visible);
    element.finish();
    for (auto& child : element.children) {
      if (child.tag == "object") {
        layer->objects.push_back(readObject(child, layer->name));
      } else if (child.tag == "tiles") {
        // A second <tiles> in a layer replaces the first.
        layer->tiles = readTiles(child);
      } else {
        refuseChild(element, child);
      }
    }
    _scene.layers.push_back(layer);
  }

  ObjectInfoPtr readObject(SceneElement& element, const std::string& layer) {
    const auto object = std::make_shared<ObjectInfo>();
    // Added before its children are read, so a parent precedes its descendants in this flat list.
    // The list and the tree share the same object, which is filled in below.
    _scene.objects.push_back(object);
    object->origin = element.origin;
    object->layer = layer;
    element.take("name", object->name);
    element.take("class", object->classPath);
    element.take("spawned", object->spawned);
    element.take("alpha", object->alpha);
    element.take("visible", object->visible);
    element.take("tint", object->tint);
    object->look = readLook(element);

    for (auto& child : element.children) {
      if (child.tag == "state") {
        object->states.push_back(readState(child));
      } else if (child.tag == "object") {
        object->children.push_back(readObject(child, layer));
      } else {
        refuseChild(element, child);
      }
    }
    // Must follow the states, whose first picture may give the size, and precede `finish`, which
    // would refuse the geometry attributes.
    readGeometry(element, *object);
    // Only an object with a class may carry further attributes; they become its properties.
    if (object->classPath.empty()) element.finish();
    object->properties = element.takeRest();
    return object;
  }

  void readGeometry(SceneElement& element, ObjectInfo& object) const {
    const Look& shown = object.states.empty() ? object.look : object.states.front().look;
    const Size picture = shown.image.empty() ? Size{} : _pictureSizes(shown.image);
    // Each side falls back by itself, without keeping proportions: a picture of 200 by 100 with
    // width 50 gives 50 by 100.
    if (!element.take("width", object.width)) object.width = picture.width;
    if (!element.take("height", object.height)) object.height = picture.height;

    auto anchor = Anchor::TopLeft;
    element.take("anchor", anchor);
    const Point share = anchorPoints.at(ordinal(anchor));
    // The anchor needs the final size: "bottom" on 80 by 40 gives (40, 40). Either coordinate can
    // be overridden alone.
    if (!element.take("anchorX", object.anchorX)) object.anchorX = share.x * object.width;
    if (!element.take("anchorY", object.anchorY)) object.anchorY = share.y * object.height;

    element.take("x", object.x);
    element.take("y", object.y);
    element.take("rotation", object.rotation);
    readScale(element, object.scaleX, object.scaleY);
    element.take("shape", object.shape);
    element.take("points", object.points);
  }

  const PictureSizes& _pictureSizes;
  SceneInfo _scene;
};

}  // namespace

SceneInfoPtr parseScene(std::string_view xml, const std::string& fileName,
                        const PictureSizes& pictureSizes) {
  // Not const, because reading takes the attributes out of the elements.
  auto root = SceneElement::parse(xml, fileName);
  return SceneReader(pictureSizes).read(root);
}

SceneInfoPtr readScene(const AssetManager& assets, const std::string& sceneName) {
  const std::string fileName = sceneName + ".scene";
  try {
    const auto xml = assets.file(fileName);
    if (!xml) throw DataError(fileName + ": no loaded pack holds this scene");
    return parseScene(*xml, fileName, [&](const std::string& image) {
      const auto texture = assets.texture(image);
      // A missing picture counts as 0 by 0 here and does not fail the scene.
      return texture ? texture->size() : Size{};
    });
  } catch (const DataError& error) {
    reportProblem(error.what());
    // Callers get an empty scene rather than null, with nothing of what was read before the error.
    return std::make_shared<SceneInfo>();
  }
}

}  // namespace engine
