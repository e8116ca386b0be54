// Something that can be ended. Disposing is not freeing: it takes effect at once, and the object
// stays valid, and inert, while anything holds it. Disposing twice does no harm.
#pragma once

namespace engine {

class Disposable {
 public:
  Disposable() = default;
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  virtual ~Disposable() = default;

  virtual void dispose() = 0;

  /// True once disposing would change nothing, so that an owner can let go of it early.
  virtual bool isDisposed() const { return false; }
};

}  // namespace engine
