// What a script does with the sound channels. A sound that no loaded pack holds plays nothing and
// stops nothing, and its action completes at once.
#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "tumblewick/SoundChannels.h"

namespace tumblewick {

class PlaySoundType : public engine::Action {
 public:
  static void describe(engine::Class<PlaySoundType>& type);

  /// A sound name that plays nothing, for lists that should sometimes stay quiet.
  static constexpr std::string_view silenceKeyword = "**SILENCE**";

  std::string sound;
  SoundType type = SoundType::Music;
  bool loop = false;
  double volume = 1;
  bool stopWhenTargetDisposed = false;
  bool waitForComplete = true;

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
  /// The name of the sound to play (French "son": sound).
  virtual std::string initSon() { return sound; }
};

enum class Fade { FadeIn, FadeOut };
constexpr auto namesOf(Fade) {
  return engine::names("FadeIn", "FadeOut");
}

class FadeInOutSfxAndMusic : public engine::Action {
 public:
  static void describe(engine::Class<FadeInOutSfxAndMusic>& type);

  Fade fade = Fade::FadeIn;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class StopSfx : public engine::Action {
 public:
  static void describe(engine::Class<StopSfx>& type);

  std::string sound;
  bool allSounds = false;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class StopVO : public engine::Action {
 public:
  static void describe(engine::Class<StopVO>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
