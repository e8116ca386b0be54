/*
 * Reads a particle file's XML into a mold. `parse` checks the texture's name, the particle count
 * and the lifespan, then `readLook` and `readMotion` copy the remaining settings. The texture is
 * asked for last, so a malformed file throws before anything is fetched. Lookups go through
 * `Settings`, which ignores the case of element names and refuses numbers out of range.
 */
#include "engine/display/ParticleMold.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <pugixml.hpp>

#include "engine/core/Problem.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr double largestNumber = 1e6;
constexpr double radialEmitterType = 1;
constexpr double blendFactorOne = 1;  // Files give blend factors by their OpenGL numbers.

/// The settings of a file, one element each. Particle editors disagree about the capitals in their
/// names, and a setting that is missing is 0.
class Settings {
 public:
  explicit Settings(pugi::xml_node root) : _root(root) {}

  pugi::xml_node element(std::string_view name) const {
    // The parameter is unsigned because `std::tolower` is undefined for negative values, which a
    // plain `char` beyond ASCII may have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return _root.find_child([&](pugi::xml_node child) {
      return std::ranges::equal(std::string_view(child.name()), name, {}, lower, lower);
    });
  }

  double number(const char* name, const char* attribute = "value", double absent = 0) const {
    // A missing element gives an empty node, whose attributes are empty as well, so a missing
    // element and a missing attribute both end as `absent`.
    const auto text = element(name).attribute(attribute);
    if (!text) return absent;
    const auto value = exactNumber(text.value());
    // Written as a negated comparison so that NaN is refused too. The limit holds for both signs:
    // -1000000 passes, 1000001 throws.
    if (!value || !(std::abs(*value) <= largestNumber)) {
      throw DataError(inQuotes(name) + " cannot be " + inQuotes(text.value()));
    }
    return *value;
  }

  Point point(const char* name) const { return {number(name, "x"), number(name, "y")}; }

  ParticleMold::Spread spread(const char* mean, const char* variance) const {
    return {number(mean), number(variance)};
  }

  /// A colour that is missing is white.
  ParticleMold::ColorSpread color(const char* mean, const char* variance) const {
    // Here the channel is the attribute and the setting is the element. A colour that lacks only
    // "green" gets a green of 1, while a missing variance stays 0.
    const auto channel = [&](const char* name) {
      return ParticleMold::Spread{number(mean, name, 1), number(variance, name)};
    };
    return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
  }

 private:
  pugi::xml_node _root;
};

void readLook(const Settings& file, ParticleMold& mold) {
  // Only the destination factor decides: 1 adds, and any other number, or none, blends normally.
  mold.blend = file.number("blendFuncDestination") == blendFactorOne ? Blend::Add : Blend::Normal;
  mold.startSize = file.spread("startParticleSize", "startParticleSizeVariance");
  mold.finishSize = file.spread("finishParticleSize", "finishParticleSizeVariance");
  mold.startRotation = file.spread("rotationStart", "rotationStartVariance");
  mold.finishRotation = file.spread("rotationEnd", "rotationEndVariance");
  mold.startColor = file.color("startColor", "startColorVariance");
  mold.finishColor = file.color("finishColor", "finishColorVariance");
}

void readMotion(const Settings& file, ParticleMold& mold) {
  // Settings for both kinds of motion are read whichever one applies; a missing type is 0, hence
  // not radial.
  mold.isRadial = file.number("emitterType") == radialEmitterType;
  mold.angle = file.spread("angle", "angleVariance");
  mold.birthVariance = file.point("sourcePositionVariance");
  mold.gravity = file.point("gravity");
  mold.speed = file.spread("speed", "speedVariance");
  mold.radialAcceleration = file.spread("radialAcceleration", "radialAccelVariance");
  mold.tangentialAcceleration = file.spread("tangentialAcceleration", "tangentialAccelVariance");
  // The larger radius is the start, so radial particles normally travel inwards, from "maxRadius"
  // to "minRadius".
  mold.startRadius = file.spread("maxRadius", "maxRadiusVariance");
  mold.finishRadius = file.spread("minRadius", "minRadiusVariance");
  mold.degreesPerSecond = file.spread("rotatePerSecond", "rotatePerSecondVariance");
}

}  // namespace

std::shared_ptr<const ParticleMold> ParticleMold::parse(std::string_view pexXml,
                                                        const Textures& textures) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(pexXml.data(), pexXml.size());
  if (!parsed) throw DataError(parsed.description());
  // If the root element is missing, each lookup comes back empty and the check of the texture's
  // name throws.
  const Settings file(document.child("particleEmitterConfig"));

  const std::string textureName = file.element("texture").attribute("name").value();
  if (textureName.empty()) throw DataError("no texture is named");
  const double count = file.number("maxParticles");
  // A missing count is 0 and is refused here. The range also makes the cast below fit, which drops
  // any fraction: 12.7 becomes 12.
  if (count < 1 || count > mostParticles) {
    throw DataError("\"maxParticles\" must be from 1 to " + std::to_string(mostParticles));
  }

  auto mold = std::make_shared<ParticleMold>();
  mold->maxParticles = static_cast<std::size_t>(count);
  mold->duration = file.number("duration");
  mold->lifespan = file.spread("particleLifespan", "particleLifespanVariance");
  // This also catches a file without the setting, which reads as 0.
  if (mold->lifespan.mean <= 0) throw DataError("\"particleLifespan\" must be above 0");
  readLook(file, *mold);
  readMotion(file, *mold);
  mold->texture = textures(textureName);
  return mold;
}

}  // namespace engine
