// What a .pex particle file says: how an emitter's particles are born, move and fade. It never
// changes, and any number of emitters share it. Angles are degrees, clockwise from the x axis.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/Canvas.h"

namespace engine {

struct ParticleMold {
  /// Each particle draws its own value, up to `variance` either side of `mean`.
  struct Spread {
    double mean = 0;
    double variance = 0;
  };
  /// Red, green, blue and alpha, each from 0 to 1.
  using ColorSpread = std::array<Spread, 4>;
  /// Gives the texture that the file names, such as "star.png".
  using Textures = std::function<TexturePtr(const std::string& fileName)>;

  static constexpr std::size_t mostParticles = 5000;

  /// Throws a `DataError` for anything malformed.
  static std::shared_ptr<const ParticleMold> parse(std::string_view pexXml,
                                                   const Textures& textures);

  TexturePtr texture;
  Blend blend = Blend::Normal;
  std::size_t maxParticles = 0;
  double duration = 0;  ///< Seconds for which particles are born; 0 or less is for ever.

  Spread lifespan;
  Spread angle;
  Spread startSize, finishSize;
  Spread startRotation, finishRotation;
  ColorSpread startColor, finishColor;

  /// When false particles fly off under gravity; when true they circle the emitter.
  bool isRadial = false;

  Point birthVariance;
  Point gravity;
  Spread speed;
  Spread radialAcceleration, tangentialAcceleration;

  Spread startRadius, finishRadius;
  Spread degreesPerSecond;
};

}  // namespace engine
