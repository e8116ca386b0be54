// A widget whose text has placeholders: "{score} points" shows the value of `score` in the nearest
// property bag that has one, and follows it as it changes. The text is that of its sprite at start.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/PropertyBag.h"
#include "engine/scene/Widget.h"

namespace engine {

class TextWidget : public Widget {
 public:
  static void describe(Class<TextWidget>& type);

 protected:
  void onStart() override;
  void onUpdate(double dt) override;

 private:
  struct Placeholder {
    std::string textBefore;
    std::string key;
    BagValue shown;
  };

  /// Gives whether any has changed.
  bool refreshValues();
  void fillIn() const;

  std::vector<Placeholder> _placeholders;
  std::string _textAfter;
};

}  // namespace engine
