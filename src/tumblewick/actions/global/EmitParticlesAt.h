// A burst of particles in the middle of the input, for as long as a named timer runs. Particles
// that no loaded pack holds show nothing, and the action completes at once.
#pragma once

#include <string>

#include "engine/scene/Action.h"

namespace tumblewick {

class EmitParticlesAt : public engine::Action {
 public:
  static void describe(engine::Class<EmitParticlesAt>& type);

  std::string particlesName;
  double dureeInSec = 0.5;  ///< French "durée": duration.

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
