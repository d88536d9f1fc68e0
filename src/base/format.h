#pragma once
// Text formatting with "{}" placeholders, checked at compile time and independent of the locale.

#include <fmt/core.h>

#include <string>

namespace plumfall {

template <class... Args>
using FormatString = fmt::format_string<Args...>;

template <class... Args>
[[nodiscard]] std::string Format(FormatString<Args...> pattern, Args&&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

}  // namespace plumfall
