/*
 * Builds the challenge's main screen in code and attaches the challenge to the game.
 * BuildChallengeScreen creates the parts from back to front and stores their handles in the
 * screen, which fills in scores, times and states later; fixed captions get their text by key.
 * AddRankingChallenge sets up the configuration, the manager and its popups on one object, apart
 * from the screen, so they do not depend on the screen being open.
 */
#include "game/ranking/challenge/challenge_templates.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "game/ranking/challenge/challenge_parts_template.h"
#include "game/ranking/challenge/config_ranking_challenge.h"
#include "game/ranking/challenge/ranking_challenge_manager.h"
#include "game/ranking/challenge/ui_main_screen_ranking_challenge.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

using ChallengeScreen = UIMainScreenRankingChallenge;

constexpr float kHeaderHeight = 318;
constexpr float kFooterHeight = 196;
// Four cells with gaps of 16 take 936, the same width as the three totals of 300 with gaps of 18
// above them.
constexpr Vec2 kRoundCell{222, 148};

void BuildHeader(ChallengeScreen& self, GameObject& root) {
  const auto banner = ui::Icon(root, "banner", "ranking/challenge_banner").Size(810, 288).In(kTop, 0, -20);
  ui::Keyed(ui::Label(banner, "title", "", ui::kTitle.Sized(66).Colored(ui::kGold)), "challenge_title")
      .Size(460, 100)
      .At(144, 20);
  self.txt_TimeCountDown = ui::Counter(banner, "txt_TimeCountDown", "icons/clock").Width(300).At(156, -72);
  self.btn_Tutorial = ui::RoundButton(root, "btn_Tutorial", "icons/question").Size(112).At(kTopLeft, 70, -80);
  self.btn_Close = ui::CloseButton(root, "btn_Close").Size(108, 112).At(kTopRight, -70, -80);
}

Handle<Text> AddTotal(GameObject& row, const std::string& name, std::string captionKey, Color color) {
  const auto well = ui::Well(row, name + "Well").Size(300, 124);
  ui::Keyed(ui::Label(well, "caption", "", ui::kSmall.Colored(ui::kBrown)), std::move(captionKey)).Width(270).At(0, 34);
  return ui::Label(well, name, "0", ui::kHeading.Sized(58).Colored(color)).Width(270).At(0, -20);
}

// The round's texts carry small sizes in their tags, so the label is magnified.
ui::Widget<Text> AddRoundText(GameObject& look, std::string name, ui::TextStyle style) {
  // The zoom applies to the box as well: 88 by 54 becomes about 194 by 119, which still fits the
  // cell, and size 15 reads as 33.
  constexpr float kZoom = 2.2f;
  return ui::Label(look, std::move(name), "", style.Sized(15)).Size(88, 54).Scale(kZoom).At(0, 8);
}

Handle<RoundCell> AddRoundCell(GameObject& row, int index) {
  const auto cell = ui::Make<RoundCell>(row, Format("round{}", index + 1)).Size(kRoundCell.x, kRoundCell.y);
  const auto addLook = [&](std::string name, std::string_view picture) {
    // The four looks lie over each other and all start hidden, so a cell is blank until one is
    // activated. Each has its own text, because a label is hidden along with its look.
    return ui::Art(cell, std::move(name), picture).Stretch().Hidden();
  };
  const auto locked = addLook("obj_DontActive", "theme/row_silver");
  cell->obj_DontActive = locked;
  cell->txt_Off = AddRoundText(locked, "txt_Off", ui::kBody.Colored(Color::FromHex(0x8793a8)));
  ui::Icon(locked, "lock", "icons/lock", 54).At(kTopRight, -16, -14);

  const auto next = addLook("obj_Active", "theme/row_highlight");
  cell->obj_Active = next;
  cell->txt_On = AddRoundText(next, "txt_On", ui::kBody.Colored(Color::FromHex(0x2f7a16)));

  const auto played = addLook("obj_Core", "theme/row_gold");
  cell->obj_Core = played;
  cell->txt_Score = AddRoundText(played, "txt_Score", ui::kStrong);
  ui::Icon(played, "tick", "icons/tick", 54).At(kTopRight, -16, -14);

  const auto offer = addLook("obj_ActiveAds", "theme/row_gold");
  cell->obj_ActiveAds = offer;
  // Raised from 8 to 20 to make room for the replay button along the lower edge.
  cell->txt_Score_Ads = AddRoundText(offer, "txt_Score_Ads", ui::kStrong).At(0, 20);
  const auto retry =
      ui::IconTextButton(offer, "btn_ReplayTurn", "icons/ad", " ").Size(kRoundCell.x - 8, 72).At(kBottom, 0, 6);
  cell->btn_ReplayTurn = retry;
  cell->txt_retry = retry.Part<Text>("label");
  return cell;
}

