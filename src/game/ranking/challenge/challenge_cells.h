#pragma once
// The small parts of the challenge's screens: leaderboard rows, podium places and reward lines.

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace plumfall {

class Image;
class PlayerPortrait;
class PlayerRow;
class Text;
struct ConfigRewardRank;
struct DataUserRanking;

// One line of a reward.
class ItemReward : public Component {
 public:
  void InitData(Sprite sprite, int number) const;
  // A band's first line, which stands for the whole band. Blank without a band or a line.
  void ShowFirstLine(const ConfigRewardRank* band) const;

  Handle<Image> img_Icon;
  Handle<Text> txt_Number;

 private:
  [[nodiscard]] virtual std::string NumberText(int number) const;
};

// The same, with its thousands not grouped.
class UIResRanking : public ItemReward {
 private:
  [[nodiscard]] std::string NumberText(int number) const override { return std::to_string(number); }
};

// A row of the leaderboard, with the reward that its rank would earn.
class CellUser : public Component {
 public:
  // `index` counts from 0.
  void SetUpDataUser(const DataUserRanking& dataUser, int index, bool isResult) const;

  Handle<PlayerRow> row;
  // The first three ranks show a chest in place of an amount.
  Handle<Image> obj_ResTreasure;
  Handle<UIResRanking> obj_ResGold;
  std::vector<Sprite> chests;
  Sprite sprite_BGRank2;
  Sprite sprite_BGRankResult;
};

// A place on the podium. It is hidden until it has an entry.
class RankResult : public Component {
 public:
  void Initialized(const DataUserRanking& dataUser) const;
  [[nodiscard]] float langeText() const;

  Handle<PlayerPortrait> portrait;
  Handle<Text> txt_NameUser;
};

// A band in the rules' table.
class CellRankTutorial : public Component {
 public:
  void InitData(const ConfigRewardRank& data) const;

  Handle<Text> txt_Top;
  Handle<UIResRanking> reward;
};

// The bubble that lists what is in one of the top ranks' chests.
class ItemTutorialReward : public Component {
 public:
  // It stays shut for a rank that earns nothing.
  void InitData(int ranking);
  void Close() const;

  Template uiResRankingPrefab;
  Handle<GameObject> transSpawn;

 private:
  std::vector<Handle<UIResRanking>> listUIRes_;
};

}  // namespace plumfall
