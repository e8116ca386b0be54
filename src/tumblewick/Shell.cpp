/*
 * Ties the shell to the engine at both ends of a run: it registers the classes that scene files
 * may name, and clears the static state that would otherwise carry over into another run in the
 * same process.
 */
#include "tumblewick/Shell.h"

#include "tumblewick/AnimLoader.h"
#include "tumblewick/Controller.h"
#include "tumblewick/GUIArrow.h"
#include "tumblewick/GUIManager.h"
#include "tumblewick/GameLoadingBar.h"
#include "tumblewick/MenuLoadingBar.h"
#include "tumblewick/TimerCreator.h"
#include "tumblewick/actions/ArrowActions.h"
#include "tumblewick/actions/GameLoader.h"
#include "tumblewick/actions/GetPdf.h"
#include "tumblewick/actions/SaveGameScoreToScene.h"
#include "tumblewick/actions/SceneChangers.h"
#include "tumblewick/actions/global/EmitParticlesAt.h"
#include "tumblewick/actions/global/GlobalProperties.h"
#include "tumblewick/actions/global/InitMenuLoadingBar.h"
#include "tumblewick/actions/global/MovieActions.h"
#include "tumblewick/actions/global/PlayRandomSound.h"
#include "tumblewick/actions/global/PointerActions.h"
#include "tumblewick/actions/global/ShowModal.h"
#include "tumblewick/actions/global/SoundActions.h"
#include "tumblewick/actions/global/TimerActions.h"
#include "tumblewick/actions/global/TriggerGameEvent.h"

namespace tumblewick {

// A new class that scene files are to name must be added to one of these lists as well as being
// written.
void registerClasses(engine::ClassRegistry& registry) {
  registry.add<MenuLoadingBar, InitMenuLoadingBar, MenuBarSceneChanger>();
  registry.add<GameLoader, AnimLoader, GameLoadingBar, ChangeSceneToGameScene, ShowModal>();
  registry.add<GameManager, GameObject, TriggerGameEvent, PauseAllTimers, UnpauseAllTimers>();
  registry.add<GUIManager, GUIArrow, ArrowKeyDown, GUIManagerPressedKey, ShowHideGUIArrows>();
  registry.add<PlaySoundType, PlayRandomSound, FadeInOutSfxAndMusic, StopSfx, StopVO>();
  registry.add<ConvertKitVarsToGlobalProp, SetGlobalProperties, SaveGameScoreToScene, GetPdf>();
  registry.add<IfActualFrameAction, IfMovieOnAFrame, MoveByNbFrame, StopMovieAtLabel>();
  registry.add<IfIsRunningOnMobile, EnablePointer, EmitParticlesAt>();
}

// The order of use matters: Main and MenuLoadingBar go through Controller::instance without a null
// check, so this must not run while they can still act. The timer registry holds shared pointers,
// so until it is reset the timers in it stay in memory even though their entities have gone.
void resetStatics() {
  Controller::instance = nullptr;
  TimerCreator::reset();
  PlayRandomSound::reset();
}

}  // namespace tumblewick
