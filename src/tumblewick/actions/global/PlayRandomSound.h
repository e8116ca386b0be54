// Plays one sound of a list, so that praise and hints do not always come in the same words.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tumblewick/actions/global/SoundActions.h"

namespace tumblewick {

/// A list of sounds, shuffled once and then gone through again and again in that order.
class RandomSounds {
 public:
  explicit RandomSounds(std::vector<std::string> names);

  /// The key of a list: its names joined by "-", without any "/" or "*".
  static std::string getListeName(const std::vector<std::string>& names);

  /// Empty if the list is.
  std::string getNextSound();

 private:
  static std::vector<std::string> randomizeList(std::vector<std::string> names);

  std::vector<std::string> _soundsListe;
  std::size_t _activePos = 0;
};

class PlayRandomSound : public PlaySoundType {
 public:
  static void describe(engine::Class<PlayRandomSound>& type);

  /// Forgets every shuffled list, when the application ends.
  static void reset() { randomSequences.clear(); }

  std::vector<std::string> listeSon;
  bool isRandomWithHistory = true;

 protected:
  std::string initSon() override;

 private:
  /// By key, for the whole run: all actions with the same list share one place in it.
  static inline std::map<std::string, RandomSounds> randomSequences;
};

}  // namespace tumblewick
