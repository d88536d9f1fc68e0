/*
 * Turns Java values into text and dispatches calls by name on proxies whose methods are C++
 * functions. Add fills a list of entries, each with a name and an optional argument count, and
 * Invoke searches it.
 */
#include "platform/java_bridge.h"

#include <algorithm>

#include "base/format.h"

namespace plumfall {

std::string JavaValue::ToText() const {
  return std::visit(
      []<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, JavaRef>) {
          return value->ClassName();
        } else {
          return Format("{}", value);
        }
      },
      value_);
}

JavaValue JavaProxy::Invoke(std::string_view method, const JavaArguments& arguments) {
  // The exact count is tried first, then the entry without a count. A call with 2 arguments thus
  // prefers a two-parameter method to a catch-all, whichever was added first.
  for (const std::optional<size_t> count : {std::optional(arguments.size()), std::optional<size_t>()}) {
    const auto found = std::ranges::find_if(
        methods_, [&](const Entry& entry) { return entry.name == method && entry.argumentCount == count; });
    if (found == methods_.end()) continue;
    try {
      return found->body(arguments);
    } catch (const JavaError& error) {
      // Adds the class and method to the message, since a failed conversion does not know where it
      // happened. Other exceptions pass unchanged.
      throw JavaError(Format("{}.{}: {}", className_, method, error.what()));
    }
  }
  throw JavaError(Format("{} has no method {} with {} arguments", className_, method, arguments.size()));
}

bool JavaProxy::Has(std::string_view method) const {
  return std::ranges::find(methods_, method, &Entry::name) != methods_.end();
}

JavaProxy& JavaProxy::Add(std::string_view method, std::optional<size_t> argumentCount, Method body) {
  // A catch-all replaces only an earlier catch-all of that name, not the typed methods.
  std::erase_if(methods_,
                [&](const Entry& entry) { return entry.name == method && entry.argumentCount == argumentCount; });
  methods_.push_back({std::string(method), argumentCount, std::move(body)});
  return *this;
}

}  // namespace plumfall
