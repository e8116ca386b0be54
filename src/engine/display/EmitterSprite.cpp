/*
 * Each update adds the births that are due, moves the particles and then erases those whose age
 * has reached their lifespan. A particle gets its random values once, at birth; its size, rotation
 * and colour then follow from the share of its life that has passed, and are worked out only when
 * it is drawn. Positions are relative to the sprite, whose transform is applied in drawing.
 */
#include "engine/display/EmitterSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Countdown.h"

namespace engine {
namespace {

Point direction(double degrees) {
  return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

Color toColor(double red, double green, double blue) {
  const auto byte = [](double share) {
    // A spread can push a channel outside 0 to 1, hence the clamp. Red 1, green 0.5 and blue 0
    // give 0xff8000.
    return static_cast<Color>(std::lround(std::clamp(share, 0.0, 1.0) * 0xff));
  };
  return byte(red) << 16 | byte(green) << 8 | byte(blue);
}

}  // namespace

EmitterSprite::EmitterSprite(std::shared_ptr<const ParticleMold> mold) : _mold(std::move(mold)) {
  pointerEnabled = false;
  if (_mold) _particles.reserve(_mold->maxParticles);
}

double EmitterSprite::pick(ParticleMold::Spread spread) {
  const double share = static_cast<double>(_chance()) / std::minstd_rand::max();
  // The result lies within the variance on either side of the mean: with mean 10 and variance 2, a
  // share of 0.25 gives 9.
  return spread.mean + spread.variance * (2 * share - 1);
}

EmitterSprite::Particle EmitterSprite::makeParticle() {
  const ParticleMold& mold = *_mold;
  // One pick serves both as the direction of the velocity and as the starting angle of radial
  // motion.
  const double angle = pick(mold.angle);
  Particle particle{.lifespan = pick(mold.lifespan),
                    .position = {pick({0, mold.birthVariance.x}), pick({0, mold.birthVariance.y})},
                    .velocity = direction(angle) * pick(mold.speed),
                    .radialAcceleration = pick(mold.radialAcceleration),
                    .tangentialAcceleration = pick(mold.tangentialAcceleration),
                    .angle = angle,
                    .degreesPerSecond = pick(mold.degreesPerSecond),
                    .radius = {pick(mold.startRadius), pick(mold.finishRadius)},
                    .size = {pick(mold.startSize), pick(mold.finishSize)},
                    .rotation = {pick(mold.startRotation), pick(mold.finishRotation)}};
  for (std::size_t i = 0; i < particle.color.size(); ++i) {
    particle.color[i] = {pick(mold.startColor[i]), pick(mold.finishColor[i])};
  }
  return particle;
}

void EmitterSprite::move(Particle& particle, double dt) const {
  particle.age += dt;
  // Leaving here keeps an ended particle from the division by its lifespan below; the update then
  // erases it.
  if (hasReached(particle.age, particle.lifespan)) return;

  if (_mold->isRadial) {
    particle.angle += particle.degreesPerSecond * dt;
    const double radius = particle.radius.at(particle.age / particle.lifespan);
    particle.position = direction(particle.angle) * radius;
    return;
  }
  const double distance = particle.position.length();
  // At the origin there is no outward direction, so the radial and tangential accelerations drop
  // out there.
  const Point outwards = distance > 0 ? particle.position * (1 / distance) : Point();
  const Point sideways{-outwards.y, outwards.x};
  const Point acceleration = _mold->gravity + outwards * particle.radialAcceleration +
                             sideways * particle.tangentialAcceleration;
  particle.velocity = particle.velocity + acceleration * dt;
  particle.position = particle.position + particle.velocity * dt;
}

void EmitterSprite::onUpdate(double dt) {
  Sprite::onUpdate(dt);
  if (!_mold) return;

  if (_mold->duration <= 0 || !hasReached(_age, _mold->duration)) {
    // At this rate the births just make up for the deaths once the fountain is full.
    const auto most = static_cast<double>(_mold->maxParticles);
    // With room for 100 and a mean lifespan of 2, a frame of 0.05 adds 2.5: two are born and 0.5
    // is carried over. The cap keeps a long frame from piling up more births than the fountain
    // holds.
    _birthsDue = std::min(_birthsDue + dt * most / _mold->lifespan.mean, most);
    for (; _birthsDue >= 1; --_birthsDue) {
      // A birth that finds no room is dropped, not put off.
      if (_particles.size() < _mold->maxParticles) _particles.push_back(makeParticle());
    }
  }
  _age += dt;

  for (Particle& particle : _particles) move(particle, dt);
  std::erase_if(_particles,
                [](const auto& particle) { return hasReached(particle.age, particle.lifespan); });
}

void EmitterSprite::drawContent(const DrawContext& context) const {
  if (!_mold || !_mold->texture) return;
  const Rect source = Rect::of(_mold->texture->size());
  if (source.isEmpty()) return;

  for (const Particle& particle : _particles) {
    const double share = particle.age / particle.lifespan;
    // The size is the drawn width; the height keeps the texture's proportions.
    const double scale = particle.size.at(share) / source.width;
    const auto& [red, green, blue, opacity] = particle.color;

    DrawContext own = context;
    own.transform =
        context.transform * Transform::place(particle.position, {scale, scale},
                                             particle.rotation.at(share), source.center());
    if (scale <= 0 || !own.sees(source)) continue;
    Paint paint = context.paintIn(toColor(red.at(share), green.at(share), blue.at(share)));
    paint.alpha *= std::clamp(opacity.at(share), 0.0, 1.0);
    paint.blend = _mold->blend;
    context.canvas.drawTexture(*_mold->texture, source, source, own.transform, paint);
  }
}

}  // namespace engine
