#pragma once
// Lists the members of a class together with those of its bases. The language has no reflection, so the class
// describes itself.

#include <string>
#include <vector>

namespace plumfall {

// What one class declares itself. Methods and constructors are named with their parameter types.
struct TypeDescription {
  using Members = std::vector<std::string>;

  const TypeDescription* base = nullptr;
  Members fields;
  Members properties;
  Members methods;
  Members constructors;
};

// The class's own members come first, and one met again in a base is skipped. A null type has none.
struct ReflectionUtils {
  [[nodiscard]] static TypeDescription::Members GetAllFields(const TypeDescription* type);
  [[nodiscard]] static TypeDescription::Members GetAllProperties(const TypeDescription* type);
  [[nodiscard]] static TypeDescription::Members GetAllMethods(const TypeDescription* type);
  // Constructors are not inherited.
  [[nodiscard]] static TypeDescription::Members GetAllConstructors(const TypeDescription* type);
};

}  // namespace plumfall
