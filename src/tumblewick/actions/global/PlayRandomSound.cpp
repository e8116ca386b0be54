/*
 * Chooses the sound name that the base class `PlaySoundType` asks for through `initSon`. With
 * history, the list's key leads to a shared `RandomSounds`, which hands out its shuffled names in
 * turn; without it, each call draws from the list anew.
 */
#include "tumblewick/actions/global/PlayRandomSound.h"

#include "engine/core/Random.h"

namespace tumblewick {

RandomSounds::RandomSounds(std::vector<std::string> names)
    : _soundsListe(randomizeList(std::move(names))) {}

std::vector<std::string> RandomSounds::randomizeList(std::vector<std::string> names) {
  return engine::random::shuffled(std::move(names));
}

// The list "a/b", "c*" gives "ab-c". The order counts, so the same names in another order make
// another key.
std::string RandomSounds::getListeName(const std::vector<std::string>& names) {
  std::string key;
  for (std::size_t i = 0; i < names.size(); ++i) key.append(i == 0 ? "" : "-").append(names[i]);
  std::erase_if(key, [](char letter) { return letter == '/' || letter == '*'; });
  return key;
}

std::string RandomSounds::getNextSound() {
  // Also keeps the remainder below from dividing by zero.
  if (_soundsListe.empty()) return {};
  std::string next = _soundsListe[_activePos];
  _activePos = (_activePos + 1) % _soundsListe.size();
  return next;
}

void PlayRandomSound::describe(engine::Class<PlayRandomSound>& type) {
  type.path("tumblewick.actions.global.PlayRandomSound", "Plays one sound of a list.")
      .extends<PlaySoundType>();
  type.property("listeSon", &PlayRandomSound::listeSon,
                "The sounds; **SILENCE** may be among them.", engine::Names::Sound);
  type.property("isRandomWithHistory", &PlayRandomSound::isRandomWithHistory,
                "Plays all of the list before any comes again, rather than draw afresh each time.");
}

std::string PlayRandomSound::initSon() {
  if (listeSon.empty()) return {};
  if (!isRandomWithHistory) return listeSon[engine::random::index(listeSon.size())];
  // Builds and shuffles a list only if its key is new; otherwise the existing one goes on from its
  // place.
  const auto cycle = randomSequences.try_emplace(RandomSounds::getListeName(listeSon), listeSon);
  return cycle.first->second.getNextSound();
}

}  // namespace tumblewick
