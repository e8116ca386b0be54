/*
 * Places an emitter on the input and ties its life to a named timer. The timer's promise completes
 * the action and disposes of the emitter's entity, and a lease owned by the emitter takes the
 * timer's name out of the `TimerCreator` registry.
 */
#include "tumblewick/actions/global/EmitParticlesAt.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/EmitterSprite.h"
#include "engine/scene/SceneObject.h"
#include "ez/Nearest.h"
#include "tumblewick/Helpers.h"
#include "tumblewick/Range.h"
#include "tumblewick/TimerCreator.h"

namespace tumblewick {

namespace {

// A scene object's declared size goes before the sprite's natural size. An entity with neither
// gets a default `Size`.
engine::Size sizeOf(const engine::Entity& entity) {
  if (const auto object = entity.get<engine::SceneObject>()) {
    return {object->info->width, object->info->height};
  }
  const auto sprite = entity.get<engine::Sprite>();
  return sprite ? sprite->naturalSize() : engine::Size();
}

/// Random, so that one burst's timer does not replace another's.
std::string drawTimerName() {
  const Range digits(0, 999);
  std::string name = "particlesEmitter";
  name += std::to_string(digits.getRandomVal());
  name += std::to_string(digits.getRandomVal());
  return name;
}

/// Gives a burst's timer name back. Nothing would ever replace it, and the registry would grow with
/// every star that is thrown.
class NameLease final : public engine::Disposable {
 public:
  explicit NameLease(const TimerPtr& timer) : _timer(timer) {}

  void dispose() override {
    if (const auto timer = _timer.lock()) TimerCreator::forget(timer);
  }

 private:
  // Weak, so that the lease does not keep the timer alive. The registry shares ownership of its
  // timers, so if this one is gone, its entry is gone too.
  std::weak_ptr<Timer> _timer;
};

}  // namespace

void EmitParticlesAt::describe(engine::Class<EmitParticlesAt>& type) {
  type.path("tumblewick.actions.global.EmitParticlesAt",
            "Shows particles in the middle of the input, and waits until they are over.")
      .extends<engine::Action>();
  type.property("particlesName", &EmitParticlesAt::particlesName,
                "The particle file, without \".pex\".", engine::Names::Particles);
  type.property("dureeInSec", &EmitParticlesAt::dureeInSec, "How long, rounded to whole seconds.");
}

engine::Completion EmitParticlesAt::onRunAsync(const engine::EntityPtr& input) {
  const auto assets = ez::nearest<engine::AssetManager>(scriptEntity());
  const auto mold = assets ? assets->particles(particlesName) : nullptr;
  if (!mold) return {};

  const auto emitter = input->emplaceChild<engine::EmitterSprite>(mold);
  // The position is relative to the input, as the emitter is its child: an input of 200 by 100
  // gives (100, 50).
  emitter->setPosition(engine::Rect::of(sizeOf(*input)).center());

  engine::Promise over;
  // A duration of 2.4 makes a timer of 2 seconds. `replaceExisting` keeps its default of true, so
  // the result is not null even if the name is taken.
  const auto timer = TimerCreator::createTimer(input, drawTimerName(), Helpers::round(dureeInSec));
  emitter->own(std::make_shared<NameLease>(timer));
  timer->promise.then([over, emitter] {
    over.succeed();
    emitter->entity()->dispose();
  });
  return over;
}

}  // namespace tumblewick
