#pragma once
// The menu's ranking button, with the notice of an ended league season, and the ladder of the leagues.

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/backend/league_records.h"

namespace plumfall {

class Button;
class Image;
class Text;
class UIRanking;

class RankingMainBtn : public Component {
 public:
  static constexpr float kHideNotiSeconds = 4;

  // Hides the notice a while later, unless a hide is already due.
  void HideNoti();

  Handle<Button> btn;
  Handle<GameObject> noti;
  Handle<Text> textNoti;
  Handle<GameObject> lockMask;
  Handle<UIRanking> ranking;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  bool hasSub = false;
  TaskId hideNoti;
};

struct GroupOrderRank {
  Handle<GameObject> txtActive;
  Handle<GameObject> txtDeactive;
  Handle<GameObject> objActive;
  Handle<GameObject> objActive2;
  Handle<GameObject> objTick;
  Handle<GameObject> objGift;
  Handle<Button> btnClaimGift;
  Sprite spBgTitle;
  Sprite spBgCup;
  Sprite spTextTitle;
};

// Fills its bar from the league before to the current one.
class RankingOrderPanel : public Component {
 public:
  static constexpr float kProgressSeconds = 1;

  void Initialied(UIRanking* screen, ELeaguesRank previous, ELeaguesRank current,
                  std::vector<DataClaimGiftLeagues> claims);

  Handle<Button> btnContinue;
  Handle<Image> imgProgress;
  Handle<Image> imgTitleLeagues;
  Handle<Image> imgBgTitle;
  std::vector<Handle<Image>> imgCup;
  // From Bronze up.
  std::vector<GroupOrderRank> groupRank;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Handle<UIRanking> uiRanking;
  ELeaguesRank prevLeagues = ELeaguesRank::None;
  ELeaguesRank curLeagues = ELeaguesRank::None;
  std::vector<DataClaimGiftLeagues> dataClaimGiftLeagues;
};

}  // namespace plumfall
