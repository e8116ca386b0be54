// The one pick-up button that the bulldozer shows, and the item that it is for.
#pragma once

#include <memory>

#include "tumblewick/GameObject.h"

namespace tumblewick::vidadavUdirad {

class PickupOffer {
 public:
  /// The width of the bulldozer's picture, and how far above its top the button's middle is.
  static constexpr double moskoRealWidth = 211;
  static constexpr double diffHauteurBouton = 70;

  /// Null while none shows.
  const engine::SpritePtr& button() const { return _button; }
  bool isFor(const GameObject& item) const { return _button && _item.lock().get() == &item; }

  /// Takes a new `PickupDropButton` for the item, in place of any other.
  void show(const engine::EntityPtr& button, const std::shared_ptr<GameObject>& item);
  void withdraw();

  /// Over the front of a bulldozer that faces that side: -1 is left.
  engine::Point location(const engine::Sprite& mosko, double side) const;

 private:
  engine::SpritePtr _button;
  std::weak_ptr<GameObject> _item;
  double _btnWidth = 0;
};

}  // namespace tumblewick::vidadavUdirad
