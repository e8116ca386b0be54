// Pictures, fonts and sounds that have a name and a size, and nothing to see or hear.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/host/AudioDevice.h"
#include "engine/host/Canvas.h"

namespace support {

struct FakeTexture final : engine::Texture {
  FakeTexture(std::string textureName, engine::Size textureSize)
      : name(std::move(textureName)), extent(textureSize) {}
  engine::Size size() const override { return extent; }

  std::string name;
  engine::Size extent;
};

/// Every byte is half an em wide and a line is one em high. A rendered line is named by its text.
struct FakeFont final : engine::Font {
  engine::Size measure(std::string_view line, double size) const override {
    return {static_cast<double>(line.size()) * size / 2, size};
  }

  engine::TexturePtr render(std::string_view line, const engine::TextStyle& style,
                            double /*density*/) const override {
    if (line.empty()) return nullptr;
    const auto [width, height] = measure(line, style.size);
    const double margins = 2 * style.outline;
    return std::make_shared<FakeTexture>(std::string(line),
                                         engine::Size{width + margins, height + margins});
  }
};

struct FakeSound final : engine::SoundData {
  FakeSound(std::string soundName, double soundSeconds)
      : name(std::move(soundName)), length(soundSeconds) {}
  double seconds() const override { return length; }

  std::string name;
  double length;
};

}  // namespace support
