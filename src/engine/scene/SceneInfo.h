// A scene file, read: plain descriptions from which a scene, and any number of clones of its
// objects, are built. docs/scenes.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/host/Canvas.h"

namespace engine {

/// Texts by name, trimmed. An empty text counts as absent, and is left out.
using PropertyTexts = std::map<std::string, std::string, std::less<>>;

enum class Shape { Rectangle, Circle, Polygon };
constexpr auto namesOf(Shape) {
  return names("rectangle", "circle", "polygon");
}

/// How a movie clip runs until something tells it otherwise.
enum class Play { Loop, Once, Paused };
constexpr auto namesOf(Play) {
  return names("loop", "once", "paused");
}

/// What an object, or one of its states, shows. At most one of `image`, `pattern`, `movie`, `text`
/// and `fill` is set.
struct Look {
  std::string image;
  std::string pattern;
  std::string movie;  ///< A movie library, of which `symbol` is shown.
  std::string symbol;
  Play play = Play::Loop;
  std::string text;
  std::string font;
  TextStyle style;
  double align = 0;  ///< Of the text in its box: 0 left, 0.5 centred, 1 right.
  std::optional<Color> fill;
};

struct StateInfo {
  std::string origin;
  std::string name;
  Look look;
  Point position;  ///< In the object's box.
  Point scale{1, 1};
};

struct ObjectInfo;
using ObjectInfoPtr = std::shared_ptr<const ObjectInfo>;

struct ObjectInfo {
  std::string origin;  ///< "file:line", for error messages.
  std::string name;
  std::string classPath;  ///< Empty for a plain picture or shape.
  std::string layer;
  bool spawned = true;

  double x = 0;
  double y = 0;
  double width = 0;  ///< An object that gives no size has that of its picture.
  double height = 0;
  double anchorX = 0;
  double anchorY = 0;
  double rotation = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  bool visible = true;
  Color tint = white;

  Shape shape = Shape::Rectangle;  ///< Of its fill and of its physics body, inside its box.
  std::vector<Point> points;       ///< Of a polygon, from the box's top-left corner.

  Look look;
  std::vector<StateInfo> states;  ///< With any, it is an object sprite that shows the first.
  PropertyTexts properties;
  std::vector<ObjectInfoPtr> children;
};

struct TileGrid {
  Size tileSize;
  std::map<char, std::string> images;  ///< By the letter that stands for each in `rows`.
  std::vector<std::string> rows;
};

struct LayerInfo {
  std::string origin;
  std::string name;
  Point position;
  double alpha = 1;
  bool visible = true;
  TileGrid tiles;
  std::vector<ObjectInfoPtr> objects;
};
using LayerInfoPtr = std::shared_ptr<const LayerInfo>;

struct ActionInfo {
  std::string origin;
  std::string classPath;
  PropertyTexts properties;
  std::vector<ActionInfo> subActions;
};

struct GroupInfo {
  std::string origin;
  std::string name;
  std::vector<ActionInfo> actions;
};

struct SceneInfo {
  std::string origin;
  std::optional<Color> background;
  PropertyTexts properties;
  std::vector<LayerInfoPtr> layers;
  std::vector<ObjectInfoPtr> objects;  ///< All of them, nested ones too, in the order of the file.
  std::vector<GroupInfo> groups;

  /// The first of that name, or null.
  ObjectInfoPtr object(std::string_view name) const;
  LayerInfoPtr layer(std::string_view name) const;
};
using SceneInfoPtr = std::shared_ptr<const SceneInfo>;

}  // namespace engine