void BuildLeaderboard(ChallengeScreen& self, GameObject& panel) {
  // The rounds start 192 below the panel's top and are 148 high, so they end at 340; the inset of
  // 372 leaves 32 under them.
  const auto well = ui::Well(panel, "leaderboard").Stretch({46, 372, 46, 60});
  const auto list = ui::LongList(well, "list", BuildCellUser, 8).Stretch({10, 4});
  // Holds the opacity that the clip's fade of the list changes.
  list.Object().Add<CanvasGroup>();
  self.scrollController = well.Object().Add<ScrollController>();
  self.scrollController->recyclableScrollRect = list;

  constexpr float kLoadingSeconds = 0.5f;
  ui::Icon(well, "spinner", "fruits/orchard/plum", 150).Hidden();
  auto& figure = well.Object().Add<Figure>();
  // The parts are found by name, so "spinner" and "list" must match the objects made above. The
  // spinner shows for 0.3 seconds, and the list fades in from 0.25 to 0.5. The event fires at 0.5,
  // once the list is fully visible, and the extra 0.1 keeps it inside the clip.
  figure.AddClip(AnimationEvent::kClip, kLoadingSeconds + 0.1f)
      .Show("spinner", {{0, 1}, {0.3f, 0}})
      .Spin("spinner", -540)
      .Fade("list", {{0.25f, 0}, {kLoadingSeconds, 1}})
      .Event(kLoadingSeconds, "EndLoading");
  self.animator = well.Object().Add<AnimationEvent>();
  self.animator->animator = figure;
}

void BuildFooter(ChallengeScreen& self, GameObject& root) {
  // Half the footer's height, 98, centres the row in the strip that the board leaves free.
  const auto row = ui::Row(root, "footer", 24).At(kBottom, 0, kFooterHeight / 2);
  self.btn_Join = ui::Keyed(ui::IconTextButton(row, "btn_Join", "icons/play", "", ui::Tone::Green), "challenge_join")
                      .Size(600, 152);
  self.btn_ReplayAds =
      ui::Keyed(ui::IconTextButton(row, "btn_ReplayAds", "icons/ad", ""), "challenge_replay").Width(490);
  const auto ticket = ui::TextButton(row, "btn_ReplayTicket", "").Width(490);
  // This button carries a caption and a price side by side, so both float at fixed offsets instead
  // of using the button's own label.
  ui::Keyed(ui::Label(ticket, "caption", "", ui::kHeading), "challenge_replay").Width(250).At(-86, 10).Floating();
  self.txt_CountTicketReplay = ui::Amount(ticket, "txt_CountTicketReplay", "icons/ticket").At(132, 10).Floating();
  self.btn_ReplayTicket = ticket;
}

void BuildChallengeScreen(ChallengeScreen& self, GameObject& root) {
  ui::Blocker(root, "blocker");
  ui::Backdrop(root, "backdrop", "backdrops/autumn");
  BuildHeader(self, root);

  const auto panel = ui::Panel(root, "board").Stretch({20, kHeaderHeight, 20, kFooterHeight});
  const auto totals = ui::Row(panel, "totals", 18).In(kTop, 0, -50);
  self.txt_ScoreCurrent = AddTotal(totals, "txt_ScoreCurrent", "challenge_total", kWhite);
  self.txt_ScoreHigh = AddTotal(totals, "txt_ScoreHigh", "challenge_best", ui::kGold);
  self.txt_RankCurrent = AddTotal(totals, "txt_RankCurrent", "challenge_rank", kWhite);
  const auto rounds = ui::Row(panel, "rounds", 16).In(kTop, 0, -192);
  // A cell's place in the list is its round's index, the same one that GetScoreRound takes.
  for (int round = 0; round < RankingChallengeManager::CountRound; ++round) {
    self.listRoundCell.push_back(AddRoundCell(rounds, round));
  }
  BuildLeaderboard(self, panel);

  BuildFooter(self, root);
  // Made last, so that what is put under it is drawn over the rest of the screen.
  self.transformSpawn = ui::Group(root, "transformSpawn");
}

}  // namespace

void AddRankingChallenge(GameObject& managers) {
  GameObject& object = managers.AddChild("RankingChallenge");
  // On creation it connects to the end of loading. Added after that signal, it would miss it and
  // keep the built-in values.
  object.Add<ConfigRankingChallenge>();
  auto& manager = object.Add<RankingChallengeManager>();
  manager.dataIcon = {Sprite::Find("icons/coin"), Sprite::Find("icons/ticket")};
  AddChallengePopups(manager);
}

void RegisterChallengeTemplates() {
  RegisterUI(BuildChallengeScreen);
  RegisterRoundTemplates();
}

void MakeChallengeButton(GameObject& button) {
  // The object must already have its Button.
  button.Add<BtnRankChallenge>().btn_RankChallenge = button.Require<Button>();
}

}  // namespace plumfall
