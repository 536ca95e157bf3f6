#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace rt {

/// Owns a listener, a timer or a request. Dropping or cancelling it ends the callbacks, at any moment.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> state) : state_(std::move(state)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void cancel() { state_.reset(); }
  explicit operator bool() const { return state_ != nullptr; }

 private:
  std::shared_ptr<void> state_;
};

/// Calls its listeners in the order they came. One added during an emit waits for the next.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription listen(Listener listener) {
    std::erase_if(listeners_, [](const auto& old) { return old.expired(); });
    auto shared = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(shared);
    return Subscription(std::move(shared));
  }

  void emit(Args... args) const {
    const auto snapshot = listeners_;  // a listener may add others, or destroy this signal
    for (const auto& weak : snapshot) {
      if (const auto listener = weak.lock()) (*listener)(args...);
    }
  }

  bool hasListeners() const {
    for (const auto& weak : listeners_) {
      if (!weak.expired()) return true;
    }
    return false;
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace rt
