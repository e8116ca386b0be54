/*
 * Lets scripts play, duck and stop sounds through the channels that the Controller holds. A play
 * action resolves its name, looks the sound up in the nearest asset manager and hands the data to
 * the channels. The entry that comes back carries both the playback, which can be tied to the
 * input entity, and the promise that can hold up the script. The other actions make a single call
 * to the channels and have nothing to wait for.
 */
#include "tumblewick/actions/global/SoundActions.h"

#include "engine/assets/AssetManager.h"
#include "ez/Nearest.h"
#include "tumblewick/Controller.h"

namespace tumblewick {

namespace {

/// Owns the playbacks that are to stop when its entity goes.
class PlaybackManager : public engine::Component {};

// The Controller must exist before one of these actions runs. Its instance is read anew at each
// call, so no channels are kept from an earlier one.
SoundChannels& channels() {
  return Controller::instance->channels();
}

}  // namespace

void PlaySoundType::describe(engine::Class<PlaySoundType>& type) {
  type.path("tumblewick.actions.global.PlaySoundType", "Plays a music, an effect or a voice-over.")
      .extends<engine::Action>();
  type.property("sound", &PlaySoundType::sound, "The sound, or **SILENCE** for none.",
                engine::Names::Sound);
  type.property("type", &PlaySoundType::type,
                "A music or a voice-over replaces the one before; a voice-over ducks the rest.");
  type.property("loop", &PlaySoundType::loop, "Plays until it is stopped.");
  type.property("volume", &PlaySoundType::volume, "From 0 to 1.");
  type.property("stopWhenTargetDisposed", &PlaySoundType::stopWhenTargetDisposed,
                "Stops when the input goes, rather than play on into the next scene.");
  type.property("waitForComplete", &PlaySoundType::waitForComplete,
                "Completes when the sound has ended or is stopped, rather than at once.");
}

engine::Completion PlaySoundType::onRunAsync(const engine::EntityPtr& input) {
  // The rest of a narration runs on when its scene is covered, and must not talk over the modal.
  if (type == SoundType::VO && !scriptEntity()->isUnderRoot()) return {};

  // Asked only once, as an override may give another name at each call, and the lookup and the
  // channels must agree on it.
  const std::string name = initSon();
  const auto assets = ez::nearest<engine::AssetManager>(scriptEntity());
  // Without an asset manager, or for the silence keyword, this stays null and the channels are not
  // touched, so a music that is playing goes on.
  auto data = assets && name != silenceKeyword ? assets->sound(name) : nullptr;
  const auto entry = data ? channels().play(name, std::move(data), type, volume, loop) : nullptr;
  if (!entry) return {};

  // Ties the playback to the input, not to the script's own entity. Later sounds on the same input
  // share the one component.
  if (stopWhenTargetDisposed) input->getOrAdd<PlaybackManager>()->own(entry->playback);
  if (!waitForComplete) return {};
  return entry->done;
}

void FadeInOutSfxAndMusic::describe(engine::Class<FadeInOutSfxAndMusic>& type) {
  type.path("tumblewick.actions.global.FadeInOutSfxAndMusic",
            "Ducks or restores the music and the effects that are playing.")
      .extends<engine::Action>();
  type.property("fade", &FadeInOutSfxAndMusic::fade, "FadeOut ducks, FadeIn restores.");
}

void FadeInOutSfxAndMusic::onRun(const engine::EntityPtr& /*input*/) {
  channels().fadeMusicAndSFX(fade == Fade::FadeOut);
}

void StopSfx::describe(engine::Class<StopSfx>& type) {
  type.path("tumblewick.actions.global.StopSfx", "Stops one effect, or all.")
      .extends<engine::Action>();
  type.property("sound", &StopSfx::sound, "The oldest effect of this name stops.",
                engine::Names::Sound);
  type.property("allSounds", &StopSfx::allSounds, "Stops every effect.");
}

void StopSfx::onRun(const engine::EntityPtr& /*input*/) {
  // With this set, the name in `sound` is ignored.
  if (allSounds) {
    channels().stopAllSfx();
  } else {
    channels().stopSfx(sound);
  }
}

void StopVO::describe(engine::Class<StopVO>& type) {
  type.path("tumblewick.actions.global.StopVO", "Stops the voice-over.").extends<engine::Action>();
}

void StopVO::onRun(const engine::EntityPtr& /*input*/) {
  channels().stopVO();
}

}  // namespace tumblewick
