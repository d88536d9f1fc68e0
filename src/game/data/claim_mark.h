#pragma once
// A claim whose step is kept in a file and whose grant in the preferences. A file is written at once and the
// preferences only as the frame ends, so a claim that wrote its file first could stop with the step stored and the
// grant not. The claim puts a mark in the preferences beside the grant instead, has both on the disk, and only then
// writes the file; a start that finds the mark over a file that still holds the claim open brings the file up to it,
// paying nothing.

#include <functional>
#include <string_view>

#include "game/data/preference.h"

namespace plumfall {

class ClaimMark {
 public:
  explicit constexpr ClaimMark(std::string_view key) : mark_{key} {}

  // Whether the claim named `claim` has its grant in the preferences.
  [[nodiscard]] bool IsMarked(std::string_view claim) const { return mark_.Get() == claim; }
  // Marks `claim` as granted, in the frame of the grant. Enough on its own where the file that comes before it still
  // owes the grant whatever the preferences lost; Claim then stores the file that settles it.
  void Mark(std::string_view claim) const { mark_.Set(claim); }

  // Call after the grant, with the claimed state held already. Marks `claim`, and stores the frame's preferences so
  // far, the grant among them, as one transaction; then `writeFile` stores the claimed state. When the preferences do
  // not reach the disk, the file waits for a start that finds them there.
  void Claim(std::string_view claim, const std::function<bool()>& writeFile) const;
  // For the start, with the claim that the file holds open, or none. When that is the marked one, `writeFile` claims
  // and stores it.
  void Settle(std::string_view open, const std::function<bool()>& writeFile) const;

 private:
  void Forget() const;

  Preference<std::string> mark_;
};

}  // namespace plumfall
