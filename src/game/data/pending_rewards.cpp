/*
 * Keeps earned rewards as one JSON ledger in a single preference until they are paid into the
 * wallet. Each operation loads the whole ledger and works on its own copy, and Hold and Credit
 * store theirs again after the change. Hold hands out the id that Credit later needs, and
 * CreditLeftovers runs Credit over the grants that are still stored.
 */
#include "game/data/pending_rewards.h"

#include "base/archive.h"
#include "base/log.h"
#include "game/data/find_by.h"
#include "game/data/preference.h"
#include "game/data/wallet.h"

namespace plumfall {
namespace {

constexpr Preference<std::string> kPendingRewards{"pending_rewards"};

struct Line {
  void Fields(Archive& a) {
    a.Field("key", key);
    a.Field("amount", amount);
  }

  DataTypeResource key;
  int amount = 0;
};

struct Grant {
  void Fields(Archive& a) {
    a.Field("id", id);
    a.Field("where", where);
    a.Field("lines", lines);
  }

  PendingRewardId id = PendingRewardId::None;
  std::string where;
  std::vector<Line> lines;
};

struct Ledger {
  static Ledger Load() {
    const std::string text = kPendingRewards.Get();
    std::optional<Ledger> ledger = FromJson<Ledger>(text);
    // Empty text gives an empty ledger in silence; text that fails to parse gives one too, but is
    // logged.
    if (!ledger && !text.empty()) LogWarning("The pending rewards cannot be read");
    return ledger.value_or(Ledger());
  }

  void Save() const { kPendingRewards.Set(ToJson(*this)); }

  void Fields(Archive& a) {
    a.Field("lastId", lastId);
    a.Field("grants", grants);
  }

  // Ids are never used again, so a stale one cannot credit a later grant.
  int64_t lastId = 0;
  std::vector<Grant> grants;
};

}  // namespace

PendingRewardId PendingRewards::Hold(const std::vector<DataResource>& lines, std::string_view where) {
  Ledger ledger = Ledger::Load();
  ledger.lastId = SaturatingAdd(ledger.lastId, 1);
  Grant& grant = ledger.grants.emplace_back(Grant{PendingRewardId{ledger.lastId}, std::string(where), {}});
  for (const DataResource& line : lines) grant.lines.push_back({line.dataTypeResource, line.amount});
  ledger.Save();
  return grant.id;
}

void PendingRewards::Credit(PendingRewardId id, float delay) {
  Ledger ledger = Ledger::Load();
  const Grant* held = FindBy(ledger.grants, &Grant::id, id);
  if (!held) return;

  // Struck off first, because the wallet's listeners may grant or credit in their turn.
  const Grant grant = *held;
  // The pointer's distance from the first element is the index to erase, so the third grant gives
  // 2. Erasing shifts the later grants down, which is why the lines are paid from the copy.
  ledger.grants.erase(ledger.grants.begin() + (held - ledger.grants.data()));
  ledger.Save();
  for (const Line& line : grant.lines) Wallet::Credit(line.key, line.amount, grant.where, delay);
}

void PendingRewards::CreditLeftovers() {
  const Ledger ledger = Ledger::Load();
  // Credit strikes grants off the stored ledger and not off this copy, so the loop stays valid.
  for (const Grant& grant : ledger.grants) Credit(grant.id);
}

}  // namespace plumfall
