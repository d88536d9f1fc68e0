/*
 * Builds the object trees of the season-end popup and the x-cup popup and stores their parts in
 * the components' fields. BuildEndGame creates the standings and result components and lets
 * BuildStandings and BuildResult fill them. BuildLeagueRow serves both the scrolling list and the
 * player's own row, so the two look alike. Several vectors are read by index in the components'
 * code, which makes the order of their entries part of the contract.
 */
#include "game/ranking/leagues/leagues_template.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "engine/ui/text.h"
#include "game/ranking/leagues/league_end_game.h"
#include "game/ranking/leagues/ranking_leagues_panel.h"
#include "game/ranking/leagues/ui_ranking_receive_xcup.h"
#include "game/ranking/lists/ranking_template.h"
#include "game/ranking/lists/ui_rank_user.h"
#include "game/ranking/player_row_template.h"
#include "game/ranking/scrolls/visual_scroll_base.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/group_res_ui.h"
#include "game/ui/widgets/list_res_ui.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

// League 1 first. The fourth league has the crowned cup.
constexpr std::array<std::string_view, 6> kLeagueCups = {"ranking/league_bronze",  "ranking/league_silver",
                                                         "ranking/league_gold",    "ranking/league_master",
                                                         "ranking/league_emerald", "ranking/league_diamond"};
constexpr float kPanelWidth = 960;
constexpr float kPanelHeight = 1560;
constexpr float kLadderCup = 120;
// Shared by the result card and the loading veil, so that the veil keeps covering the card when
// the size changes.
constexpr Vec2 kResultCardSize{820, 900};
// One loop is a full turn of 360 degrees, so it ends where it began and repeats without a jump.
constexpr float kSpinnerSecondsPerTurn = 1.2f;

Sprite Picture(std::string_view name) { return Sprite::Find(name); }

Handle<GameObject> AddMarker(GameObject& root, std::string name, std::string key, ui::Tone tone,
                             std::string_view arrow) {
  // Stretched over the whole row, so it can stand in for the player's entry, and hidden until a
  // zone is asked for.
  const auto marker = ui::Box(root, std::move(name)).Stretch().Hidden();
  ui::Keyed(ui::Ribbon(marker, "ribbon", "", tone), std::move(key)).Width(620).At(0, 0);
  ui::Icon(marker, "arrowLeft", arrow, 64).In(kLeft, 40, 0);
  ui::Icon(marker, "arrowRight", arrow, 64).In(kRight, -40, 0);
  return marker;
}

// Creates the steps in league order, because RankingLeaguesPanel takes the button at index i for
// league i + 1.
void AddLadder(RankingLeaguesPanel& self, GameObject& parent) {
  const auto ladder = ui::Row(parent, "ladder", 22).In(kTop, 0, -300);
  for (int i = 0; i < std::ssize(kLeagueCups); ++i) {
    GroupLeaguesInfor group;
    const auto button = ui::PictureButton(ladder, Format("league{}", i + 1), kLeagueCups[i], kLadderCup);
    group.btnInfor = button;
    group.objActive = ui::Art(button, "objActive", "theme/rounded_outline").Stretch({-8}).Tint(ui::kGold).Hidden();
    // The step starts dimmed, with its chest showing and without outline or tick. It keeps that
    // look until initLeagues runs, which needs a joined season.
    group.objDeactive = ui::Art(button, "objDeactive", "theme/rounded_small").Stretch().Tint({0, 0, 0, 0.45f});
    group.objGift = ui::Icon(button, "objGift", "ranking/chest_wood", 54).In(kBottomRight, 10, -10);
    // Shares the chest's place, since initLeagues shows one or the other: the chest while the
    // league's gift is unclaimed, the tick afterwards.
    group.objTick = ui::Icon(button, "objTick", "icons/tick", 54).In(kBottomRight, 10, -10).Hidden();
    // The group is copied into the list, so its handles have to be set before this point.
    self.groupLeaguesInfor.push_back(group);
  }
}

