// What the conditions of the shell and of the games all say of themselves in their `describe`.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/Action.h"

namespace tumblewick {

/// Declares the path, and the property that holds the expected answer. `when` completes the
/// sentence "Runs its sub-actions".
template <typename T>
void describeCondition(engine::Class<T>& type, std::string path, const std::string& when,
                       std::string expected = "isTrue") {
  type.path(std::move(path), "Runs its sub-actions " + when)
      .template extends<engine::ActionGroup>();
  type.property(std::move(expected), &engine::Condition::isTrue, "False turns the test round.");
}

}  // namespace tumblewick
