/*
 * Enters the engine's scene object, widget and action classes in the registry that it is given.
 */
#include "engine/scene/EngineClasses.h"

#include "engine/scene/Action.h"
#include "engine/scene/Button.h"
#include "engine/scene/TextWidget.h"

namespace engine {

void registerEngineClasses(ClassRegistry& registry) {
  registry.add<SceneObject, Widget, Button, TextWidget, Action, ActionGroup>();
}

}  // namespace engine
