/*
 * Turns each drawing call into an entry at the end of one list, so that a test can ask what was
 * drawn and in which order. The three drawing methods all go through record, which maps the shape
 * to its upright box and stamps it with the clip and mask state of that moment. That state lives
 * on two stacks, which the push, pop, begin and end calls keep in step.
 */
#include "support/RecordingCanvas.h"

#include <algorithm>
#include <stdexcept>

#include "support/FakeMedia.h"

namespace support {

using engine::Paint;
using engine::Rect;
using engine::Transform;

std::vector<std::string> RecordingCanvas::names() const {
  std::vector<std::string> all;
  all.reserve(drawn.size());
  for (const Drawn& item : drawn) all.push_back(item.name);
  return all;
}

Drawn RecordingCanvas::find(const std::string& name) const {
  const auto found = std::ranges::find(drawn, name, &Drawn::name);
  if (found == drawn.end()) throw std::out_of_range(name + " was not drawn");
  return *found;
}

void RecordingCanvas::drawTexture(const engine::Texture& texture, const Rect& source,
                                  const Rect& target, const Transform& transform,
                                  const Paint& paint) {
  const auto* fake = dynamic_cast<const FakeTexture*>(&texture);
  record(fake != nullptr ? fake->name : "texture", target, transform, paint).source = source;
}

void RecordingCanvas::fillRect(const Rect& rect, const Transform& transform, const Paint& paint) {
  record("rect", rect, transform, paint);
}

void RecordingCanvas::fillCircle(engine::Point center, double radius, const Transform& transform,
                                 const Paint& paint) {
  // A circle is kept as its enclosing square: centre (10, 10) and radius 4 give {6, 6, 8, 8}.
  record("circle", {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, transform,
         paint);
}

Drawn& RecordingCanvas::record(std::string name, const Rect& local, const Transform& transform,
                               const Paint& paint) {
  Drawn item{std::move(name), transform.bounds(local), paint, transform};
  // The innermost clip is kept as it was pushed, not cut by the outer ones.
  if (!_clips.empty()) item.clip = _clips.back();
  // The innermost masked section decides; outside of one, both flags stay false.
  item.isMask = !_isAtMask.empty() && _isAtMask.back();
  item.isMasked = !_isAtMask.empty() && !_isAtMask.back();
  return drawn.emplace_back(std::move(item));
}

}  // namespace support
