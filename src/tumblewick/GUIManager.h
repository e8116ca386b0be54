// The on-screen arrows of a scene, as one set: it places, shows, hides, enables and disables them,
// and hands every arrow input to the active game's manager. The look of an arrow is the script's
// business: each message here runs its group once for each arrow, with that arrow as the input.
//
// This base takes every direction and leaves the arrows where the scene put them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "tumblewick/GameManager.h"

namespace tumblewick {

class GUIArrow;

class GUIManager : public GameManager {
 public:
  static void describe(engine::Class<GUIManager>& type);

  static constexpr const char* keyPressedEventName = "GUIArrow.onPressed";
  static constexpr const char* keyReleasedEventName = "GUIArrow.onRelease";

  std::string onEnableKey;
  std::string onDisableKey;

  void onKeyDown(ArrowInput arrow) override;

  /// Registers the arrow in place of any other of its direction. A subclass refuses a direction by
  /// giving false. Works before the manager has started.
  virtual bool saveRef(ArrowInput direction, const std::shared_ptr<GUIArrow>& ref);
  /// Null if no arrow has that direction.
  virtual std::shared_ptr<GUIArrow> getKey(ArrowInput direction) const;
  /// Where the arrow belongs; none leaves it where it is.
  virtual std::optional<engine::Point> getArrowLoc(ArrowInput /*direction*/) const { return {}; }

  virtual void showButtons() { setVisible(true); }
  virtual void hideButtons() { setVisible(false); }

  /// Each does nothing at all while its message is unset.
  virtual void enableKeys() { setEnabled(true, onEnableKey); }
  virtual void disableKeys() { setEnabled(false, onDisableKey); }

  /// These only have the arrows drawn pressed and released; the game hears nothing of them.
  virtual void onKeyPressed(ArrowInput direction);
  virtual void onReleaseAllKeys() { emitForEachArrow(keyReleasedEventName); }

 protected:
  void onStart() override;

  /// The standard layout, for `getArrowLoc`; none for an arrow that the level does not use.
  static std::optional<engine::Point> touchesPos(DifficultyLevel level, ArrowInput direction);

  bool _areKeysEnabled = true;

 private:
  void setVisible(bool visible) const;
  void setEnabled(bool enabled, const std::string& message);
  void emitForEachArrow(const std::string& message);

  /// By direction (French "touches": keys).
  std::array<std::weak_ptr<GUIArrow>, namesOf(ArrowInput{}).size()> _touchesRef;
};

}  // namespace tumblewick
