// The application. It lies on the root entity for the whole run. When it starts it sees to it that
// its entity holds a director, an asset manager and the global property bag, loads the packs of the
// first scene and shows that scene. If they fail to load, or hold no such scene, there is no scene
// and the system is told that the application cannot go on.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/PropertyBag.h"

namespace ez {

class EzApp : public engine::Component {
 public:
  explicit EzApp(std::string firstScene) : startScene(std::move(firstScene)) {}

  const std::string startScene;
  /// Emitted once the first scene has been handed to the director.
  engine::Signal<> loaded;

 protected:
  void onStart() override;
};

/// The bag of the nearest `EzApp` on `from` or above it. Never null: for a disposed entity it is an
/// empty bag that nobody else sees.
std::shared_ptr<engine::PropertyBag> globalBag(const engine::EntityPtr& from);

}  // namespace ez
