/*
 * Lets scene scripts act on the race's vehicle without a reference to it: activeCar finds it
 * through the manager's static instance, and each action asks again when it runs. GetActiveCar
 * passes the vehicle on to its sub-actions, while GetActiveWheeloInfos copies its look and
 * placement onto the input.
 */
#include "tumblewick/ziruraDada/actions/CarActions.h"

#include "tumblewick/actions/DescribeCondition.h"
#include "tumblewick/ziruraDada/Car.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {
namespace {

// Null before the first race, and also while a manager exists that has not made its vehicle yet.
// The returned pointer keeps the vehicle alive while an action uses it.
std::shared_ptr<Car> activeCar() {
  return ZiruraDadaManager::instance ? ZiruraDadaManager::instance->get_car() : nullptr;
}

}  // namespace

void EnableDisableCar::describe(engine::Class<EnableDisableCar>& type) {
  type.path("tumblewick.ziruraDada.actions.EnableDisableCar",
            "Lets arrows and obstacles count for the vehicle, or not.")
      .extends<engine::Action>();
  type.property("doEnable", &EnableDisableCar::doEnable, "False disables the vehicle.");
}

void EnableDisableCar::onRun(const engine::EntityPtr& /*input*/) {
  if (const auto car = activeCar()) car->set_isEnabled(doEnable);
}

void GetActiveCar::describe(engine::Class<GetActiveCar>& type) {
  type.path("tumblewick.ziruraDada.actions.GetActiveCar", "Runs its sub-actions on the vehicle.")
      .extends<engine::ActionGroup>();
}

engine::Completion GetActiveCar::onRunAsync(const engine::EntityPtr& /*input*/) {
  const auto car = activeCar();
  if (!car) return {};
  // The sub-actions get the vehicle's entity as their input, in place of the one given here.
  return runSubActions(car->entity());
}

void GetActiveWheeloInfos::describe(engine::Class<GetActiveWheeloInfos>& type) {
  type.path("tumblewick.ziruraDada.actions.GetActiveWheeloInfos",
            "Makes its input a frozen copy of the vehicle, in the vehicle's place.")
      .extends<engine::Action>();
}

void GetActiveWheeloInfos::onRun(const engine::EntityPtr& input) {
  const auto car = activeCar();
  const auto copy = input->get<engine::ObjectSprite>();
  if (!car || !copy || !input->get<ez::Actor>()) return;

  // The state is set before the clip is looked up, so that the pause falls on the clip of the new
  // state.
  if (const auto look = car->get_objectSprite()) copy->loop(look->state.get());
  if (const auto clip = engine::MovieSprite::firstIn(input)) clip->paused = true;

  const engine::Sprite& original = *car->get_sprite();
  copy->setPosition(original.position());
  copy->setAnchor({original.anchorX.get(), original.anchorY.get()});
  copy->rotation.set(original.rotation.get());
  // Only scaleX is read, and it sets the copy's whole scale.
  copy->setScale(original.scaleX.get());
}

void IfActiveWheeloIs::describe(engine::Class<IfActiveWheeloIs>& type) {
  describeCondition(type, "tumblewick.ziruraDada.actions.IfActiveWheeloIs",
                    "if the race's vehicle is that one.");
  type.property("wheelo", &IfActiveWheeloIs::wheelo, "The vehicle.");
}

std::optional<bool> IfActiveWheeloIs::test(const engine::EntityPtr& /*input*/) {
  const auto car = activeCar();
  // No answer at all, which differs from false: a condition that asks for the opposite must not
  // run either.
  if (!car) return std::nullopt;
  return car->wheelo == wheelo;
}

}  // namespace tumblewick::ziruraDada
