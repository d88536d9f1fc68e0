/*
 * Builds the race popup and the weekly missions popup as object trees, and creates the two event
 * managers with the tables they work from. Each Build function stores handles to the objects it
 * makes in the public fields of a component, which later fills the texts, moves the racers and
 * answers the clicks. The track's length and direction travel the same way, so the layout
 * constants here decide where the racers run. The handles have to be in place before a component's
 * OnCreate or Initialize reads them.
 */
#include "game/events/events_template.h"

#include "base/archive.h"
#include "base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/record_fields.h"
#include "game/events/event_manager.h"
#include "game/events/event_race_manager.h"
#include "game/events/race_popups.h"
#include "game/events/weekly_missions.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/list_res_ui.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

struct RaceRewardTable {
  static constexpr std::string_view kPath = "Data/RaceRewards";
  void Fields(Archive& a) { a.ArrayField("giftRank", giftRank); }
  std::vector<DB_GroupDataResource> giftRank;
};

struct LocalEventTable {
  static constexpr std::string_view kPath = "Data/LocalEvents";
  void Fields(Archive& a) { a.ArrayField("allDbEventLocal", allDbEventLocal); }
  std::vector<WrapGroupDB_Event> allDbEventLocal;
};

struct WeeklyMissionTable {
  static constexpr std::string_view kPath = "Data/WeeklyMissions";
  void Fields(Archive& a) { a.ArrayField("missionSOList", missionSOList); }
  std::vector<WeeklyMissionSO> missionSOList;
};

constexpr int kLanes = 5;
constexpr float kLaneGap = 150;
constexpr float kTrackHeight = kLanes * kLaneGap;
constexpr Vec2 kTrack{840, kTrackHeight};
constexpr float kRacerSize = 130;
// The racers' starting line, from the track's centre; they run to the finish flag on the right.
constexpr float kStartX = -kTrack.x / 2 + 90;
// On a track 840 wide the racers start at x = -420 + 90 = -330 and after the full 840 - 230 = 610
// stop at 280, which is 70 short of the finish flag's centre at 350. Moving the start without
// changing the length also moves the end.
constexpr float kRaceLength = kTrack.x - 230;

// Lanes count from the top, with y measured upwards from the track's centre: lane 0 lies at 375 -
// 75 = 300, lane 2 at 0 and lane 4 at -300.
float LaneY(int lane) { return kTrack.y / 2 - kLaneGap * (static_cast<float>(lane) + 0.5f); }

// The board uses this as its racer template. The two name labels share one spot because
// RaceObj::Initialize shows one and hides the other.
void BuildRacer(GameObject& root) {
  auto& racer = root.Add<RaceObj>();
  ui::Place(root).Size(kRacerSize, kRacerSize);
  racer.avatar = ui::Icon(root, "avatar", "events/racer_red", kRacerSize).At(0, -14);
  racer.txtName = ui::Label(root, "txtName", "", ui::kCaption.Sized(30)).Size(220, 40).At(kTop, 0, 4);
  racer.txtGoldenName = ui::GoldenName(root, "txtGoldenName", 30).Width(220).At(kTop, 0, 4);
}

void BuildTrack(PopupEventRace& board, GameObject& page) {
  const auto track = ui::Group(page, "track").Size(kTrack.x, kTrack.y).At(0, -10);
  const auto lanes = ui::Group(track, "lanes").Stretch();
  // Only the positions and the order of these markers count: PopupEventRace::OnCreate copies them,
  // and racer i takes marker i.
  const auto markers = ui::Group(track, "startPositionHolder").Stretch();
  for (int lane = 0; lane < kLanes; ++lane) {
    ui::Art(lanes, Format("lane{}", lane + 1), "events/race_lane").Size(kTrack.x, 128).At(0, LaneY(lane));
    ui::Group(markers, Format("start{}", lane + 1)).Size(10, 10).At(kStartX, LaneY(lane));
  }
  ui::Icon(track, "finishFlag", "events/finish_flag", 150).At(kTrack.x / 2 - 70, kTrack.y / 2 + 30);
  board.startPositionHolder = markers;
  // The holder stretches over the track just as the markers' group does, so a marker's position
  // suits a racer without conversion.
  board.holderUser = ui::Group(track, "holderUser").Stretch();
  board.raceLength = kRaceLength;
  // Replaces the component's upward default, so that the racers gain x with their levels and keep
  // the y of their lane.
  board.raceAxis = {1, 0};
  board.raceObjPf = BuildRacer;
}

