// Work that succeeds or fails once. A `Promise` is a handle: its copies share one outcome.
//
// The pacing of every scene script comes from two rules. A continuation attached to a pending
// promise runs at the moment the promise settles; one attached to a settled promise runs at the
// start of the next frame.
//
// A component attaches through `Component::after`, so that the continuation ends with it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Promise {
 public:
  /// A pending promise.
  Promise();

  static Promise succeeded();
  static Promise failed(std::string error);

  /// Succeeds when all have, and fails as soon as one does. Its progress is the mean of theirs, a
  /// finished one counting 1. With an empty list it has succeeded already.
  static Promise all(const std::vector<Promise>& promises);

  /// Only the first outcome counts.
  void succeed() const;
  void fail(std::string error) const;
  /// From 0 to 1; ignored once settled.
  void reportProgress(double fraction) const;

  bool isPending() const;
  bool hasSucceeded() const;
  bool hasFailed() const;
  const std::string& error() const;
  double progress() const;

  /// Runs `next` on success. It may give nothing, a promise or an optional promise; the result
  /// settles as that does, or fails with this one.
  template <typename Next>
  Promise then(Next next) const {
    if constexpr (std::is_void_v<std::invoke_result_t<Next&>>) {
      return chain([next = std::move(next)]() mutable {
        next();
        return std::optional<Promise>();
      });
    } else {
      return chain(std::move(next));
    }
  }

  /// These three give this same promise back.
  const Promise& onFailure(std::function<void(const std::string& error)> listener) const;
  const Promise& onSettled(std::function<void(const Promise& settled)> listener) const;
  const Promise& onProgress(std::function<void(double fraction)> listener) const;

  /// Makes `other` settle as this one does.
  void handOnTo(const Promise& other) const;

  friend bool operator==(const Promise&, const Promise&) = default;

 private:
  struct State;
  enum class Outcome { Pending, Succeeded, Failed };

  Promise chain(std::function<std::optional<Promise>()> next) const;
  void settle(Outcome outcome, std::string error) const;

  std::shared_ptr<State> _state;
};

/// A promise that brings a value when it succeeds.
template <typename T>
class PromiseOf : public Promise {
 public:
  void succeed(T result) const {
    if (!isPending()) return;
    *_result = std::move(result);
    Promise::succeed();
  }

  /// Only once it has succeeded.
  const T& result() const { return _result->value(); }

  /// As `Promise::then`, with the value as the argument of `next`.
  template <typename Next>
  Promise then(Next next) const {
    return Promise::then(
        [next = std::move(next), result = _result]() mutable { return next(result->value()); });
  }

 private:
  std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

}  // namespace engine
