/*
 * Copies of a promise share one `State`, which leaves `Pending` at most once, in `settle`.
 * Continuations attached before that wait in the state and run inside `settle`; later ones go
 * through `FrameLoop::defer`. `all`, `chain` and `handOnTo` are built on `onSettled` and so keep
 * the same timing.
 */
#include "engine/core/Promise.h"

#include <numeric>
#include <utility>

#include "engine/core/FrameLoop.h"

namespace engine {

struct Promise::State {
  Outcome outcome = Outcome::Pending;
  std::string error;
  double progress = 0;
  std::vector<std::function<void(const Promise&)>> continuations;
  std::vector<std::function<void(double)>> progressListeners;
};

Promise::Promise() : _state(std::make_shared<State>()) {}

Promise Promise::succeeded() {
  Promise promise;
  promise.succeed();
  return promise;
}

Promise Promise::failed(std::string error) {
  Promise promise;
  promise.fail(std::move(error));
  return promise;
}

Promise Promise::all(const std::vector<Promise>& promises) {
  if (promises.empty()) return succeeded();

  struct Tally {
    Promise combined;
    std::vector<double> fractions;
    std::size_t left = 0;

    void report(std::size_t index, double fraction) {
      fractions[index] = fraction;
      // The mean over all entries: 1, 0.5 and 0 report 0.5.
      combined.reportProgress(std::reduce(fractions.begin(), fractions.end()) /
                              static_cast<double>(fractions.size()));
    }
  };

  const auto tally = std::make_shared<Tally>();
  for (const Promise& promise : promises) {
    // Counts the promise and numbers it in one step. One that has already settled answers only in
    // a later frame, so `left` cannot reach 0 during this loop.
    const std::size_t index = tally->left++;
    tally->fractions.push_back(promise.progress());
    promise.onProgress([tally, index](double fraction) { tally->report(index, fraction); });
    promise.onSettled([tally, index](const Promise& settled) {
      // A failure leaves `left` as it is, so the count never reaches 0 afterwards.
      if (settled.hasFailed()) return tally->combined.fail(settled.error());
      // Reported before succeeding, because a settled promise ignores progress.
      tally->report(index, 1);
      if (--tally->left == 0) tally->combined.succeed();
    });
  }
  return tally->combined;
}

void Promise::succeed() const {
  settle(Outcome::Succeeded, {});
}
void Promise::fail(std::string error) const {
  settle(Outcome::Failed, std::move(error));
}

void Promise::settle(Outcome outcome, std::string error) const {
  if (!isPending()) return;
  const Promise self = *this;  // A continuation may destroy the handle that we were called on.
  State& state = *self._state;
  state.outcome = outcome;
  state.error = std::move(error);
  state.progressListeners.clear();
  // The outcome is already set, so a continuation attached from in here waits for the next frame.
  // Taking the list out of the state also releases what the continuations captured once they have
  // run.
  for (const auto& continuation : std::exchange(state.continuations, {})) continuation(self);
}

void Promise::reportProgress(double fraction) const {
  if (!isPending()) return;
  _state->progress = fraction;
  // Goes over a copy, since a listener may add another or settle the promise, which clears the
  // list.
  for (const auto& listener : std::vector(_state->progressListeners)) listener(fraction);
}

bool Promise::isPending() const {
  return _state->outcome == Outcome::Pending;
}
bool Promise::hasSucceeded() const {
  return _state->outcome == Outcome::Succeeded;
}
bool Promise::hasFailed() const {
  return _state->outcome == Outcome::Failed;
}
const std::string& Promise::error() const {
  return _state->error;
}
double Promise::progress() const {
  // A failed promise keeps the last progress it reported.
  return hasSucceeded() ? 1 : _state->progress;
}

const Promise& Promise::onSettled(std::function<void(const Promise&)> listener) const {
  if (isPending()) {
    _state->continuations.push_back(std::move(listener));
  } else {
    // The captured handle keeps the state alive until the call. With no loop running, `defer`
    // drops it.
    FrameLoop::defer([listener = std::move(listener), self = *this] { listener(self); });
  }
  return *this;
}

const Promise& Promise::onFailure(std::function<void(const std::string&)> listener) const {
  return onSettled([listener = std::move(listener)](const Promise& settled) {
    if (settled.hasFailed()) listener(settled.error());
  });
}

const Promise& Promise::onProgress(std::function<void(double)> listener) const {
  // On a settled promise the listener is dropped without being called.
  if (isPending()) _state->progressListeners.push_back(std::move(listener));
  return *this;
}

void Promise::handOnTo(const Promise& other) const {
  onSettled(
      [other](const Promise& settled) { other.settle(settled._state->outcome, settled.error()); });
}

Promise Promise::chain(std::function<std::optional<Promise>()> next) const {
  Promise result;
  onSettled([result, next = std::move(next)](const Promise& settled) {
    if (settled.hasFailed()) {
      result.fail(settled.error());
    } else if (const auto following = next()) {
      // `result` stays pending until `following` settles. If that has settled already, `result`
      // follows at the start of the next frame.
      following->handOnTo(result);
    } else {
      result.succeed();
    }
  });
  return result;
}

}  // namespace engine
