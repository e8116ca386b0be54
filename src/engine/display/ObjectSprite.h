// A box that shows one of several named states. The state's visual is a child entity behind all the
// others; the pointer hits the box, never the visual. The first state shows as soon as the sprite
// is on an entity. A name that it does not know changes nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/display/Sprite.h"

namespace engine {

class ObjectSprite : public Sprite {
 public:
  struct State {
    std::string name;
    std::function<SpritePtr()> makeVisual;
  };

  ObjectSprite(Size box, std::vector<State> states);

  /// The name of the state that shows; it changes after the visual has. For others to read only.
  Value<std::string> state;

  bool hasState(std::string_view name) const { return find(name) != nullptr; }

  /// Shows the state from its start, repeating. Without `restart`, one that shows is left alone.
  void loop(std::string_view name, bool restart = true);

  /// Plays the state through once, then goes back to the visual and the name that it interrupted;
  /// a state that does not move just stays. Gives whether the return will come and change the name.
  bool play(std::string_view name);

 protected:
  void onAdded() override;
  void onRemoved() override;

 private:
  struct Shown {
    const State* state = nullptr;
    EntityPtr visual = Entity::none();
  };

  const State* find(std::string_view name) const;
  static Shown make(const State& wanted);
  void show(Shown next);
  void forgetInterrupted();

  std::vector<State> _states;
  Shown _shown;
  Shown _interrupted;  ///< Kept off the tree while another state plays once.
};

}  // namespace engine
