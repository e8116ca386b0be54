// A fountain of particles at the sprite's origin, which move with the sprite. It runs until its
// mold's duration is over or it is disposed, and never takes the pointer.
//
// It has its own source of chance, so that decoration does not change what the rules draw.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "engine/display/ParticleMold.h"
#include "engine/display/Sprite.h"

namespace engine {

class EmitterSprite : public Sprite {
 public:
  /// Without a mold it shows nothing.
  explicit EmitterSprite(std::shared_ptr<const ParticleMold> mold);

  std::size_t particleCount() const { return _particles.size(); }

 protected:
  void onUpdate(double dt) override;
  void drawContent(const DrawContext& context) const override;

 private:
  /// A quantity at a particle's birth and at its death.
  struct Course {
    double start = 0;
    double finish = 0;

    double at(double share) const { return start + (finish - start) * share; }
  };

  struct Particle {
    double age = 0;
    double lifespan = 0;
    Point position;
    Point velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double angle = 0;
    double degreesPerSecond = 0;
    Course radius, size, rotation;
    std::array<Course, 4> color;
  };

  double pick(ParticleMold::Spread spread);
  Particle makeParticle();
  void move(Particle& particle, double dt) const;

  std::shared_ptr<const ParticleMold> _mold;
  std::vector<Particle> _particles;
  std::minstd_rand _chance;
  double _age = 0;
  double _birthsDue = 0;
};

}  // namespace engine
