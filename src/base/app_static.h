#pragma once
// Class-wide state that lasts for one run of the application, so that a process can start the game, quit it and
// start it afresh. Main thread only: hand other threads a shared pointer to what they need.

#include <utility>

namespace plumfall {

// Destroys every AppStatic value, newest first. The application calls it as it quits.
void ResetAppStatics();

namespace detail {
void RegisterAppStatic(const void* variable, void (*destroy)(const void*));
}

// A static variable whose value is made at first use, from the given initial values, and reached like a pointer:
//   static inline AppStatic<Signal<>> OnNewDay;    OnNewDay->Emit();
//   static inline AppStatic<bool, true> isAllowed;  *isAllowed = false;
template <class T, auto... Initial>
class AppStatic {
 public:
  constexpr AppStatic() = default;
  AppStatic(const AppStatic&) = delete;
  AppStatic& operator=(const AppStatic&) = delete;

  T& operator*() const {
    if (!value_) {
      value_ = new T(Initial...);
      detail::RegisterAppStatic(this, &Destroy);
    }
    return *value_;
  }
  T* operator->() const { return &**this; }

  // The value if this run has made it. For destructors, which must not bring state back to life.
  [[nodiscard]] T* IfMade() const { return value_; }

 private:
  static void Destroy(const void* variable) {
    delete std::exchange(static_cast<const AppStatic*>(variable)->value_, nullptr);
  }

  mutable T* value_ = nullptr;
};

}  // namespace plumfall
