/*
 * Sends each problem to the handler in `catcher`, or to stderr when that is empty.
 */
#include "engine/core/Problem.h"

#include <iostream>
#include <utility>

namespace engine {
namespace {

std::function<void(const std::string&)> catcher;

}  // namespace

void reportProblem(const std::string& text) {
  if (catcher) {
    catcher(text);
  } else {
    std::cerr << text << '\n';
  }
}

ProblemCatcher::ProblemCatcher(std::function<void(const std::string&)> handler)
    : _previous(std::exchange(catcher, std::move(handler))) {}

ProblemCatcher::~ProblemCatcher() {
  // Restores the handler it displaced, so nested catchers must end in reverse order.
  catcher = std::move(_previous);
}

}  // namespace engine
