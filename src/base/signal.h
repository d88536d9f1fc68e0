#pragma once
// Events whose subscriptions belong to an owner and end with it.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/handle.h"

namespace plumfall {

using Action = std::function<void()>;

// Tells one handler of an owner from another: the bytes of a member-function pointer. Lambdas all have the empty key.
struct HandlerKey {
  template <class Method>
  [[nodiscard]] static HandlerKey Of(Method method) {
    static_assert(sizeof(method) <= sizeof(bytes));
    HandlerKey key;
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
  }

  friend bool operator==(const HandlerKey&, const HandlerKey&) = default;

  std::array<char, 2 * sizeof(void*)> bytes{};
};

// The part of Signal that does not depend on its arguments.
class SignalBase {
 public:
  SignalBase() = default;
  // Subscriptions are made to one signal: a copy starts with none, and an assignment keeps its own.
  SignalBase(const SignalBase&) {}
  SignalBase& operator=(const SignalBase&) { return *this; }

  // Ends every subscription of that owner.
  void Disconnect(const Tracked* owner);

  // Ends the newest subscription of that owner and method.
  template <class Method>
  void Disconnect(const Tracked* owner, Method method) {
    Remove(owner, HandlerKey::Of(method));
  }

  template <class Method>
  [[nodiscard]] bool IsConnected(const Tracked* owner, Method method) const {
    return Contains(owner, HandlerKey::Of(method));
  }

  void Clear() { subscriptions_.clear(); }
  [[nodiscard]] bool IsEmpty() const;

 protected:
  using Deliver = void (*)(const void* handler, const void* call);

  ~SignalBase() = default;
  void Add(const Tracked* owner, HandlerKey key, std::shared_ptr<const void> handler);
  void DeliverToAll(Deliver deliver, const void* call) const;

 private:
  struct Subscription {
    [[nodiscard]] bool HasEnded() const { return owner != TrackedId{} && !owner.IsAlive(); }

    TrackedId owner;
    HandlerKey key;
    std::shared_ptr<const void> handler;
  };

  void Remove(const Tracked* owner, HandlerKey key);
  [[nodiscard]] bool Contains(const Tracked* owner, HandlerKey key) const;

  std::vector<Subscription> subscriptions_;
};

// Handlers run in the order of adding, from a copy of the list, so they may connect and disconnect freely. One added
// twice runs twice. An exception in a handler is logged and the others still run.
template <class... Args>
class Signal : public SignalBase {
 public:
  using Handler = std::function<void(Args...)>;

  // A null owner keeps the subscription for as long as the signal lives: for wiring that captures no object.
  void Connect(const Tracked* owner, Handler handler) {
    Add(owner, {}, std::make_shared<const Handler>(std::move(handler)));
  }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Connect(Owner* owner, Method method) {
    Add(owner, HandlerKey::Of(method),
        std::make_shared<const Handler>([owner, method](Args... args) { (owner->*method)(args...); }));
  }

  void Emit(Args... args) const {
    const auto call = [&](const Handler& handler) { handler(args...); };
    DeliverToAll(
        [](const void* handler, const void* erased) {
          (*static_cast<decltype(&call)>(erased))(*static_cast<const Handler*>(handler));
        },
        &call);
  }
};

// Takes a stored callback out, then calls it if there was one, so that it may store its successor.
template <class... Params, class... Args>
void TakeAndCall(std::function<void(Params...)>& callback, Args&&... args) {
  if (const auto taken = std::exchange(callback, nullptr)) taken(std::forward<Args>(args)...);
}

}  // namespace plumfall
