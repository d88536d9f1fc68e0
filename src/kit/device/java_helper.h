#pragma once
// How the in-house Java helper classes are called.

#include "platform/java_bridge.h"

namespace plumfall {

// Their methods are static, but expect an object of the class to exist for the length of the call.
template <class... Args>
JavaValue CallJavaHelper(std::string_view className, std::string_view method, const Args&... args) {
  const JavaRef helper = Java().New(className);
  return Java().CallStatic(className, method, args...);
}

}  // namespace plumfall
