#pragma once
// What the running test has logged. A test fails on every logged error that it does not take.

#include <string>
#include <string_view>

namespace plumfall {

// Takes the errors that contain the text, so that they do not fail the test, and says how many there were.
int TakeLoggedErrors(std::string_view containing = {});

// Every line logged since the test began, of any level.
[[nodiscard]] std::string LoggedText();

[[nodiscard]] inline bool WasLogged(std::string_view text) { return LoggedText().find(text) != std::string::npos; }

}  // namespace plumfall
