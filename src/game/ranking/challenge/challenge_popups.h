#pragma once
// The popups that the challenge's screen opens over itself, through RankingChallengeManager::ShowPopup.

#include <vector>

#include "game/ranking/challenge/challenge_rewards.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class CellRankTutorial;
class CellUser;
class ItemReward;
class ItemTutorialReward;
class RankingChallengeManager;
class RankResult;
class Text;

// It has a popup's look and entrance, but UIManager does not know it: it is a child of the screen, and goes with it.
class UIPopupOnPopup : public PopupUI {
 public:
  virtual void Init(RankingChallengeManager& manager);
  void Show(Action closeCallback) override;
  // Destroys it.
  void Hide() override;

 protected:
  void OnDestroy() override;

  Handle<RankingChallengeManager> rankingChallenge;
};

// The podium and the player's row of a window that has ended.
class UIResultRakingChallenge : public UIPopupOnPopup {
 public:
  // The claim popup opens under `transpawn`, and calls `onClaimed` once the reward is granted.
  void Initialized(GameObject& transpawn, Action onClaimed);
  void ClaimReward();

  Handle<CellUser> userPlayer;
  std::vector<Handle<RankResult>> rankResults;
  Handle<Button> btn_Clam;

 private:
  void OnCreate() override;

  Handle<GameObject> transpawn_;
  Action onClaimed_;
};

class UIClaimPopupRankingChallenge : public UIPopupOnPopup {
 public:
  void Show(Action closeCallback) override;
  // Shows as many lines of the player's band as there are cells.
  void InitData(Action onClaimed);
  // Grants every line.
  void ClaimItem();

  Handle<Button> btn_Claim;
  std::vector<Handle<ItemReward>> listItemRes;
  // Says which rank the reward is for, or that it earns none.
  Handle<Text> txt_Message;

 private:
  void OnCreate() override;

  Action onClaimed_;
  std::vector<RewardRankChallenge> lines_;
};

// The rules and the table of rewards.
class UITutorialRankingChallenge : public UIPopupOnPopup {
 public:
  // With isInit it starts the first window. With isStart it has a start button in place of the close button.
  void Initialized(bool isInit, bool isStart) const;

  Handle<Button> btn_close;
  Handle<Button> btn_Start;
  // The chests of the first three ranks, and their bubbles.
  std::vector<Handle<Button>> btn_Ranking;
  std::vector<Handle<ItemTutorialReward>> listItemReward;
  // The bands after those three. Spare cells are hidden.
  std::vector<Handle<CellRankTutorial>> listCellRank;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

// Asks before all the rounds are reset.
class UIQuestPlayAgain : public UIPopupOnPopup {
 public:
  void InitData(Action action) { onAcept_ = std::move(action); }
  void CancelPopup() { Hide(); }
  void Acept();

  Handle<Button> btn_Cancel;
  Handle<Button> btn_Acept;

 private:
  void OnCreate() override;

  Action onAcept_;
};

}  // namespace plumfall
