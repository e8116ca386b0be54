// The loading scene's movie. It plays at its own speed, but waits whenever it gets ahead of the
// load of the active game's pack, and jumps to its end when the pack is there. It also writes the
// percentage as "loadingStatus". With no load to follow, it completes in the next frame.
#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieSprite.h"
#include "ez/Actor.h"

namespace tumblewick {

class AnimLoader : public ez::Actor {
 public:
  static void describe(engine::Class<AnimLoader>& type);

  std::string onComplete;

 protected:
  void onStart() override;
  void onUpdate(double dt) override;

 private:
  void onCompleteEvt();

  std::weak_ptr<engine::MovieSprite> _movie;
  bool _isLoaded = false;
};

}  // namespace tumblewick
