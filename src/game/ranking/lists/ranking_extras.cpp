/*
 * Shows a notice on the menu's ranking button when "end_leagues" is published, and draws the
 * ladder of the leagues with its claimed gifts. The button listens only while it is enabled. The
 * ladder is filled in one call, which sets every group's marks and then runs the bar from the
 * previous league to the current one.
 */
#include "game/ranking/lists/ranking_extras.h"

#include <algorithm>

#include "core/events/master_observer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ranking/lists/ui_ranking.h"
#include "game/ranking/ranking_helpers.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr const char* kEndLeagues = "end_leagues";

}  // namespace

void RankingMainBtn::OnEnable() {
  // The flag pairs each subscription with one removal, so a repeated enable adds no second
  // listener.
  if (hasSub) return;
  hasSub = true;
  MasterObserver::GetObservable(kEndLeagues, false).Subscribe(this, [this](NoticeValue value) {
    // A value that holds no bool counts as false and hides the notice.
    SetShown(noti, value.As<bool>().value_or(false));
    if (textNoti) textNoti->text = Localised("end_league_noti");
  });
}

void RankingMainBtn::OnDisable() {
  if (!hasSub) return;
  hasSub = false;
  MasterObserver::GetObservable(kEndLeagues, false).Unsubscribe(this);
}

void RankingMainBtn::OnStart() {
  if (!btn) return;
  // The tab panel shows the screen; the button only binds its tabs.
  btn->onClick.Connect(this, [this] {
    if (ranking) ranking->Initialized(false);
  });
}

void RankingMainBtn::HideNoti() {
  // The first call sets the time: a second one 3 seconds later does not push the hide back, and it
  // still comes 4 seconds after the first.
  if (hideNoti.IsRunning()) return;
  hideNoti = CallAfter(kHideNotiSeconds, TimeMode::Unscaled, [this] { SetShown(noti, false); });
}

void RankingOrderPanel::OnStart() {
  if (btnContinue) btnContinue->onClick.Connect(this, [this] { Object().SetActive(false); });
}

// The progress tween's callback uses this panel's fields, so it must not outlive the panel.
void RankingOrderPanel::OnDestroy() { KillTweens(this); }

void RankingOrderPanel::Initialied(UIRanking* screen, ELeaguesRank previous, ELeaguesRank current,
                                   std::vector<DataClaimGiftLeagues> claims) {
  uiRanking = screen;
  prevLeagues = previous;
  curLeagues = current;
  dataClaimGiftLeagues = std::move(claims);
  const int currentIndex = static_cast<int>(current) - 1;
  const GroupOrderRank* active = ClampedAt(groupRank, currentIndex);
  if (!active) return;
  if (imgTitleLeagues) imgTitleLeagues->sprite = active->spTextTitle;
  if (imgBgTitle) imgBgTitle->sprite = active->spBgTitle;
  for (const auto& cup : imgCup) cup->sprite = active->spBgCup;

  for (int g = 0; g < std::ssize(groupRank); ++g) {
    const GroupOrderRank& group = groupRank[g];
    const bool isClaimed = std::ranges::any_of(dataClaimGiftLeagues, [&](const DataClaimGiftLeagues& entry) {
      // Groups count from 0 and league ids from 1, so group 0 matches id 1.
      return static_cast<int>(entry.leagues_rank_id) == g + 1 && entry.is_claimed;
    });
    SetShown(group.txtActive, g <= currentIndex);
    // Every glow starts hidden; the tween below shows the current league's again.
    SetShown(group.objActive, false);
    SetShown(group.objTick, isClaimed);
    SetShown(group.objGift, !isClaimed);
    SetShown(group.objActive2, g == currentIndex);
  }
  const auto groups = static_cast<float>(groupRank.size());
  const Handle<GameObject> glow = active->objActive;
  // Both ends count from 0. With four groups, a climb from league 2 to league 3 moves the fill
  // from 1 / 4 to 2 / 4.
  TweenNumber(this, static_cast<float>(previous) - 1, static_cast<float>(currentIndex), kProgressSeconds,
              [this, groups, glow](float value) {
                if (imgProgress) imgProgress->fillAmount = value / groups;
                SetShown(glow, true);
              });
}

}  // namespace plumfall
