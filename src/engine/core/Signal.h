// A signal calls its listeners at once, in the order in which they connected. Whatever happens to
// it during an emission (a listener connects or disconnects, or emits it again) takes effect when
// that emission ends. A listener may even destroy the signal.
//
// A component connects through `Component::listen`, so that the connection ends with it.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Disposable.h"

namespace engine {

/// Disposing it disconnects its listener. Merely dropping it does not.
using Connection = std::shared_ptr<Disposable>;

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(const Args&...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection connect(Listener listener) { return add(std::move(listener), false); }

  /// The listener hears one emission only.
  Connection connectOnce(Listener listener) { return add(std::move(listener), true); }

  void emit(const Args&... args) {
    if (!_state) return;
    const auto state = _state;
    const Serial serial = ++state->issued;
    if (state->emitting) {
      state->waiting.emplace_back(args...);
      return;
    }

    const Emitting emitting(*state);
    state->deliver(serial, args...);
    for (std::size_t i = 0; i < state->waiting.size(); ++i) {
      const auto next = std::move(state->waiting[i]);
      std::apply([&](const Args&... queued) { state->deliver(serial + 1 + i, queued...); }, next);
    }
  }

 private:
  // Emissions are numbered as they are asked for, and each listener hears a range of numbers.
  using Serial = std::uint64_t;
  static constexpr Serial never = std::numeric_limits<Serial>::max();

  struct State;

  struct Slot final : Disposable {
    std::weak_ptr<State> signal;
    Listener listener;
    Serial first = 0;
    Serial last = never;
    bool once = false;

    void dispose() override {
      const auto state = signal.lock();
      if (!state) listener = nullptr;
      if (isDisposed()) return;
      last = state->issued;
      state->hasEnded = true;
      if (!state->emitting) state->sweep();
    }
    bool isDisposed() const override { return last != never || signal.expired(); }
  };

  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    std::vector<std::tuple<Args...>> waiting;
    Serial issued = 0;
    bool emitting = false;
    bool hasEnded = false;

    void deliver(Serial serial, const Args&... args) {
      // By index: a listener that connects another makes the list grow.
      for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = *slots[i];
        if (serial < slot.first || serial > slot.last) continue;
        if (slot.once) {
          slot.last = serial;
          hasEnded = true;
        }
        slot.listener(args...);
      }
    }

    void sweep() {
      hasEnded = false;
      // What the listeners hold is released last, when the list is whole again.
      std::vector<Listener> ended;
      std::erase_if(slots, [&](const auto& slot) {
        if (slot->last != never) ended.push_back(std::move(slot->listener));
        return slot->last != never;
      });
    }
  };

  /// Marks the time of an emission, also one that a listener ends by throwing.
  struct Emitting {
    State& state;

    explicit Emitting(State& emitted) : state(emitted) { state.emitting = true; }
    ~Emitting() {
      state.waiting.clear();
      state.emitting = false;
      if (state.hasEnded) state.sweep();
    }
  };

  Connection add(Listener listener, bool once) {
    if (!_state) _state = std::make_shared<State>();
    auto slot = std::make_shared<Slot>();
    slot->signal = _state;
    slot->listener = std::move(listener);
    slot->first = _state->issued + 1;
    slot->once = once;
    _state->slots.push_back(slot);
    return slot;
  }

  std::shared_ptr<State> _state;  // Made by the first connection: most signals never get one.
};

}  // namespace engine
