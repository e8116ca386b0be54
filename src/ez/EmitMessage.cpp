/*
 * Sends one message, with or without a text, through the entity tree; `location` picks the entity
 * where it starts and the direction that it takes.
 */
#include "ez/EmitMessage.h"

namespace ez {

using namespace engine;

void EmitMessage::describe(Class<EmitMessage>& type) {
  type.path("ez.EmitMessage", "Sends a message to components. It never starts a group.")
      .extends<Action>();
  type.property("location", &EmitMessage::location,
                "To the input alone, to the whole scene, or to the input and all above or below.");
  type.property("message", &EmitMessage::message, "The message's name.");
  type.property("data", &EmitMessage::data, "The text that it carries.");
}

void EmitMessage::onRun(const EntityPtr& input) {
  // An empty text is sent as a default argument and not as an empty string, so a receiver cannot
  // tell data that was left out from data that is empty.
  const MessageArgument argument = data.empty() ? MessageArgument() : data;
  switch (location) {
    case MessageLocation::Local:
      input->send(message, argument);
      break;
    case MessageLocation::Global:
      // The input plays no part here: the message starts at the script's own entity and goes down
      // from there.
      scriptEntity()->sendDown(message, argument);
      break;
    case MessageLocation::Parents:
      input->sendUp(message, argument);
      break;
    case MessageLocation::Children:
      input->sendDown(message, argument);
      break;
  }
}

}  // namespace ez
