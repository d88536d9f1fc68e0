/*
 * Fills one ranking row with a user's data and plays its lift during a move. SetBaseInfor comes
 * first, since it records whether the row is the player's, and the rank and score texts are chosen
 * by that. The references are optional, so rows with different looks can share this code.
 */
#include "game/ranking/lists/ui_rank_user.h"

#include "base/text.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/data/data_user.h"
#include "game/ranking/player_row.h"
#include "game/ranking/ranking_helpers.h"
#include "game/ui/ui_extention.h"
#include "game/ui/widgets/golden_text.h"
#include "kit/language/flag_manager.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr std::string_view kFallbackFlag = "us";

void Lift(UIRankUser& row, float scale, Action done) {
  if (!row.visual) {
    // A row without a visible part still reports completion, at once, so a move that waits for it
    // goes on.
    if (done) done();
    return;
  }
  TweenScale(*row.visual, scale, UIRankUser::kLiftSeconds).OnComplete(&row, std::move(done));
}

}  // namespace

void UIRankUser::SetActiveVisual(bool isOn) { SetShown(visual, isOn); }
void UIRankUser::VisualOnStartMove(Action done) { Lift(*this, kLiftScale, std::move(done)); }
void UIRankUser::VisualOnEndMove(Action done) { Lift(*this, 1, std::move(done)); }

void UIRankUser::OnDisable() {
  // The scale tweens run on the visual, not on this component, so they are stopped through it.
  if (visual) KillTweens(*visual);
}

void UIRankUser::SetBaseInfor(const DataUser& user, bool isPlayer_, bool isGolden) {
  isPlayer = isPlayer_;
  VisualTextName(user.name, isPlayer, isGolden);
  // The player's choice lives in the profile, which a stored copy of its record may predate.
  const int avatar = isPlayer ? DataManager::CurrentAvatarSelect() : user.game_info.avatar_id();
  if (imgAvatar) imgAvatar->sprite = AvatarSprite(avatar);
  if (imgCountry) imgCountry->sprite = FlagManager::getFlagSprite(ToLower(user.country), kFallbackFlag);
  SetShown(holderOther, !isPlayer);
  SetShown(holderPlayer, isPlayer);
}

void UIRankUser::VisualTextName(const std::string& name, bool, bool isGolden) const {
  if (!txtName) return;
  // Shining needs both the flag and a golden text; a golden user on a row without one gets the
  // plain name. The two texts are never shown together.
  const bool isShining = txtGoldenName && isGolden;
  if (txtGoldenName) txtGoldenName->Object().SetActive(isShining);
  txtName->Object().SetActive(!isShining);
  if (isShining)
    txtGoldenName->Initialize(name);
  else
    txtName->text = name;
}

void UIRankUser::SetTextLevel(int value) const {
  if (!txtLevel) return;
  const std::string number = RankingNumber(value);
  if (prefixLevelValue.empty()) {
    txtLevel->text = number;
    return;
  }
  // The number goes in as a suffix with its own leading blank, after the text for the key.
  UIExtention::SetText(*txtLevel, prefixLevelValue, StateCapText::FirstCap, FormatText::F_String, " " + number);
}

// The player's row falls back to the common rank text when it has no text of its own, as the rows
// from BuildRankUserRow do.
Handle<Text> UIRankUser::txtRank() const { return isPlayer && txtRankPlayer ? txtRankPlayer : txtRanking; }

void UIRankUser::SetScore(int score) const {
  // Unlike the rank text, the score has no fallback: a player's row without its own score text
  // shows none.
  const Handle<Text>& text = isPlayer ? txtScoreLeaguesPlayer : txtScoreLeagues;
  if (text) text->text = RankingNumber(score);
}

// Shows one look and hides the other two, so a reused row keeps no marker from its last use. A
// marker row hides the user's part entirely.
void UIRankUser::VisualZone(RowZone type) const {
  SetShown(visual, type == RowZone::Normal);
  SetShown(objPromotionZone, type == RowZone::PromotionMarker);
  SetShown(objWarningZone, type == RowZone::WarningMarker);
}

}  // namespace plumfall