void BuildStandings(RankingLeaguesPanel& self, GameObject& panel) {
  self.imgCup = ui::Icon(panel, "imgCup", kLeagueCups[0], 140).In(kTop, -300, -104);
  const auto time = ui::Counter(panel, "txtTime", "icons/clock", "").Width(340).In(kTop, 80, -130);
  self.txtTime = time;
  // The counter's own object carries the background image, which the panel swaps by league and
  // hides together with the time.
  self.imgBgTime = time.Object().Require<Image>();
  self.imgArrowUpRank = ui::Icon(panel, "imgArrowUpRank", "icons/arrow_up", 60).In(kTop, 20, -220);
  self.txtUpRank = ui::Label(panel, "txtUpRank", "", ui::kCaption).Width(300).Align(kLeft).In(kTop, 210, -220);
  // Down comes first: initUpRank picks index 1 for a climb or no change and index 0 for a fall.
  self.spArrowUpRank = {Picture("icons/arrow_down"), Picture("icons/arrow_up")};
  AddLadder(self, panel);

  // The bottom inset includes the row height, so the list ends above the player's own row even if
  // that height changes.
  const auto well = ui::Well(panel, "standings").Stretch({40, 460, 40, 60 + ui::kPlayerRowHeight + 16});
  const auto list = ui::LongList(well, "scroll", [](GameObject& row) { BuildLeagueRow(row); }).Stretch({10, 6});
  auto& scroll = list.Object().Add<RankingVisualScroll>();
  // The ranking scroll drives the list on its own object, and the panel talks only to this
  // wrapper.
  scroll.scroll = list;
  self.scroll = scroll;
  scroll.objBlockInteractable = ui::Blocker(well, "objBlockInteractable").Stretch().Hidden();

  const auto mine = ui::Box(panel, "myRank", 860, ui::kPlayerRowHeight).In(kBottom, 0, 50);
  // Built like the list's rows, because initUserRanking fills both kinds.
  self.myRank = BuildLeagueRow(mine.Object());
  // Rank indexes 0 to 2 get these medals; from index 3 on the row shows a number.
  self.spRank = {Picture("ranking/medal_1"), Picture("ranking/medal_2"), Picture("ranking/medal_3")};
  // Under the league's cup, one medal per rewarded rank tells what that rank earns.
  const auto medals = ui::Row(panel, "rankRewards", 10).In(kTop, -300, -210);
  // Pushed in rank order, since the panel turns button index i into rank i + 1 when it looks up
  // the reward.
  for (int rank = 1; rank <= kMedalRanks; ++rank)
    self.btnRankInfor.push_back(
        ui::PictureButton(medals, Format("rankReward{}", rank), Format("ranking/medal_{}", rank), 54));
  // The order is fixed by BackgroundIndex in the panel's code: promoted, normal, warned.
  self.spBGUser = {Picture("theme/row_highlight"), Picture("theme/row"), Picture("theme/row_silver")};
  self.objNotJoinLeagues = ui::Keyed(ui::NoticePlate(panel, "objNotJoinLeagues"), "league_not_joined").Object();

  const auto info = ui::Panel(panel, "inforRankLeagues").Size(820, 560).Hidden();
  self.inforRankLeagues = info.Object();
  ui::Keyed(ui::Paragraph(info, "text", "", ui::kBody), "league_info").Size(720, 380).At(0, 40);
  const auto closeInfo = ui::Keyed(ui::TextButton(info, "btnCloseInfo", ""), "ok").Size(360, 120).In(kBottom, 0, 40);
  const auto openInfo = ui::RoundButton(panel, "btnInfo", "icons/question").Size(100).In(kTopRight, -60, -110);
  // The panel's OnCreate connects entry 0 to opening the information and entry 1 to closing it, so
  // these two can't trade places.
  self.btnInfor = {openInfo, closeInfo};
  self.groupRes = ui::ResTooltip(panel, "groupRes");
  self.blockRaycast = ui::Blocker(panel, "blockRaycast").Stretch().Hidden();
}

void BuildResult(RankingResultLeagues& self, GameObject& root) {
  ui::Dim(root, "dim");
  const auto card = ui::Panel(root, "card").Size(kResultCardSize.x, kResultCardSize.y);
  self.txtSTT = ui::Label(card, "txtSTT", "", ui::kTitle.Colored(ui::kGold)).Width(600).In(kTop, 0, -150);
  // The component takes a list of cups and sets them all to the same sprite; this card has one per
  // side.
  self.imgCup.push_back(ui::Icon(card, "imgCup", kLeagueCups[0], 220).In(kTop, -160, -260));
  ui::Icon(card, "arrow", "icons/arrow_right", 90).In(kTop, 0, -330);
  self.imgCupNext.push_back(ui::Icon(card, "imgCupNext", kLeagueCups[0], 220).In(kTop, 160, -260));
  self.objRankAbove = ui::Box(card, "objRankAbove", 200, 200).In(kTop, 0, -500).Object();
  // A child of objRankAbove, so it disappears with it when rewards are shown.
  self.imgRankAbove = ui::Icon(*self.objRankAbove, "imgRankAbove", "icons/tick", 160);
  // A cross would read as a close button on the card.
  self.spTickAboveRank = {Picture("icons/star_off"), Picture("icons/tick")};
  // Takes nearly the same place as objRankAbove, which works because Initialied shows just one of
  // them.
  self.visualGiftRank = ui::ResList(card, "visualGiftRank").In(kTop, 0, -520);
  self.btnStartNewLeagues =
      ui::Keyed(ui::TextButton(card, "btnStartNewLeagues", ""), "league_start_new").In(kBottom, 0, 50);
  // Only the cup is set. The title and background images that the other sprites would go to are
  // not assigned here, and Initialied skips unset images.
  for (const std::string_view cup : kLeagueCups) self.spLeagues.push_back({Picture(cup), {}, {}, {}});
}

