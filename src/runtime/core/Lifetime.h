#pragma once

#include <memory>
#include <utility>

namespace rt {

/// A member that lets callbacks and handles find out whether its owner still exists.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  std::weak_ptr<void> watch() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
  }

  /// Wraps a callback so that it does nothing once the owner has gone.
  template <class Callback>
  auto guard(Callback callback) const {
    return [alive = watch(), callback = std::move(callback)](auto&&... args) {
      if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  mutable std::shared_ptr<void> token_;
};

/// Points at an object that has a `lifetime()`, and reads as null once it has gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object_(object) {
    if (object) alive_ = object->lifetime().watch();
  }

  T* get() const { return alive_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> alive_;
};

}  // namespace rt
