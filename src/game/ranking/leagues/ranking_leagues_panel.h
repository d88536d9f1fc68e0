#pragma once
// A league season's standings: the league's art and time left, the ladder of the leagues, the list of players with
// its zones, the player's own row and the ranks climbed today, and the climb from the stored place to the live one.

#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/backend/league_records.h"
#include "game/data/data_user.h"
#include "game/ranking/leagues/league_zones.h"

namespace plumfall {

class Button;
class GroupResUI;
class Image;
class RankingManager;
class RankingVisualScroll;
class Text;
class UIRankUser;

struct GroupSpriteLeaguesUI {
  Sprite spCupLeagues;
  Sprite spBgLeagues;
  Sprite spTextLeagues;
  Sprite spBgTime;
};

// One league on the ladder.
struct GroupLeaguesInfor {
  Handle<Button> btnInfor;
  Handle<GameObject> objActive;
  Handle<GameObject> objDeactive;
  Handle<GameObject> objGift;
  Handle<GameObject> objTick;
  Handle<Image> imgArrow;
};

class RankingCongratulationJoinTopLeagues : public Component {
 public:
  void Show(const DataUser& player, int rankIndex);
  void Hide() const { Object().SetActive(false); }

  Handle<Image> imgRank;
  std::vector<Sprite> spRank;
  Action OnHide;
  Handle<Button> btnClose;

 protected:
  void OnCreate() override;
};

class RankingLeaguesPanel : public Component {
 public:
  // The players' row of a season that has none.
  static constexpr int kRankIndexWithoutPlayers = 99;

  void Initialied(RankingManager& rankingManager, bool isAnimate);
  void Show() const { Object().SetActive(true); }
  void Hide() const;
  void ShowInfoRankLeagues(bool isOn) const;

  [[nodiscard]] bool IsShowCongratulationPanel() const { return isShowCongratulationPanel_; }
  [[nodiscard]] static bool isShowLeaguesInfo();
  static void SetShowLeaguesInfo(bool isOn);
  [[nodiscard]] const std::vector<DataUser>& ListUserVisual() const { return listUserVisual; }

  Handle<Text> txtTime;
  Handle<Text> txtUpRank;
  Handle<RankingVisualScroll> scroll;
  Handle<UIRankUser> myRank;
  Handle<GroupResUI> groupRes;
  Handle<Image> imgCup;
  Handle<Image> imgTextLeagues;
  Handle<Image> imgBgTitle;
  Handle<Image> imgBgTime;
  Handle<Image> imgArrowUpRank;
  Handle<GameObject> objNotJoinLeagues;
  Handle<GameObject> inforRankLeagues;
  Handle<RankingCongratulationJoinTopLeagues> congratulationPanel;
  Handle<GameObject> blockRaycast;
  // [0] opens, [1] closes the information panel.
  std::vector<Handle<Button>> btnInfor;
  // One per rewarded rank.
  std::vector<Handle<Button>> btnRankInfor;
  // Row backgrounds: [0] promoted, [1] normal, [2] warned.
  std::vector<Sprite> spBGUser;
  // [0] another league, [1] the current one.
  std::vector<Sprite> spArrowLeagues;
  // [0] fallen, [1] climbed or unchanged.
  std::vector<Sprite> spArrowUpRank;
  // Medals of the first ranks.
  std::vector<Sprite> spRank;
  // League 1 at index 0.
  std::vector<GroupSpriteLeaguesUI> spLeagues;
  std::vector<GroupLeaguesInfor> groupLeaguesInfor;
  Vec2 offsetUserRankInfor;
  Vec2 offsetBtnRankInfor;
  Vec2 offsetLeaguesInfor;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  [[nodiscard]] const DataLeagues& Season() const;
  [[nodiscard]] LeagueZones Zones(int count) const;
  void initUpRank() const;
  void initLeagues() const;
  void initRank(bool isAnimate);
  void showLastRank();
  void showAnimRank();
  // Shows the players with their markers, the player's row among them at `rankIndex`.
  void BuildList(const std::vector<DataUser>& players, int rankIndex);
  void onProvideData(GameObject& row, int position) const;
  void initUserRanking(UIRankUser& row, const DataUser& user, int rankIndex) const;
  void ShowRankGift(int rankIndex, GameObject& anchor, Vec2 offset) const;
  [[nodiscard]] std::vector<DataUser> WithPlayerAt(const std::vector<DataUser>& players) const;
  [[nodiscard]] int IndexOfPlayer(const std::vector<DataUser>& players) const;

  Handle<RankingManager> manager;
  DataUser myData;
  std::vector<DataUser> listUserVisual;
  std::optional<LeagueZones> zones_;
  Action onCloseInforRankFirst;
  bool isShowCongratulationPanel_ = false;
};

}  // namespace plumfall
