// What the tests of the display share.
#pragma once

#include <cmath>
#include <ostream>

#include "engine/display/ImageSprite.h"
#include "support/EngineTest.h"

namespace engine {

// GoogleTest finds this by the argument's namespace and uses it to print rectangles in failure
// messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " by " << rect.height << " at " << rect.x << ", " << rect.y;
}

inline auto isAbout(const Rect& rect) {
  // Takes a pointer to a member, so one matcher serves all four sides; the tolerance absorbs
  // rounding in transforms.
  const auto near = [](auto side, double value) {
    return testing::Field(side, testing::DoubleNear(value, 1e-6));
  };
  return testing::AllOf(near(&Rect::x, rect.x), near(&Rect::y, rect.y),
                        near(&Rect::width, rect.width), near(&Rect::height, rect.height));
}

inline TexturePtr fakeTexture(const std::string& name, Size size = {100, 100}) {
  return std::make_shared<support::FakeTexture>(name, size);
}

class DisplayTest : public support::EngineTest {
 protected:
  /// A picture of 100 by 100, in front of the parent's other children.
  SpritePtr addPicture(const std::string& name, Point at = {}, const SpritePtr& parent = nullptr) {
    // Children are added in front, so the order of calls decides what covers what; without a
    // parent the picture goes under the root.
    auto added = (parent ? parent->entity() : root())->emplaceChild<ImageSprite>(fakeTexture(name));
    added->setPosition(at);
    return added;
  }
};

}  // namespace engine
