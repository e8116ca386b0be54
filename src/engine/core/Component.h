// One piece of an entity's behaviour. Its entity owns it and runs its hooks: `onAdded`, then
// `onStart` just before the first `onUpdate`, and, when it or its entity is disposed, `onStop` (if
// it had started) and `onRemoved`.
//
// A callback belongs to a component and ends with it. A lambda may capture `this` only on its way
// into `listen`, `after`, `handle` or `guarded`, which keep the component alive while it runs and
// never run it once the component is disposed. None of them works in a constructor.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Promise.h"
#include "engine/core/Signal.h"

namespace engine {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

/// What a message carries: nothing, the entity that it is about, or a text.
using MessageArgument = std::variant<std::monostate, EntityPtr, std::string>;

class Component : public Disposable, public std::enable_shared_from_this<Component> {
 public:
  ~Component() override;

  /// Never null: off any entity this is a disposed one, which holds nothing and does nothing.
  EntityPtr entity() const;
  bool isAttached() const { return _entity != nullptr; }
  bool hasStarted() const { return _started; }

  /// Starts it now rather than before its first update, unless it has started.
  void start();

  /// Takes it off its entity for good, and ends everything that it owns.
  void dispose() final;
  bool isDisposed() const final { return _disposed; }

  /// Disposes `thing` with this component.
  void own(std::shared_ptr<Disposable> thing);

  /// Wraps a callback so that it runs only while this component lasts. Afterwards it does nothing
  /// and, if it gives a result, gives a default one (for a promise, one that stays pending).
  template <typename Callback>
  auto guarded(Callback callback) {
    return [weak = weak_from_this(), callback = std::move(callback)](const auto&... args) mutable {
      using Result = decltype(call(callback, args...));
      const auto self = weak.lock();
      return self && !self->isDisposed() ? call(callback, args...) : Result();
    };
  }

  /// The listener takes all of the signal's arguments, or none.
  template <typename... Args, typename Listener>
  Connection listen(Signal<Args...>& signal, Listener listener) {
    auto connection = signal.connect(guarded(std::move(listener)));
    own(connection);
    return connection;
  }

  /// `promise.then(next)`, unless this component is disposed first.
  template <typename AnyPromise, typename Next>
  Promise after(const AnyPromise& promise, Next next) {
    return promise.then(guarded(std::move(next)));
  }

  /// Runs `handler` whenever a message of that name reaches this component.
  void handle(std::string name, std::function<void(const MessageArgument&)> handler);

 protected:
  /// An entity holds one component of each slot. Every class has a slot of its own, unless a base
  /// class claims one for its whole family, as sprites and scene objects do.
  virtual std::type_index slot() const { return typeid(*this); }

  virtual void onAdded() {}
  /// A `DataError` thrown here ends the start and is reported; the game goes on.
  virtual void onStart() {}
  /// `dt` is the frame's length in seconds.
  virtual void onUpdate(double /*dt*/) {}
  virtual void onStop() {}
  /// The place to let go of whatever could lead back here.
  virtual void onRemoved() {}
  /// Gives whether the message was handled.
  virtual bool onMessage(std::string_view name, const MessageArgument& argument);

  /// A strong reference to a component, with its own type: `shared(this)`.
  template <typename Self>
  static std::shared_ptr<Self> shared(Self* self) {
    return {self->shared_from_this(), self};
  }

 private:
  friend class Entity;

  struct Handler {
    std::string name;
    std::function<void(const MessageArgument&)> run;
  };

  template <typename Callback, typename... Args>
  static auto call(Callback& callback, const Args&... args) {
    if constexpr (std::is_invocable_v<Callback&, const Args&...>) {
      return callback(args...);
    } else {
      return callback();
    }
  }

  Entity* _entity = nullptr;  // The entity clears this before it goes.
  std::vector<std::shared_ptr<Disposable>> _owned;
  std::vector<Handler> _handlers;
  bool _started = false;
  bool _disposed = false;
};

}  // namespace engine