void BuildRaceBoard(PopupEventRaceController& popup, GameObject& panel, GameObject& root) {
  const auto board = ui::Make<PopupEventRace>(panel, "popupEventRace").Stretch();
  popup.popupEventRace = board;
  board->btnClose = ui::CloseButton(board, "btnClose").At(kTopRight, -30, -30);
  board->txtTime = ui::Counter(board, "txtTime", "icons/clock").Width(340).In(kTop, 0, -130);
  board->txtDescription =
      ui::Paragraph(board, "txtDescription", "", ui::kSmall.Colored(ui::kBrown)).Size(800, 100).In(kTop, 0, -230);
  BuildTrack(*board, board);

  const auto medals = ui::Row(board, "rankInfor", 40).In(kBottom, 0, 60);
  // Places count from 1 in names and pictures but from 0 in the list: medal 1 becomes
  // btnRankInfor[0], and its click asks for the gifts at index 0.
  for (int place = 1; place <= EventRaceManager::kRewardedPlaces; ++place) {
    const auto medal =
        ui::PictureButton(medals, Format("btnRankInfor{}", place), Format("ranking/medal_{}", place), 130);
    board->btnRankInfor.push_back(medal);
  }
  // On the root, so that it keeps its size when a short screen scales the panel down.
  board->groupRes = ui::ResTooltip(root, "groupRes");

  // The veil of the second notice lies under the first.
  const auto again = ui::Group(board, "notiJoinTop").Stretch();
  ui::Dim(again, "dim");
  board->btnCloseNotiJoinTop =
      ui::Keyed(ui::TextButton(again, "btnCloseNotiJoinTop", ""), "race_join_again").At(0, -160);
  board->notiJoinTop = again;
  const auto over = ui::NoticePlate(board, "notiFinishEvent", "").At(0, 60);
  ui::Keyed(over, "race_over");
  board->notiFinishEvent = over.Object();
}

void BuildRaceJoin(PopupEventRaceController& popup, GameObject& panel) {
  const auto page = ui::Make<PopupJoinEventRace>(panel, "popupJoinEvent").Stretch();
  popup.popupJoinEvent = page;
  page->btnClose = ui::CloseButton(page, "btnClose").At(kTopRight, -30, -30);
  const auto well = ui::Well(page, "well").Size(760, 560).In(kTop, 0, -150);
  ui::Shine(well, "shine", 520);
  ui::Icon(well, "flag", "events/finish_flag", 260).At(150, 40);
  ui::Icon(well, "racer", "events/racer_red", 300).At(-110, -90);
  ui::Icon(well, "trophy", "icons/trophy", 150).At(-230, 150);
  page->decsText = ui::Paragraph(page, "decsText", "", ui::kBody).Size(780, 220).In(kTop, 0, -760);
  const auto places = ui::Row(page, "places", 60).In(kTop, 0, -1010);
  for (int place = 1; place <= EventRaceManager::kRewardedPlaces; ++place) {
    ui::Icon(places, Format("medal{}", place), Format("ranking/medal_{}", place), 150);
  }
  page->btnJoin = ui::Keyed(ui::TextButton(page, "btnJoin", ""), "race_join").In(kBottom, 0, 110);
}

void BuildRaceReward(PopupEventRaceController& popup, GameObject& panel) {
  const auto page = ui::Make<PopupReceiveGiftEventRace>(panel, "popupReceiveGift").Stretch();
  popup.popupReceiveGift = page;
  ui::Dim(page, "dim");
  const auto card = ui::Panel(page, "card").Size(860, 900);
  page->winFx = ui::Shine(card, "winFx", 620, ui::kGold).At(0, 230);
  ui::Icon(card, "trophy", "icons/trophy", 240).At(0, 230);
  page->txtDes = ui::Label(card, "txtDes", "", ui::kHeading.Sized(60)).Size(780, 90).At(0, 50);
  page->listResUI = ui::ResList(card, "listResUI").At(0, -120);
  page->btnClaim = ui::Keyed(ui::TextButton(card, "btnClaim", ""), "claim").In(kBottom, 0, 50);
}

