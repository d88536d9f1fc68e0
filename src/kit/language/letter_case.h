#pragma once
// Upper and lower case of the Latin (Vietnamese included) and Cyrillic letters, the same in every locale.

namespace plumfall {

[[nodiscard]] char32_t UpperCaseOf(char32_t letter);
[[nodiscard]] char32_t LowerCaseOf(char32_t letter);

}  // namespace plumfall
