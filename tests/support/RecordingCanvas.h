// A canvas that writes down what is drawn on it, from back to front.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Canvas.h"

namespace support {

struct Drawn {
  /// A fake texture's name, or "rect" or "circle".
  std::string name;
  /// The upright box around it, in the stage's pixels, before any clip.
  engine::Rect box;
  engine::Paint paint;
  engine::Transform transform;
  engine::Rect source;  ///< Of a texture.
  std::optional<engine::Rect> clip;
  bool isMasked = false;
  bool isMask = false;
};

class RecordingCanvas final : public engine::Canvas {
 public:
  std::vector<Drawn> drawn;

  std::vector<std::string> names() const;
  /// The first of that name. Throws if there is none.
  Drawn find(const std::string& name) const;

  void drawTexture(const engine::Texture& texture, const engine::Rect& source,
                   const engine::Rect& target, const engine::Transform& transform,
                   const engine::Paint& paint) override;
  void fillRect(const engine::Rect& rect, const engine::Transform& transform,
                const engine::Paint& paint) override;
  void fillCircle(engine::Point center, double radius, const engine::Transform& transform,
                  const engine::Paint& paint) override;
  void pushClip(const engine::Rect& pixels) override { _clips.push_back(pixels); }
  void popClip() override { _clips.pop_back(); }
  void beginMasked() override { _isAtMask.push_back(false); }
  void beginMask() override { _isAtMask.back() = true; }
  void endMasked() override { _isAtMask.pop_back(); }

 private:
  Drawn& record(std::string name, const engine::Rect& local, const engine::Transform& transform,
                const engine::Paint& paint);

  std::vector<engine::Rect> _clips;
  std::vector<bool> _isAtMask;
};

}  // namespace support
