/*
 * Carries out the two ordered halves of a claim: Claim marks, flushes and writes, and Settle
 * finishes what a stop in between left open.
 */
#include "game/data/claim_mark.h"

namespace plumfall {

void ClaimMark::Claim(std::string_view claim, const std::function<bool()>& writeFile) const {
  Mark(claim);
  if (Prefs().Flush() && writeFile()) Forget();
}

void ClaimMark::Settle(std::string_view open, const std::function<bool()>& writeFile) const {
  if (!Prefs().HasKey(mark_.key)) return;
  // A failed write keeps the mark, so a later start can try again.
  if (IsMarked(open) && !writeFile()) return;
  Forget();
}

void ClaimMark::Forget() const { Prefs().DeleteKey(mark_.key); }

}  // namespace plumfall