void BuildRacePopup(PopupEventRaceController& popup, GameObject& root) {
  // The dialog has no close button of its own because the pages decide about closing: the board
  // holds its button back until its entry has played, and the reward page is left through the
  // claim button.
  const auto frame = ui::Dialog(popup, "race_title", {.width = 960, .height = 1560, .closable = false});
  BuildRaceJoin(popup, frame.panel);
  BuildRaceBoard(popup, frame.panel, root);
  // Built after the board so that it lies over it; the board stays active behind the veil until
  // the gift is claimed.
  BuildRaceReward(popup, frame.panel);
}

// The object names in this row are lookup keys: UpdateMissionUI finds the parts by paths such as
// "ProgressBar/ProgressFill" and "Star/Star Count", space included. It passes over a missing part
// without a message, so a renamed object simply stops being updated.
void BuildMissionRow(GameObject& row) {
  ui::Place(row).Size(800, 170);
  ui::Card(row, "card").Stretch();
  ui::Icon(row, "IconImage", "fruits/orchard/cherry", 120).In(kLeft, 24, 0);
  ui::Label(row, "DescriptionText", "", ui::kStrong.Sized(44)).Size(470, 60).In(kTopLeft, 160, -20);
  const auto bar = ui::ProgressBar(row, "ProgressBar").Size(470, 56).In(kBottomLeft, 160, 26);
  bar->Object().name = "ProgressFill";
  bar.Part<Text>("label").Object().name = "ProgressText";
  const auto star = ui::Group(row, "Star").Size(130, 130).In(kRight, -24, 0);
  ui::Icon(star, "star", "icons/star", 120);
  ui::Label(star, "Star Count", "", ui::kCaption.Sized(40)).Size(100, 50).At(0, -6);
  // Starts hidden; UpdateMissionUI shows either this tick or the star count, depending on whether
  // the mission is done.
  ui::Icon(star, "Checkmark", "icons/tick", 80).At(34, -34).Hidden();
}

void BuildWeeklyMissions(UIWeeklyMission& popup, GameObject&) {
  const auto frame = ui::Dialog(popup, "weekly_missions_title", {.width = 920, .height = 1180});
  popup.close = frame.closeButton;
  const auto controller = ui::Make<WeeklyMissionController>(frame.panel, "missions").Stretch();
  popup.controller = controller;
  ui::Keyed(ui::Label(controller, "ends", "", ui::kSmall.Colored(ui::kBrown)), "weekly_missions_ends")
      .Size(700, 50)
      .In(kTop, 0, -125);
  controller->timerText = ui::Counter(controller, "timerText", "icons/clock").Width(480).In(kTop, 0, -180);
  controller->missionListParent = ui::Column(controller, "missionListParent", 18).In(kTop, 0, -300);
  controller->missionPrefab = BuildMissionRow;
  controller->missionSOList = PackagedTable<WeeklyMissionTable>(WeeklyMissionTable::kPath).missionSOList;
}

}  // namespace

void AddEventManagers(GameObject& managers) {
  auto& race = managers.AddChild("EventRaceManager").Add<EventRaceManager>();
  race.giftRank = PackagedTable<RaceRewardTable>(RaceRewardTable::kPath).giftRank;
  auto& events = managers.AddChild("EventManager").Add<EventManager>();
  events.allDbEventLocal = PackagedTable<LocalEventTable>(LocalEventTable::kPath).allDbEventLocal;
}

// Both builders take the popup first and the root second, which is why BuildWeeklyMissions keeps a
// root parameter that it does not use.
void RegisterEventTemplates() {
  RegisterUI(BuildRacePopup);
  RegisterUI(BuildWeeklyMissions);
}

}  // namespace plumfall