void BuildEndGame(UIRankLeaguesEndGame& self, GameObject& root) {
  const auto parts = ui::Dialog(self, "league_title", {.width = kPanelWidth, .height = kPanelHeight});
  // The standings live inside the dialog's panel, while the result card and the overlays below
  // hang on the popup's root and can cover the dialog.
  auto& standings = ui::Make<RankingLeaguesPanel>(parts.panel, "rankLeagues").Stretch().Object();
  self.rankLeagues = standings.Require<RankingLeaguesPanel>();
  BuildStandings(*self.rankLeagues, standings);
  // One entry per league in ladder order, because Initialied looks the art up by league number
  // minus one.
  for (const std::string_view cup : kLeagueCups)
    self.rankLeagues->spLeagues.push_back({Picture(cup), {}, {}, Picture("theme/pill")});
  auto& result = ui::Make<RankingResultLeagues>(root, "resultLeagues").Stretch().Object();
  self.resultLeagues = result.Require<RankingResultLeagues>();
  BuildResult(*self.resultLeagues, result);
  // Stays off until Initialized finds a joined season that has ended.
  result.SetActive(false);

  const auto request = ui::Box(root, "panelRequestAgain").Stretch().Hidden();
  self.panelRequestAgain = request.Object();
  ui::Dim(request);
  // The width fits the two buttons below: 50 + 320 + 20 + 320 + 50 = 760.
  const auto again = ui::Panel(request, "panel").Size(760, 460);
  ui::Keyed(ui::Paragraph(again, "text", "", ui::kBody), "league_claim_failed").Size(660, 200).At(0, 70);
  self.btnRequestClaim =
      ui::Keyed(ui::TextButton(again, "btnRequestClaim", ""), "retry").Size(320, 120).In(kBottomLeft, 50, 40);
  self.btnCloseRequest = ui::Keyed(ui::TextButton(again, "btnCloseRequest", "", ui::Tone::Blue), "close")
                             .Size(320, 120)
                             .In(kBottomRight, -50, 40);
  // Over the result's card, which takes no second tap while the claim is on its way.
  const auto loading = ui::Box(root, "objLoading", kResultCardSize.x, kResultCardSize.y).Hidden();
  self.objLoading = loading.Object();
  ui::Art(loading, "veil", "theme/rounded_small").Stretch(22).Tint({1, 1, 1, 0.7f});
  ui::Icon(loading, "spinner", "fruits/orchard/plum", 150);
  // The spin finds its target by name, so this has to match the icon created just above.
  ui::Loop(loading, kSpinnerSecondsPerTurn, "Turn").Spin("spinner", -360);
}

void BuildReceiveXCup(UIRankingReceiveXCup& self, GameObject&) {
  const auto parts = ui::Dialog(self, "xcup_title", {.width = 820, .height = 900});
  self.fxOpenchest = ui::Shine(parts.panel, "fxOpenchest", 620, ui::kGold).At(0, 20).Object();
  // The two chest pictures share this box, and the clips below address them by the names
  // \"closed\" and \"open\"; renaming a child means changing the clips too.
  const auto chest = ui::Box(parts.panel, "visualChest", 420, 420).At(0, 20);
  auto& visual = chest.Object().Add<VisualChest>();
  ui::Icon(chest, "closed", "ranking/chest_gold", 360);
  ui::Icon(chest, "open", "ranking/chest_gold_open", 360).Hidden();
  auto& figure = chest.Object().Add<Figure>();
  figure.AddClip("Idle", 1.6f).Pulse("closed", {1.04f, 1.04f});
  // The closed chest sways until 0.8 seconds, when the pictures swap. The open one then grows from
  // 0.8 to full size in the last 0.1 seconds.
  figure.AddClip("Open", 0.9f)
      .Sway("closed", 8, 3)
      .Show("closed", {{0, 1}, {0.8f, 0}})
      .Show("open", {{0, 0}, {0.8f, 1}})
      .Scale("open", {{0.8f, 0.8f}, {0.9f, 1.0f, Ease::OutBack}});
  // Sets the visibility of both pictures itself, so it looks right even when \"Open\" was not
  // played to its end.
  figure.AddClip("Idle_open", 1.6f).Show("closed", {{0, 0}}).Show("open", {{0, 1}}).Pulse("open", {1.03f, 1.03f});
  visual.figure = figure;
  self.visualChest = visual;
  const auto badge = ui::Badge(parts.panel, "objX2Leagues", "x2", ui::Tone::Green).Size(200, 130).At(170, 170);
  ui::ApplyStyle(*badge, ui::kTitle.Sized(80));
  self.objX2Leagues = badge.Object();
  ui::Keyed(ui::Paragraph(parts.panel, "text", "", ui::kBody), "xcup_text").Size(700, 160).In(kBottom, 0, 80);
}

}  // namespace

// Extends the common ranking row with both markers. A row can then change between player and
// marker as the list scrolls, without being rebuilt.
UIRankUser& BuildLeagueRow(GameObject& row) {
  UIRankUser& self = BuildRankUserRow(row);
  self.objPromotionZone =
      AddMarker(row, "objPromotionZone", "league_promotion_zone", ui::Tone::Green, "icons/arrow_up");
  self.objWarningZone = AddMarker(row, "objWarningZone", "league_warning_zone", ui::Tone::Red, "icons/arrow_down");
  return self;
}

void RegisterLeagueTemplates() {
  RegisterUI(BuildEndGame);
  RegisterUI(BuildReceiveXCup);
}

}  // namespace plumfall
