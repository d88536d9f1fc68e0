/*
 * Builds the ranking page, its shared list rows and the ranking manager, and binds the built parts
 * to the fields that the screen's code fills later. The page has two tabs and, for each, a hidden
 * panel with a podium, a scrolling list and the player's own row. Nothing here shows a user:
 * UIRanking picks a panel and hands it the list. The manager gets a reward table worked out from
 * the league's number.
 */
#include "game/ranking/lists/ranking_template.h"

#include "engine/ui/shrink_to_fit.h"
#include "engine/ui/text.h"
#include "game/ranking/lists/ui_rank_user.h"
#include "game/ranking/lists/ui_ranking.h"
#include "game/ranking/player_row_template.h"
#include "game/ranking/ranking_manager.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/golden_text.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

constexpr float kTabsHeight = 112;
constexpr float kPodiumScale = 0.7f;
// The podium's size after scaling, 504 by 392.
constexpr Vec2 kPodiumSize{720 * kPodiumScale, 560 * kPodiumScale};
// The list takes this share of the panel from the bottom, and the podium stands on it; on a short screen the podium
// shrinks.
constexpr float kListShare = 0.68f;
constexpr float kListSide = 40;
constexpr float kGap = 14;

Handle<TabRankButton> AddTab(GameObject& row, std::string name, std::string key) {
  const auto tab = ui::Make<TabRankButton>(row, std::move(name)).Size(420, kTabsHeight);
  ui::Art(tab, "off", "theme/tab_off").Stretch({0, 10, 0, 0});
  // The lit picture lies over the unlit one and is the only one bound: TabRankButton changes its
  // alpha to let the other show through.
  tab->backGroundImg = ui::Art(tab, "backGroundImg", "theme/tab_on").Stretch();
  tab->label = ui::Keyed(ui::Label(tab, "label", "", ui::kCaption.Sized(48)), std::move(key)).Stretch({24, 22, 24, 8});
  // Deselect takes the first colour and Select the second, so the order matters.
  tab->colors = {ui::kCream, kWhite};
  tab->button = ui::Clickable(tab.Object());
  return tab;
}

// The leading users stand on the podium, with their level or score on their step.
void AddPodium(RankingGlobalPanel& panel, GameObject& root) {
  const auto area = ui::Box(root, "podiumArea").Stretch();
  area.Object().SetAnchors({0, kListShare}, {1, 1});
  // The holder has the scaled size while the podium scales itself by the same factor, so the
  // holder measures what is really drawn.
  const auto holder = ui::Make<ShrinkToFit>(area, "podiumHolder").Size(kPodiumSize.x, kPodiumSize.y).In(kBottom);
  const auto [podium, places] = ui::Podium(holder, "podium");
  podium.Scale(kPodiumScale).In(kCenter);
  for (const ui::PodiumPlace& place : places) {
    auto& row = place.holder->Add<UIRankUser>();
    row.txtName = place.nameText;
    row.imgAvatar = place.portrait->avatar;
    row.imgCountry = place.portrait->flag;
    row.txtLevel = ui::Label(*place.holder, "txtLevel", "", ui::kCaption.Sized(40).Colored(ui::kGold))
                       .Width(224)
                       .In(kBottom, 0, -58);
    // An empty prefix makes SetTextLevel write the bare number, as a classic score needs; the
    // level lists name a language key. The panel's isClassicRank must therefore be set before the
    // podium is built.
    row.prefixLevelValue = panel.isClassicRank ? "" : "ranking_level";
    // The panel puts its first user in the first of these rows, the second in the next and so on,
    // so the order of the places decides who stands where.
    panel.userRankTop.push_back(row);
  }
}

