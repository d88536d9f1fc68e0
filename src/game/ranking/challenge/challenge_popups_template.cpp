/*
 * Lays out the popups in code and stores handles to the widgets they work with in their public
 * fields. AddChallengePopups files one builder per popup in the manager's listPopupPrefab; a popup
 * is built when its entry is run on a root object, which first gets the component and then the
 * widgets. Texts and pictures that depend on the player start empty. BuildCellUser also makes the
 * rows of the screen's leaderboard, so a change to it shows in both places.
 */
#include "base/format.h"
#include "game/ranking/challenge/challenge_cells.h"
#include "game/ranking/challenge/challenge_parts_template.h"
#include "game/ranking/challenge/challenge_popups.h"
#include "game/ranking/challenge/ranking_challenge_manager.h"
#include "game/ranking/player_row_template.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

// The built-in table has eleven bands. Three go to the chests, and the other eight fill these
// cells, in four rows of two.
constexpr int kBandCells = 8;
constexpr int kClaimCells = 4;

// A square with the amount over the lower edge of its picture.
template <class Cell>
Cell& BuildRewardCell(GameObject& root, float size, float fontSize) {
  // Cell can be any component with img_Icon and txt_Number. The offsets scale with the size: at
  // 190 the picture is 133 wide and raised by 22.8, and the number sits 49.4 below the centre.
  auto& cell = root.Add<Cell>();
  ui::Place(root).Size(size);
  cell.img_Icon = ui::Icon(root, "img_Icon", "", size * 0.7f).At(0, size * 0.12f);
  cell.txt_Number = ui::Label(root, "txt_Number", "", ui::kHeading.Sized(fontSize)).Width(size).At(0, -size * 0.26f);
  return cell;
}

void BuildResult(UIResultRakingChallenge& self) {
  const auto frame = ui::Dialog(self, "challenge_result_title", {.width = 1000, .closable = false});
  const auto [podium, places] = ui::Podium(frame.panel, "podium");
  // The shine is made after the podium's own children, so it has to move to the first place among
  // them to be drawn behind.
  ui::Shine(podium, "shine", 620, ui::kGold).At(0, 70).Object().SetAsFirstSibling();
  for (const ui::PodiumPlace& place : places) {
    auto& result = place.holder->Add<RankResult>();
    result.portrait = place.portrait;
    result.txt_NameUser = place.nameText;
    // A place starts hidden, so whatever fills its result must also activate the holder.
    place.holder->SetActive(false);
    self.rankResults.emplace_back(result);
  }
  self.userPlayer = BuildCellUser(ui::Box(frame.panel, "userPlayer"));
  ui::Place(self.userPlayer->Object()).Width(890);
  self.btn_Clam = ui::Keyed(ui::TextButton(frame.panel, "btn_Clam", ""), "claim");
}

void BuildClaim(UIClaimPopupRankingChallenge& self) {
  const auto frame = ui::Dialog(self, "reward_title", {.width = 940, .closable = false});
  const auto prize = ui::Box(frame.panel, "prize", 420, 340);
  ui::Shine(prize, "shine", 520, ui::kGold);
  ui::Icon(prize, "cup", "ranking/challenge_cup").Size(396, 330);
  self.txt_Message = ui::Paragraph(frame.panel, "txt_Message", "", ui::kStrong);
  const auto cells = ui::Row(frame.panel, "cells", 14);
  for (int i = 0; i < kClaimCells; ++i) {
    self.listItemRes.emplace_back(BuildRewardCell<ItemReward>(ui::Well(cells, "reward"), 190, 60));
  }
  self.btn_Claim = ui::Keyed(ui::TextButton(frame.panel, "btn_Claim", ""), "collect");
}

Handle<ItemTutorialReward> AddChestBubble(GameObject& chest) {
  const auto bubble = ui::Make<ItemTutorialReward>(chest, "details").At(kTop, 0, 6).Hidden();
  const auto lines = ui::Grid(bubble, "lines", 3, {124, 124}, {6, 6}).Padding({22, 18, 22, 26}).In(kBottom, 0, 4);
  // The picture is a child of the grid so that it takes the grid's size, and floats so that it
  // does not use up a cell.
  ui::Art(lines, "bubble", "theme/speech_bubble").Stretch().Floating();
  ui::Art(bubble, "tail", "theme/speech_tail").In(kTop, 0, 22);
  bubble->transSpawn = lines;
  // Lines are made on demand. 124 is also the grid's cell size, and the two must change together.
  bubble->uiResRankingPrefab = [](GameObject& root) { BuildRewardCell<UIResRanking>(root, 124, 44); };
  return bubble;
}

