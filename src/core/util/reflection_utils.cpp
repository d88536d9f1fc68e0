/*
 * Builds member lists by walking from a class description through its bases. One routine serves
 * fields, properties and methods, since its caller passes a pointer to the list it wants.
 */
#include "core/util/reflection_utils.h"

#include <algorithm>

namespace plumfall {
namespace {

using Members = TypeDescription::Members;

Members Gather(const TypeDescription* type, Members TypeDescription::*kind) {
  Members all;
  // The chain must end in a null base, or the walk would not stop.
  for (; type; type = type->base) {
    for (const std::string& member : type->*kind) {
      if (std::ranges::find(all, member) == all.end()) all.push_back(member);
    }
  }
  return all;
}

}  // namespace

Members ReflectionUtils::GetAllFields(const TypeDescription* type) { return Gather(type, &TypeDescription::fields); }

Members ReflectionUtils::GetAllProperties(const TypeDescription* type) {
  return Gather(type, &TypeDescription::properties);
}

Members ReflectionUtils::GetAllMethods(const TypeDescription* type) { return Gather(type, &TypeDescription::methods); }

Members ReflectionUtils::GetAllConstructors(const TypeDescription* type) {
  // Reads the type directly, so it needs the null test that the loop in Gather makes for the
  // others.
  return type ? type->constructors : Members{};
}

}  // namespace plumfall
