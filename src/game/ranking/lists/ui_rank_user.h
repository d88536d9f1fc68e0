#pragma once
// One row of a ranking list: the player's or another user's name, avatar, flag, rank and level or score.

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "game/ranking/scrolls/visual_scroll_obj.h"

namespace plumfall {

class GameObject;
class GoldenText;
class Image;
class Text;
struct DataUser;

// The looks of a league list's rows.
enum class RowZone : uint8_t { Normal = 0, PromotionMarker = 1, WarningMarker = 2 };

// Any reference may be missing on a given look of the row; a missing one is skipped.
class UIRankUser : public Component, public IVisualScrollObj {
 public:
  static constexpr float kLiftScale = 1.1f;
  static constexpr float kLiftSeconds = 0.5f;

  void SetActiveVisual(bool isOn) override;
  void VisualOnStartMove(Action done) override;
  void VisualOnEndMove(Action done) override;
  virtual void SetBaseInfor(const DataUser& user, bool isPlayer, bool isGolden = false);

  // A level or a score.
  void SetTextLevel(int value) const;
  // The rank text that this row uses.
  [[nodiscard]] Handle<Text> txtRank() const;
  // A league score.
  void SetScore(int score) const;
  void VisualZone(RowZone type) const;
  void VisualTextName(const std::string& name, bool isPlayer, bool isGolden) const;
  void SetGold(int) const {}
  [[nodiscard]] bool IsPlayer() const { return isPlayer; }

  Handle<Text> txtName;
  Handle<GoldenText> txtGoldenName;
  Handle<Text> txtRanking;
  Handle<Text> txtScoreLeagues;
  Handle<Text> txtLevel;
  Handle<Image> imgAvatar;
  Handle<Image> imgBg;
  Handle<Image> imgRank;
  Handle<Image> imgCountry;
  // The row's visible part, which lifts during a move.
  Handle<GameObject> visual;
  Handle<GameObject> objPromotionZone;
  Handle<GameObject> objWarningZone;
  Handle<GameObject> objPlayer;
  // A language key for the level text, which gets the number after a blank.
  std::string prefixLevelValue;
  Handle<GameObject> holderPlayer;
  Handle<GameObject> holderOther;
  Handle<Text> txtScoreLeaguesPlayer;
  Handle<Text> txtRankPlayer;

 protected:
  void OnDisable() override;

  bool isPlayer = false;
};

}  // namespace plumfall
