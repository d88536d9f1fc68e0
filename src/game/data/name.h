#pragma once
// The packaged lists from which simulated users are made.

#include <string>
#include <vector>

namespace plumfall {

class Archive;

struct Name {
  [[nodiscard]] static const Name& Tables();

  void Fields(Archive& a);

  std::vector<std::string> namesChapter;
  std::vector<std::string> namesUser;
  // Lower-case flag codes, sorted.
  std::vector<std::string> countries;
};

}  // namespace plumfall
