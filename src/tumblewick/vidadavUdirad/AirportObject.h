// The bases of what the airport's manager puts on the runway.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tumblewick/GameObject.h"

namespace tumblewick::vidadavUdirad {

class VidadavUdiradManager;

class AirportObject : public GameObject {
 protected:
  /// Throws a `DataError` unless the manager of this scene has started.
  void onStart() override;

  /// Throws a `DataError` that names the object, its file and line, and what it lacks.
  [[noreturn]] void throwLacking(const std::string& what) const;
  void requireLabel(const std::shared_ptr<engine::MovieSprite>& clip, std::string_view label) const;

  /// Null until the start has succeeded. The manager knows its objects only weakly.
  std::shared_ptr<VidadavUdiradManager> _manager;
};

/// The messages for a press and a release, by source.
struct PointerMessages {
  const std::string& touchDown;
  const std::string& touchUp;
  const std::string& mouseDown;
  const std::string& mouseUp;

  const std::string& of(engine::PointerSource source, bool isPress) const {
    if (source == engine::PointerSource::Touch) return isPress ? touchDown : touchUp;
    return isPress ? mouseDown : mouseUp;
  }
};

/// The bulldozer or the drone. The manager sends their pointer messages, once the game has started.
class AirportCharacter : public AirportObject {
 public:
  static void describe(engine::Class<AirportCharacter>& type);

  std::string onTouchDown;
  std::string onTouchUp;
  std::string onMouseDown;
  std::string onMouseUp;

  PointerMessages pointerMessages() const {
    return {onTouchDown, onTouchUp, onMouseDown, onMouseUp};
  }
};

}  // namespace tumblewick::vidadavUdirad
