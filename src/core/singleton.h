#pragma once
// The bases through which managers are reached: `class DataManager : public Singleton<DataManager>`.
// Instance() is null when the manager is absent; Require() throws instead, which abandons the running callback.
// A class that overrides OnCreate or OnDestroy calls the base's too.

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/app_static.h"
#include "base/type_name.h"
#include "engine/scene/stage.h"

namespace plumfall {
namespace detail {

[[noreturn]] void ThrowAbsentSingleton(const std::type_info& type);
void LogSingletonAmbiguous();
void LogSingletonDuplicate(const std::type_info& type);
void LogSingletonMissing();

template <class T>
class RequiredInstance {
 public:
  [[nodiscard]] static T& Require() {
    T* instance = T::Instance();
    if (!instance) ThrowAbsentSingleton(typeid(T));
    return *instance;
  }
};

// What the five scene singletons share: one held component for each T, absent once that is destroyed.
template <class T>
class SceneSingleton : public Component, public RequiredInstance<T> {
 protected:
  SceneSingleton() { ++*alive_; }
  SceneSingleton(const SceneSingleton&) = delete;
  ~SceneSingleton() override {
    if (int* alive = alive_.IfMade()) --*alive;
  }

  [[nodiscard]] static T* Held() { return held_->Get(); }
  static T* Hold(T* instance) { return (*held_ = instance).Get(); }
  [[nodiscard]] T* Self() { return static_cast<T*>(this); }

  // Holds the first active T. Asking for a manager that does not exist costs no walk of the tree.
  static T* Search() { return Hold(*alive_ > 0 ? FindComponent<T>() : nullptr); }
  [[nodiscard]] static bool HasRival() { return *alive_ > 1 && FindComponents<T>().size() > 1; }
  static T* CreateOnNewObject(std::string name) { return Hold(&GameObject::Create(std::move(name)).Add<T>()); }

 private:
  static inline AppStatic<Handle<T>> held_;
  static inline AppStatic<int> alive_;
};

}  // namespace detail

// Found in the scene, never created. A second one is reported and left alone. Asking is locked for each T, so that two
// threads cannot both search for the same manager.
template <class T>
class Singleton : public detail::SceneSingleton<T> {
 public:
  [[nodiscard]] static T* Instance() {
    const std::scoped_lock lock(lock_);
    if (T* held = Singleton::Held()) return held;
    T* found = Singleton::Search();
    if (Singleton::HasRival()) detail::LogSingletonAmbiguous();
    return found;
  }

  // Lets go of this component as the instance. It does not destroy the object.
  virtual void Destroy() {
    if (Singleton::Held() == this) Singleton::Hold(nullptr);
  }

 protected:
  void OnCreate() override {
    if (!Singleton::Held()) {
      Singleton::Hold(this->Self());
    } else if (Singleton::HasRival()) {
      detail::LogSingletonDuplicate(typeid(*this));
    }
  }
  void OnDestroy() override { Destroy(); }

 private:
  static inline std::recursive_mutex lock_;
};

// Found in the scene, where it is expected: asking for an absent one is an error. The newest one wins.
template <class T>
class MasterSingleton : public detail::SceneSingleton<T> {
 public:
  [[nodiscard]] static T* Instance() {
    if (T* held = MasterSingleton::Held()) return held;
    T* found = MasterSingleton::Search();
    if (!found) detail::LogSingletonMissing();
    return found;
  }

 protected:
  void OnCreate() override { MasterSingleton::Hold(this->Object().template Get<T>()); }
};

// Found in the scene, or else made on a new object.
template <class T>
class SingletonAutoCreate : public detail::SceneSingleton<T> {
 public:
  static T* Instance() {
    if (T* held = SingletonAutoCreate::Held()) return held;
    T* found = SingletonAutoCreate::Search();
    return found ? found : Setup();
  }
  static void SetInstance(T* instance) { SingletonAutoCreate::Hold(instance); }

 protected:
  void OnCreate() override { Instance(); }

 private:
  static T* Setup() { return SingletonAutoCreate::CreateOnNewObject(TypeName<T>()); }
};

// Made at first use on a new object that is kept across scenes.
template <class T>
class SingletonDDOLAutoCreate : public detail::SceneSingleton<T> {
 public:
  static T* Instance() {
    T* held = SingletonDDOLAutoCreate::Held();
    return held ? held : Setup();
  }
  static void SetInstance(T* instance) { SingletonDDOLAutoCreate::Hold(instance); }

 private:
  static T* Setup() {
    T* made = SingletonDDOLAutoCreate::CreateOnNewObject(TypeName<T>() + "DDOL");
    made->Object().KeepAcrossScenes();
    return made;
  }
};

// The first one created is kept across scenes, if it is at the top level; later ones destroy their own objects.
template <class T>
class SingletonDDOL : public detail::SceneSingleton<T> {
 public:
  [[nodiscard]] static T* Instance() { return SingletonDDOL::Held(); }

 protected:
  void OnCreate() override {
    if (Instance()) return this->Object().Destroy();
    SingletonDDOL::Hold(this->Self());
    if (!this->Object().Parent()) this->Object().KeepAcrossScenes();
  }
};

class ISingletonObj {
 public:
  virtual ~ISingletonObj() = default;
};

// Plain objects listed here serve as their class's instance in place of a new one.
class SingletonObjManager : public MasterSingleton<SingletonObjManager> {
 public:
  template <class T>
  [[nodiscard]] std::shared_ptr<T> checkHasSingleton() const {
    for (const auto& entry : listSingleton) {
      if (isOfType<T>(entry.get())) return std::dynamic_pointer_cast<T>(entry);
    }
    return nullptr;
  }

  template <class T>
  [[nodiscard]] static bool isOfType(const ISingletonObj* object) {
    return dynamic_cast<const T*>(object) != nullptr;
  }

  std::vector<std::shared_ptr<ISingletonObj>> listSingleton;
};

// A plain object, made at first use and kept for the run.
template <class T>
class SingletonObj : public ISingletonObj, public detail::RequiredInstance<T> {
 public:
  static T* Instance() {
    if (!*held_) {
      const auto* manager = FindComponent<SingletonObjManager>();
      const std::shared_ptr<T> listed = manager ? manager->checkHasSingleton<T>() : nullptr;
      *held_ = listed ? listed : std::make_shared<T>();
    }
    return held_->get();
  }

 private:
  static inline AppStatic<std::shared_ptr<T>> held_;
};

}  // namespace plumfall
