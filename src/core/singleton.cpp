/*
 * Reports the failures that the singleton templates meet: a required but absent instance throws,
 * while the log functions return and let the caller go on with what it has.
 */
#include "core/singleton.h"

#include <stdexcept>

#include "base/log.h"

namespace plumfall::detail {

void ThrowAbsentSingleton(const std::type_info& type) {
  throw std::runtime_error(Format("There is no {} in the scene", TypeName(type)));
}

void LogSingletonAmbiguous() {
  LogError(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it.");
}

void LogSingletonDuplicate(const std::type_info& type) {
  LogError("Ey to much instance mateeeeeee: {}", TypeName(type));
}

void LogSingletonMissing() { LogError("Instance doesn't exist"); }

}  // namespace plumfall::detail
