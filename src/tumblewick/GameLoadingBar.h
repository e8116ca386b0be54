// A bar that is uncovered from the left as a number in the scene's bag goes from 0 to 1, and then
// stays full. The two loading percentages, "progress" and "loadingStatus", go from 0 to 100.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/PropertyBag.h"
#include "ez/Actor.h"

namespace tumblewick {

class GameLoadingBar : public ez::Actor {
 public:
  static void describe(engine::Class<GameLoadingBar>& type);

  std::string scenePropertyToFollow;

 protected:
  void onStart() override;
  void onUpdate(double dt) override;

 private:
  double followedShare(const engine::PropertyBag& bag) const;
  void show(const engine::Rect& part) const;

  std::weak_ptr<engine::PropertyBag> _bag;
  bool _isFull = false;
};

}  // namespace tumblewick
