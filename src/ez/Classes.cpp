/*
 * Makes the actor and the actions of this library known to a registry. A class takes part only if
 * it stands in one of these lists, so a new action needs an entry here besides its own `describe`.
 */
#include "ez/Classes.h"

#include "ez/Actor.h"
#include "ez/Delay.h"
#include "ez/EmitMessage.h"
#include "ez/FlowActions.h"
#include "ez/ObjectActions.h"
#include "ez/display/Tweens.h"
#include "ez/display/Visibility.h"
#include "ez/movie/ChangeState.h"
#include "ez/movie/ClipActions.h"
#include "ez/property/IfProperty.h"
#include "ez/property/SetProperty.h"
#include "ez/scene/ChangeScene.h"
#include "ez/scene/PushScene.h"

namespace ez {

void registerClasses(engine::ClassRegistry& registry) {
  registry.add<Actor>();
  registry.add<Debug, Delay, Dispose, EmitMessage, Parallel, Repeat, RunAction, Sequence, Spawn>();
  // `TweenAction` is listed too, although its own `describe` marks it as hidden.
  registry.add<TweenAction, AlphaTo, MoveBy, MoveTo, RotateTo, ScaleTo, Show, Hide>();
  registry.add<ChangeState, PauseMovie, SeekToLabel, SeekToPosition>();
  registry.add<PropertyAction, SetProperty, IfProperty>();
  registry.add<SceneAction, ChangeScene, PushScene, PopScene>();
}

}  // namespace ez
