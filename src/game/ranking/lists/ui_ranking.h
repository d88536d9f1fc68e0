#pragma once
// The menu's ranking page: users by adventure level on one tab, by classic high score on the other, with the player
// placed among them each time a tab is built.

#include <array>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/signal.h"
#include "game/data/data_user.h"
#include "game/ui/menu_tab_panel.h"

namespace plumfall {

class Button;
class Image;
class RankingManager;
class RecyclingList;
class Text;
class UIRanking;
class UIRankUser;

enum class RankingTab { Global = 0, Classic = 1 };

// One tab's list: the leading users in fixed rows, the others in a recycling list, and the player's own row apart.
class RankingGlobalPanel : public Component {
 public:
  // The player is placed after every user with an equal or higher value; `playerIndex` is its place when it is below
  // them all.
  void Initialied(UIRanking& screen, std::vector<DataUser> list, int playerIndex, bool isClassic);
  void Show() const { Object().SetActive(true); }
  void Hide() const { Object().SetActive(false); }

  [[nodiscard]] const std::vector<DataUser>& Users() const { return users; }

  Handle<RecyclingList> scroll;
  Handle<UIRankUser> myRank;
  std::vector<Handle<UIRankUser>> userRankTop;
  Handle<UIRanking> uiRanking;
  bool isClassicRank = false;

 private:
  [[nodiscard]] int ValueOf(const DataUser& user) const;
  void initUserRanking(UIRankUser& row, const DataUser& user) const;

  std::vector<DataUser> users;
};

class TabRankButton : public Component {
 public:
  void Initialize(int tabIndex);
  void Select() const;
  void Deselect() const;

  Handle<Button> button;
  Handle<Image> backGroundImg;
  Handle<Text> label;
  // The label's colour: [0] normal, [1] selected.
  std::array<Color, 2> colors{};
  Signal<int> OnSelected;
  int index = 0;

 private:
  // The label's outline, which only the selected tab shows.
  float outlineWidth_ = 0;
};

// The menu calls Initialize when it builds its tabs and Active when the tab opens.
class UIRanking : public MenuTabPanel {
 public:
  void Initialize(ScreenUI& menu) override;
  void Active() override;

  void Initialized(bool showVisualScroll);
  void Show(Action hide);
  void OnSelectTab(int index);
  // The league claim, which the backend never answers.
  void RequestClaimGift();

  [[nodiscard]] RankingManager* manager() const;

  std::array<Handle<RankingGlobalPanel>, 2> rankGlobals;
  std::vector<Handle<TabRankButton>> tabRankButtons;
  Handle<GameObject> objLoading;
  Action onHide;

 private:
  void BuildTab(RankingTab tab);
};

}  // namespace plumfall
