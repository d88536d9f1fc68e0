#pragma once
// The readable name of a class, for template paths and messages.

#include <string>
#include <typeinfo>

namespace plumfall {

// The name as written in the source, without the project's namespace: "UIContinue", "Handle<Button>".
[[nodiscard]] std::string TypeName(const std::type_info& type);

template <class T>
[[nodiscard]] std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace plumfall
