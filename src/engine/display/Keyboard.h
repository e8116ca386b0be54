// The keys, fed by the host with its key codes. A key that is held goes down once, however often
// the host repeats it.
#pragma once

#include <set>

#include "engine/core/Signal.h"

namespace engine {

class Keyboard {
 public:
  Signal<int> down;
  Signal<int> up;

  void submitDown(int key) {
    if (_held.insert(key).second) down.emit(key);
  }

  void submitUp(int key) {
    if (_held.erase(key) > 0) up.emit(key);
  }

 private:
  std::set<int> _held;
};

}  // namespace engine