// Has room for a single reward, which suits the built-in bands from rank 4 on: they pay one line
// of gold.
Handle<CellRankTutorial> AddBandCell(GameObject& grid) {
  const auto well = ui::Well(grid, "band");
  auto& cell = well.Object().Add<CellRankTutorial>();
  cell.txt_Top = ui::Label(well, "txt_Top", "", ui::kBody.Sized(38)).Width(236).Align(kLeft).In(kLeft, 22, 0);
  cell.reward = ui::Make<UIResRanking>(well, "reward").Size(140, 70).In(kRight, -14, 0);
  GameObject& reward = cell.reward->Object();
  cell.reward->img_Icon = ui::Icon(reward, "img_Icon", "", 54).In(kLeft);
  cell.reward->txt_Number = ui::Label(reward, "txt_NumberReward", "", ui::kCaption).Width(84).In(kRight);
  return cell;
}

void BuildRules(UITutorialRankingChallenge& self) {
  const auto frame = ui::Dialog(self, "challenge_title", {.width = 960});
  self.btn_close = frame.closeButton;
  ui::Keyed(ui::Paragraph(frame.panel, "rules", "", ui::kBody.Sized(44)), "challenge_rules").Width(820);
  const auto chests = ui::Row(frame.panel, "chests", 20);
  // Ranks count from 1 and the chest array from 0, so rank 2 takes kChallengeChests[1] and
  // medal_2. Both lists grow in the same pass, which keeps a button and its bubble at the same
  // index.
  for (int rank = 1; rank <= kMedalRanks; ++rank) {
    const auto card = ui::Card(chests, Format("btn_Ranking{}", rank)).Size(262, 240);
    ui::Icon(card, "chest", kChallengeChests[rank - 1], 200).At(10, 16);
    ui::Icon(card, "medal", Format("ranking/medal_{}", rank), 104).At(kTopLeft, 40, -44);
    ui::Icon(card, "info", "icons/info", 56).At(kBottomRight, -36, 46);
    self.btn_Ranking.push_back(ui::Clickable(card));
    self.listItemReward.push_back(AddChestBubble(card));
  }
  const auto bands = ui::Grid(frame.panel, "bands", 2, {407, 80}, {12, 10});
  for (int i = 0; i < kBandCells; ++i) self.listCellRank.push_back(AddBandCell(bands));
  self.btn_Start = ui::Keyed(ui::TextButton(frame.panel, "btn_Start", ""), "challenge_start");
}

void BuildQuestion(UIQuestPlayAgain& self) {
  const auto frame = ui::Dialog(self, "challenge_replay_title", {.closable = false});
  ui::Icon(frame.panel, "cup", "ranking/challenge_cup").Size(300, 250);
  ui::Keyed(ui::Paragraph(frame.panel, "question", ""), "challenge_replay_question");
  const auto answers = ui::Row(frame.panel, "answers", 24);
  self.btn_Cancel = ui::Keyed(ui::TextButton(answers, "btn_Cancel", "", ui::Tone::Blue), "no").Width(340);
  self.btn_Acept = ui::Keyed(ui::TextButton(answers, "btn_Acept", ""), "yes").Width(340);
}

template <class Popup>
void AddPrefab(RankingChallengeManager& manager, void (*build)(Popup&)) {
  // The key is the popup's type, taken from the builder's parameter, so a second builder for the
  // same type would replace the first.
  manager.listPopupPrefab[TypeName<Popup>()] = [build](GameObject& root) { build(root.Add<Popup>()); };
}

}  // namespace

CellUser& BuildCellUser(GameObject& row) {
  auto& cell = row.Add<CellUser>();
  cell.row = ui::BuildPlayerRow(row, {.nameWidth = 270, .endRoom = 112});
  cell.obj_ResTreasure = ui::Icon(row, "obj_ResTreasure", "", 108).At(kRight, -74, 8);
  // The gold and the chest share the row's end, so showing both would draw one over the other.
  cell.obj_ResGold = BuildRewardCell<UIResRanking>(ui::Box(row, "obj_ResGold").At(kRight, -74, 4), 96, 36);
  for (const std::string_view chest : kChallengeChests) cell.chests.push_back(Sprite::Find(chest));
  cell.sprite_BGRank2 = Sprite::Find("theme/row_silver");
  cell.sprite_BGRankResult = Sprite::Find("theme/row_highlight");
  return cell;
}

void AddChallengePopups(RankingChallengeManager& manager) {
  AddPrefab(manager, BuildResult);
  AddPrefab(manager, BuildClaim);
  AddPrefab(manager, BuildRules);
  AddPrefab(manager, BuildQuestion);
}

}  // namespace plumfall
