#pragma once
// The date in a web server's Date header.

#include <cstdint>
#include <optional>
#include <string_view>

namespace plumfall {

// Unix milliseconds of a text in exactly the form "Thu, 01 Jan 1970 00:00:00 GMT".
[[nodiscard]] std::optional<int64_t> ParseHttpDate(std::string_view text);

}  // namespace plumfall