RankingGlobalPanel& AddPanel(GameObject& parent, std::string name, bool isClassic) {
  // Leaves 126 free for the tabs: their height of 112 and a gap of 14.
  const auto panel = ui::Make<RankingGlobalPanel>(parent, std::move(name)).Stretch({0, kTabsHeight + kGap, 0, 0});
  panel->isClassicRank = isClassic;
  AddPodium(*panel, panel.Object());

  const auto mine = ui::Box(panel, "myRank", 900, ui::kPlayerRowHeight).In(kBottom, 0, 0);
  panel->myRank = BuildRankUserRow(mine.Object());
  panel->myRank->prefixLevelValue = isClassic ? "" : "ranking_level";

  // The larger inset keeps the list clear of the player's own row, which stands at the bottom of
  // the panel.
  const auto well = ui::Well(panel, "listWell").Stretch({kListSide, kGap, kListSide, ui::kPlayerRowHeight + kGap});
  well.Object().SetAnchors({0, 0}, {1, kListShare});
  const std::string prefix = isClassic ? "" : "ranking_level";
  // The row builder holds its own copy of the prefix, so rows can be built after this function has
  // returned.
  panel->scroll = ui::LongList(well, "scroll", [prefix](GameObject& row) {
                    BuildRankUserRow(row).prefixLevelValue = prefix;
                  }).Stretch({10, 6});
  // Panels start hidden; BuildTab shows the one that belongs to the chosen tab.
  panel.Hidden();
  return *panel;
}

// Each league pays more than the one below it, to its first three and for reaching it.
std::vector<DB_GiftLeagues> LeagueRewards() {
  const auto gold = [](int amount) { return DataResource({RES_type::GOLD, 0}, amount); };
  const auto tickets = [](int amount) { return DataResource({RES_type::TICKET, 0}, amount); };
  std::vector<DB_GiftLeagues> table;
  // Leagues count from 1, so the rewards of league n stand at index n - 1.
  for (int league = 1; league <= static_cast<int>(ELeaguesRank::Diamond); ++league) {
    const int scale = league;
    DB_GiftLeagues& row = table.emplace_back();
    row.leaguesRank = static_cast<ELeaguesRank>(league);
    // League 3 pays its first 900 gold and 9 tickets, its second 600 and 6, its third 300 and 3,
    // and 750 gold for reaching it.
    row.giftRank = {{{gold(300 * scale), tickets(3 * scale)}},
                    {{gold(200 * scale), tickets(2 * scale)}},
                    {{gold(100 * scale), tickets(scale)}}};
    row.giftLeagues = {gold(250 * scale)};
  }
  return table;
}

}  // namespace

RankingManager& AddRankingManager(GameObject& managers) {
  auto& manager = managers.AddChild("RankingManager").Add<RankingManager>();
  manager.db_giftLeagues = LeagueRewards();
  return manager;
}

UIRankUser& BuildRankUserRow(GameObject& root) {
  ui::Place(root).Size(900, ui::kPlayerRowHeight);
  auto& self = root.Add<UIRankUser>();
  const auto visual = ui::Box(root, "visual");
  PlayerRow& look = ui::BuildPlayerRow(visual.Object());
  visual.Stretch();
  self.visual = visual.Object();
  self.imgBg = look.background;
  self.objPlayer = look.playerFrame;
  self.imgRank = look.medal;
  self.txtRanking = look.rankText;
  self.imgAvatar = look.portrait->avatar;
  self.imgCountry = look.portrait->flag;
  self.txtName = look.nameText;
  // The level and both league scores share one text, so the last one written is what shows. A list
  // should set either the level or the score of a row, not both.
  self.txtLevel = look.scoreText;
  self.txtScoreLeagues = look.scoreText;
  self.txtScoreLeaguesPlayer = look.scoreText;
  const auto golden = ui::GoldenName(visual, "txtGoldenName", 42);
  // The golden name takes the plain name's width and starts hidden; VisualTextName shows one of
  // the two at a time.
  golden.Size(look.nameText->Object().Size().x, golden.Object().Size().y).In(kLeft, 284, 4).Hidden();
  golden->txtVisual->SetAlignment(kLeft);
  golden->txtMask->SetAlignment(kLeft);
  self.txtGoldenName = golden;
  return self;
}

UIRanking& BuildRankingScreen(GameObject& page, GameObject& content) {
  auto& self = page.Add<UIRanking>();
  const auto tabs = ui::Row(content, "tabs", 24).In(kTop, 0, 0);
  // UIRanking treats tab 0 as the level ranking and any other as the classic one, so the level tab
  // must stay first.
  self.tabRankButtons = {AddTab(tabs, "tabLevel", "ranking_tab_level"),
                         AddTab(tabs, "tabClassic", "ranking_tab_classic")};
  // BuildTab picks the panel by the tab's enum value, so this order has to agree with RankingTab.
  self.rankGlobals = {AddPanel(content, "rankGlobal", false), AddPanel(content, "rankClassic", true)};
  return self;
}

}  // namespace plumfall
