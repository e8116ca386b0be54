// How a fault in the game's data comes to light. The game goes on as well as it can, and one line
// says what was wrong, so that a fault is never just a black window.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

/// Data that cannot be used; the text names the file or the thing. Thrown from a component's
/// start or from a scene action, it ends that start or fails that action, and is reported.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes one line to stderr, or hands it to the `ProblemCatcher` that is in place.
void reportProblem(const std::string& text);

/// Takes the reported problems, in place of stderr, for as long as it lives.
class ProblemCatcher {
 public:
  explicit ProblemCatcher(std::function<void(const std::string&)> handler);
  ~ProblemCatcher();
  ProblemCatcher(const ProblemCatcher&) = delete;
  ProblemCatcher& operator=(const ProblemCatcher&) = delete;

 private:
  std::function<void(const std::string&)> _previous;
};

}  // namespace engine
