#pragma once
// References that test as absent once their object is gone. Objects and handles are used on the main thread only;
// other threads may copy a handle but not look through it.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

namespace plumfall {

class Tracked;

// A slot index plus the generation of that slot. The default id names nothing.
struct TrackedId {
  uint32_t index = 0;
  uint32_t generation = 0;

  [[nodiscard]] Tracked* Find() const;
  [[nodiscard]] bool IsAlive() const { return Find() != nullptr; }
  friend auto operator<=>(TrackedId, TrackedId) = default;
};

// Base of everything that a handle can refer to, or that can own a subscription, tween or delayed call.
// A copy is a new object with its own id.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  [[nodiscard]] TrackedId Id() const { return id_; }

  // Wraps a callback so that calling it does nothing once this object is gone:
  //   ShowPopup(Guarded([this](int answer) { Resume(answer); }));
  template <class Callback>
  [[nodiscard]] auto Guarded(Callback callback) const {
    return [ id = id_, callback = std::move(callback) ]<class... Args>
    requires std::invocable<Callback&, Args...>(Args && ... args)
    mutable {
      if (id.IsAlive()) callback(std::forward<Args>(args)...);
    };
  }

  [[nodiscard]] static size_t LiveCount();

 private:
  TrackedId id_;
};

[[noreturn]] void ThrowAbsentObject(const std::type_info& handleType);

// Looking through an absent handle with -> or * throws, which abandons the running callback instead of corrupting
// memory. T may be incomplete where the handle is only declared, copied or tested.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : id_(object.Id()) {}
  Handle(T* object) : id_(object ? object->Id() : TrackedId{}) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
      : id_(other.Id()) {}

  [[nodiscard]] T* Get() const { return static_cast<T*>(id_.Find()); }
  [[nodiscard]] TrackedId Id() const { return id_; }
  explicit operator bool() const { return id_.IsAlive(); }

  T& operator*() const {
    T* object = Get();
    if (!object) ThrowAbsentObject(typeid(Handle));
    return *object;
  }
  T* operator->() const { return &**this; }

  // All absent handles are equal, to each other and to nullptr.
  friend bool operator==(const Handle& a, const Handle& b) { return a.id_.Find() == b.id_.Find(); }

 private:
  TrackedId id_;
};

}  // namespace plumfall
