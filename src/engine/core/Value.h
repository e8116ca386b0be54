// A value that tells its listeners when it really changes.
#pragma once

#include <utility>

#include "engine/core/Signal.h"

namespace engine {

template <typename T>
class Value {
 public:
  explicit Value(T initial = {}) : _value(std::move(initial)) {}

  /// Emitted with the new value and the old one.
  Signal<T, T> changed;

  const T& get() const { return _value; }

  void set(T value) {
    if (value == _value) return;
    const T old = std::exchange(_value, value);
    changed.emit(value, old);
  }

  /// Reports the present value at once, then every change.
  Connection watch(typename Signal<T, T>::Listener listener) {
    const T present = _value;
    auto connection = changed.connect(listener);
    listener(present, present);
    return connection;
  }

 private:
  T _value;
};

}  // namespace engine
