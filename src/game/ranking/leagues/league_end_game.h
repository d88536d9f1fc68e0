#pragma once
// The end of a league season: its result with the rewards of the final rank, and the container that claims them over
// the standings.

#include <vector>

#include "core/resources/data_resource.h"
#include "engine/scene/component.h"
#include "game/backend/league_records.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Image;
class ListResUI;
class RankingLeaguesPanel;
class RankingManager;
class Text;

struct GroupSpriteLeagues {
  Sprite spCup;
  Sprite spTextLeagues;
  Sprite spBgLeagues;
  Sprite spBgNextLeagues;
};

// Pays an ended season once the backend has accepted its claim: the final rank's rewards and, when due, the league's.
// The season summary goes, the server's league score is taken over and the day's climb counts from here.
std::vector<DataResource> GrantSeasonRewards(RankingManager& manager);

class RankingResultLeagues : public Component {
 public:
  // Only for a season that has ended.
  void Initialied(RankingManager& rankingManager, Action claim);
  void Show() const { Object().SetActive(true); }
  void Hide() const { Object().SetActive(false); }
  void VisualReceiveGift(const Action& done) const {
    if (done) done();
  }

  [[nodiscard]] const std::vector<DataResource>& Rewards() const { return rewards_; }

  Handle<Text> txtSTT;
  Handle<GameObject> objRankAbove;
  Handle<Image> imgRankAbove;
  Handle<ListResUI> visualGiftRank;
  // [0] not promoted, [1] promoted.
  std::vector<Sprite> spTickAboveRank;
  Handle<Image> imgTitleLeagues;
  Handle<Image> imgBgTitle;
  Handle<Image> imtBgNextLeagues;
  std::vector<Handle<Image>> imgCup;
  std::vector<Handle<Image>> imgCupNext;
  Handle<Button> btnStartNewLeagues;
  std::vector<GroupSpriteLeagues> spLeagues;

 protected:
  void OnCreate() override;

 private:
  ELeaguesRank currentRank = ELeaguesRank::None;
  ELeaguesRank nextRank = ELeaguesRank::None;
  int rank = 0;
  std::vector<DataResource> rewards_;
  Action onRequestClaimGift;
};

class UIRankLeaguesEndGame : public PopupUI {
 public:
  void Initialized(RankingManager& rankingManager, Action done);
  void Hide() override;
  // Asks the backend, which has no league claim and never answers.
  void RequestClaimGift();
  // The answer to a claim: below 1 it failed, and the player may ask again.
  void OnClaimAnswer(int status);

  Handle<RankingLeaguesPanel> rankLeagues;
  Handle<RankingResultLeagues> resultLeagues;
  Handle<GameObject> panelRequestAgain;
  Handle<GameObject> objLoading;
  Handle<Button> btnRequestClaim;
  Handle<Button> btnCloseRequest;

 protected:
  void OnCreate() override;

 private:
  Handle<RankingManager> manager;
};

}  // namespace plumfall
