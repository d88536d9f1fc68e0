#pragma once
// Finds the game's optional managers by class name, so that a feature can be left out of the scene.

#include <map>
#include <optional>
#include <string>

#include "base/type_name.h"
#include "engine/scene/component.h"

namespace plumfall {

// Implemented by a component that wants to be found through GameManager::GetManagerComponent.
class IManagerComposition {
 public:
  virtual ~IManagerComposition() = default;
  // The simple name of the class that callers ask for, which may be a base class.
  [[nodiscard]] virtual std::string GetName() const = 0;
};

// Sits on the parent of the managers. They are indexed once, at the first lookup; the first of a name wins.
class ManagerRegistry : public Component {
 public:
  template <class T>
  [[nodiscard]] static T* Find() {
    return dynamic_cast<T*>(Find(TypeName<T>()));
  }

 private:
  [[nodiscard]] static Component* Find(const std::string& name);
  void getAllManagerComposition();

  static inline AppStatic<Handle<ManagerRegistry>> current_;
  std::optional<std::map<std::string, Handle<Component>>> dicManager_;
};

}  // namespace plumfall
