// The stack of scenes, shown below the director's entity.
//
// Only the top scene is in the tree, and with it a scene that is leaving by a pop or an unwind,
// until its transition ends; the pointer hits no sprite of that one. A covered scene is detached,
// so it is not updated and its script runs nothing, yet it is drawn while no opaque scene lies over
// it. Every operation first finishes a transition that is still running.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

class SceneHolder;

class Director : public Component {
 public:
  /// Covers the top scene. From here on the new scene's entity is `scene->entity()`.
  void pushScene(const ScenePtr& scene, Transition transition = {});

  /// Disposes the top scene when the transition ends, or at once if it was the last.
  void popScene(Transition transition = {});

  /// Replaces the whole stack. The top scene is disposed when the transition ends, the others at
  /// once.
  void unwindToScene(const ScenePtr& scene, Transition transition = {});
  /// The same for what lies above a scene's entity. One that is not on the stack changes nothing.
  void unwindToScene(const EntityPtr& scene, Transition transition = {});

  /// The top scene's entity, or null.
  EntityPtr topScene() const;
  /// The entities of the stack, bottom first. A leaving scene is no longer among them.
  std::vector<EntityPtr> scenes() const;
  bool isInTransition() const { return _change.has_value(); }

 protected:
  void onAdded() override;
  void onUpdate(double dt) override;
  void onRemoved() override;

 private:
  using HolderPtr = std::shared_ptr<SceneHolder>;

  struct Change {
    Transition transition;
    HolderPtr from;
    HolderPtr to;
    bool disposesFrom = false;
    /// `from` is see-through and has `to` behind it already.
    bool uncovers = false;
    double elapsed = 0;
  };

  /// Keeps the lowest `kept` scenes, puts `added` on them if there is one, and drops the rest.
  void restack(std::size_t kept, const ScenePtr& added, Transition transition);
  void finishTransition();
  void endTransition();
  void poseTransition();
  void chooseVisibleScenes();

  EntityPtr _container = Entity::create();
  std::vector<HolderPtr> _stack;
  std::optional<Change> _change;
};

}  // namespace engine
