/*
 * Demangles the run-time type name and removes the listed scopes wherever they occur, so template
 * arguments are shortened too.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace plumfall {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence std::free; when it fails it returns
  // null, and the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (const std::string_view scope : {"plumfall::", "(anonymous namespace)::"}) {
    for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope, at)) name.erase(at, scope.size());
  }
  return name;
}

}  // namespace plumfall
