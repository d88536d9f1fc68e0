#pragma once
// The challenge's screen and the menu's button for it. Opening the screen is what moves the challenge on: it starts
// the first window, tops up the leaderboard, and presents the result of a window that has ended or that ends while it
// is open.

#include <vector>

#include "engine/scene/routine.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Figure;
class RecyclingList;
class Text;
class UIMainScreenRankingChallenge;

// Hides its button while the challenge is not offered.
class BtnRankChallenge : public Component {
 public:
  static void openRankChallenge();

  Handle<Button> btn_RankChallenge;

 private:
  void OnCreate() override;
  void OnStart() override;
};

// One of the four rounds. Exactly one of its looks is shown.
class RoundCell : public Component {
 public:
  void Initialized(int index, UIMainScreenRankingChallenge& uiMain);
  // For a rewarded ad, plays this round again. The new score replaces the old, even when it is lower.
  void ReplayTurn();

  // Locked, next, played, and played with the offer of a replay.
  Handle<GameObject> obj_DontActive;
  Handle<GameObject> obj_Active;
  Handle<GameObject> obj_Core;
  Handle<GameObject> obj_ActiveAds;
  Handle<Text> txt_retry;
  Handle<Text> txt_Off;
  Handle<Text> txt_On;
  Handle<Text> txt_Score;
  Handle<Text> txt_Score_Ads;
  Handle<Button> btn_ReplayTurn;

 private:
  void OnCreate() override;
  [[nodiscard]] Handle<GameObject> CurrentLook() const;

  Handle<UIMainScreenRankingChallenge> uiMain_;
  int index_ = 0;
};

// Feeds the leaderboard to its list.
class ScrollController : public Component {
 public:
  // Opens the list at its top.
  void Init() const;
  // Keeps the scroll position.
  void Refresh() const;
  [[nodiscard]] static int GetItemCount();
  static void SetCell(GameObject& cell, int index);

  Handle<RecyclingList> recyclableScrollRect;
};

// Plays the leaderboard's loading clip, until the clip's own event ends it.
class AnimationEvent : public Component {
 public:
  static constexpr const char* kClip = "IsLoading";

  void BeginLoading() const;
  void EndLoading() const;

  Handle<Figure> animator;

 private:
  void OnCreate() override;
};

class UIMainScreenRankingChallenge : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  // A window back from the background shows the time left in its first frame, not at the countdown's next second,
  // and the result of a window that ended meanwhile.
  void OnApplicationPause(bool paused) override;

  void ReloadDataInMain();
  void SetUpMainPlayer(bool isNewChallenge);
  // Resets the rounds, owing none. The best total stays.
  static void SetDFMainRanking();
  // Shows the totals and the rank.
  void ResetData() const;
  void JoinPlay();
  // Once the window has ended, its result is decided: the buttons that would play or buy rounds for it present the
  // result instead, and charge nothing. True when it did so. Rounds paid for before the end, or by an ad shown before
  // it whose reward lands after, are still played first, and the result comes once the last of them has loaded.
  bool PresentEndedWindow();
  void ClosePopup();
  void ShowTutorial() const { OpenRules(false, false); }
  // These two offer to play all the rounds again.
  void ReplayByAds();
  void ReplayByTicket();
  void CheckReload() const;
  void ResetMapMain() const;
  // It runs only when the close button closes the screen, not when a round takes over.
  void SetOnClose(Action cb) { onClosePopup_ = std::move(cb); }

  Handle<ScrollController> scrollController;
  std::vector<Handle<RoundCell>> listRoundCell;
  Handle<AnimationEvent> animator;
  Handle<Button> btn_Close;
  Handle<Button> btn_Tutorial;
  Handle<Button> btn_Join;
  Handle<Button> btn_ReplayAds;
  Handle<Button> btn_ReplayTicket;
  Handle<Text> txt_TimeCountDown;
  Handle<Text> txt_ScoreCurrent;
  Handle<Text> txt_ScoreHigh;
  Handle<Text> txt_RankCurrent;
  Handle<Text> txt_CountTicketReplay;
  // The parent of the challenge's own popups.
  Handle<GameObject> transformSpawn;
  // Whether the end of a drag tops up the leaderboard.
  bool isReloadScollView = false;

 private:
  Routine ShowTimeLeft();
  // A window that ends while the screen is open presents its result by itself, as the buttons would, at the
  // countdown's next second or as the window comes back from the background; not over a popup of its own, a shop or a
  // full-screen ad (it comes at the next second after they close), nor while rounds paid for before the end are owed.
  void PresentEndAsItComes();
  void OpenRules(bool isInit, bool isStart) const;
  void ShowResult();
  void StartNextWindow();
  void ShowNewChallenge();
  void ShowTicketPrice() const;
  void Join();
  void ConfirmReplay(Action onAccept);
  void replayMode();

  Action onClosePopup_;
};

}  // namespace plumfall
