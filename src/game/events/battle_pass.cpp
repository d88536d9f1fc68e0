/*
 * Names the stored fields of the battle pass records for an Archive and draws a step's marker.
 */
#include "game/events/battle_pass.h"

#include "base/archive.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/ui_image.h"

namespace plumfall {

void DB_GroupGift::Fields(Archive& a) {
  a.Field("name", name);
  a.ArrayField("data", data);
}

void DB_GiftBattlePass::Fields(Archive& a) {
  a.Field("require", require);
  a.Field("freeGifts", freeGifts);
  a.Field("premiumGifts", premiumGifts);
}

void DB_BattlePass::Fields(Archive& a) {
  a.ArrayField("db_Gift", db_Gift);
  a.Field("timeActive", timeActive);
  a.ArrayField("gift_bonus_bank", gift_bonus_bank);
}

// The index counts from zero, so 0 reads "1". Progress outside 0 to 1 is clamped: 1.4 fills the
// bar as 1 does.
void BattlePassProgress::Init(int idx, float progress) {
  if (txt) txt->text = std::to_string(idx + 1);
  if (imgFill) imgFill->fillAmount = std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace plumfall
