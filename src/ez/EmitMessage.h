// Sends a message with a text. A script starts a group only for a message that brings an entity, so
// this one reaches only components that handle its name themselves; `RunAction` runs a group.
#pragma once

#include <string>

#include "engine/scene/Action.h"

namespace ez {

enum class MessageLocation { Local, Global, Parents, Children };
constexpr auto namesOf(MessageLocation) {
  return engine::names("Local", "Global", "Parents", "Children");
}

class EmitMessage : public engine::Action {
 public:
  static void describe(engine::Class<EmitMessage>& type);

  MessageLocation location = MessageLocation::Local;
  std::string message;
  std::string data;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace ez
