// A scene's named groups of actions. It lies on the scene sprite's entity, above every object, and
// runs the group named like a message that reaches it with an entity, on that entity. A scene that
// is covered or gone runs nothing.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Action.h"

namespace engine {

class SceneScript : public Component {
 public:
  explicit SceneScript(SceneInfoPtr scene);

  /// Emitted with the name of every message that reaches a script, for tools and tests.
  static Signal<std::string>& messageReached();

  /// None when there is no such group.
  Completion runGroup(std::string_view name, const EntityPtr& input);

 protected:
  void onAdded() override;
  bool onMessage(std::string_view name, const MessageArgument& argument) override;

 private:
  std::vector<ActionPtr> build(const std::vector<ActionInfo>& infos);

  /// Of groups that start one another within one call.
  static constexpr int deepestNesting = 32;

  SceneInfoPtr _scene;
  int _depth = 0;
  bool _isRunaway = false;
  std::map<std::string, std::vector<ActionPtr>, std::less<>> _groups;
};

}  // namespace engine
