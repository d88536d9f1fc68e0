/*
 * Builds the daily reward, ticket reward and avatar popups, the cheat panel, and the framed avatar
 * that the top bar shares. The builders only create widgets and store handles in the popup's
 * fields; what a tap does is left to the popup classes. Repeated cells are not made here: a popup
 * is given a cell builder as a template, and that adds the cell's component with its handles set.
 * RegisterMenuPopups has to run before the three popups can be made from these builders.
 */
#include "game/menu/menu_popups_template.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "game/menu/change_avatar_popup.h"
#include "game/menu/cheat_panel.h"
#include "game/menu/daily_reward.h"
#include "game/ui/effects/effects_template.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

constexpr Vec2 kDayCell{256, 286};
constexpr float kDayGap = 18;
// The width of three cells and two gaps, 3 * 256 + 2 * 18 = 804, which the last day and the footer
// share.
constexpr float kDaysWidth = 3 * kDayCell.x + 2 * kDayGap;
constexpr float kLastDayHeight = 240;
constexpr float kAvatarCell = 168;
constexpr int kLongestName = 16;

// The parts whose place differs between the two kinds of day cell. AddDayParts creates them and
// the caller positions them.
struct DayParts {
  ui::Widget<Text> day;
  ui::Widget<Image> reward;
  ui::Widget<Text> amount;
};

// The order of creation is the order of the layers: the plate, then the highlight of the current
// day, then the texts and the picture. The shade of a past day comes last, so that it dims all of
// them beneath its tick.
DayParts AddDayParts(GameObject& root, std::string_view plate) {
  auto& cell = root.Add<DayReward>();
  ui::Art(root, "plate", plate).Stretch();
  const auto today = ui::Make<Figure>(root, "today").Stretch();
  ui::Art(today, "plate", "theme/row_highlight").Stretch();
  ui::Art(today, "ring", "theme/rounded_outline").Stretch(-9).Tint(ui::kGreen);
  // Pulses the ring by its name, while the highlight plate beside it keeps its size.
  today->AddClip("Pulse", 1.2f).Pulse("ring", {1.02f, 1.02f});
  today->Play("Pulse", Repeat::Loop);

  const DayParts parts{ui::Label(root, "cunrrentDay", "", ui::kStrong.Sized(44)).Width(220),
                       ui::Icon(root, "reward", "", 148),
                       ui::Label(root, "ticketAmount", "", ui::kHeading.Sized(56)).Width(220)};
  const auto rewarded = ui::Art(root, "rewarded", "theme/rounded").Stretch(4).Tint(ui::kInk.WithAlpha(0.4f));
  ui::Icon(rewarded, "tick", "icons/tick", 130);
  cell.cunrrentDay = parts.day;
  cell.reward = parts.reward;
  cell.ticketAmount = parts.amount;
  cell.today = today;
  cell.rewarded = rewarded;
  return parts;
}

void BuildDayCell(GameObject& root) {
  const DayParts parts = AddDayParts(root, "theme/row");
  parts.day.At(kTop, 0, -44);
  parts.reward.At(0, 4);
  parts.amount.At(kBottom, 0, 50);
}

// It lies under the grid of the other six, as wide as that.
void BuildLastDayCell(GameObject& root) {
  // Floating takes the cell out of the grid's flow, though it is a child of the holder. It hangs
  // by its top edge, 18 below the holder's bottom.
  ui::Place(root).Floating().Size(kDaysWidth, kLastDayHeight).Pivot(kTop).At(kBottom, 0, -kDayGap);
  const DayParts parts = AddDayParts(root, "theme/row_gold");
  ui::ApplyStyle(*parts.day, ui::kStrong.Sized(64));
  ui::ApplyStyle(*parts.amount, ui::kTitle);
  parts.day.Height(90).At(-250, 6);
  parts.reward.Size(230).At(0, 8);
  parts.amount.Height(110).At(250, 6);
}

void BuildDailyReward(DailyRewardPopup& popup, GameObject&) {
  // The height is used up as follows: the grid starts at 116 and its two rows take 590, the last
  // day follows from 724 to 964, and the footer begins at 1230 - 88 - 144 = 998. A taller cell
  // needs a taller dialog.
  const auto frame = ui::Dialog(popup, "daily_reward_title", {.width = 940, .height = 1230});
  popup.closeButton = frame.closeButton;
  popup.dayInfoHolder = ui::Grid(frame.panel, "dayInfoHolder", 3, kDayCell, {kDayGap, kDayGap}).In(kTop, 0, -116);
  popup.dayInfoPref = BuildDayCell;
  popup.day7InfoPref = BuildLastDayCell;
  // The two claim buttons take 340 + 446 = 786 of the 804, which leaves a gap of 18. The text
  // stretches over the same box, so it and the buttons must not be shown together.
  const auto footer = ui::Box(frame.panel, "footer", kDaysWidth, 144).In(kBottom, 0, 88);
  popup.claimButton = ui::Keyed(ui::TextButton(footer, "claimButton", ""), "claim").Width(340).In(kLeft);
  popup.claimDoubleButton =
      ui::Keyed(ui::IconTextButton(footer, "claimDoubleButton", "icons/ad", ""), "claim_x2").Width(446).In(kRight);
  popup.comeBackText = ui::Keyed(ui::Label(footer, "comeBackText", ""), "daily_come_back").Stretch();
}

// The reward and the flight of the tickets are separate children of the root, so that one can be
// hidden while the other shows.
void BuildTicketReward(UITicketReward& popup, GameObject& root) {
  ui::Veil(popup);
  const auto reward = ui::Box(root, "rewardGO");
  ui::Shine(reward, "shine", 1100, ui::kGold.WithAlpha(0.6f)).At(0, 40);
  ui::Keyed(ui::Ribbon(reward, "heading", ""), "daily_reward_title").At(0, 480);
  ui::Icon(reward, "ticket", "icons/ticket", 420).At(0, 60);
  popup.ticketReward = ui::Label(reward, "ticketReward", "", ui::kNumber.Sized(150)).At(0, -200);
  ui::Keyed(ui::Label(reward, "hint", "", ui::kHeading), "tap_to_collect").At(0, -380);
  popup.rewardGO = reward;
  // The show animation gets the reward box alone, not the root with the tap panel.
  popup.mainPopUp = reward;
  popup.animType = AnimShowPopUp::ScalePunch;

  popup.visualGO = ui::Group(root, "visualGO");
  popup.ticketFlyFX = ui::ItemFly(*popup.visualGO, "ticketFlyFX", "icons/ticket", 130).At(0, 60);
  popup.ticketFlyFX->radius = 70;
  popup.ticketFlyFX->flyTime = 0.4f;
  // Added last, so that it lies over the reward and the flight and takes a tap anywhere.
  popup.panel = ui::Clickable(ui::Blocker(root, "panel"));
  // A panel of this size should not shrink under the finger.
  popup.panel->pressedScale = 1;
}

void BuildAvatarCell(GameObject& root) {
  auto& cell = root.Add<AvatarButton>();
  // Made before the avatar, so that only its rim of 13 shows around the picture. Two neighbouring
  // rims take 26 of the gap of 28 in the popup's grid.
  cell.highlightObj = ui::Art(root, "highlightObj", "theme/rounded").Stretch(-13).Tint(ui::kBlue);
  cell.avatar = FramedAvatar(root, "avatar", kAvatarCell);
  cell.chosenAvatar = ui::Icon(root, "chosenAvatar", "icons/tick", 72).At(kBottomRight, -20, 20);
  cell.avatarButton = ui::Clickable(root);
}

void BuildChangeAvatar(ChangeAvatarPopup& popup, GameObject&) {
  const auto frame = ui::Dialog(popup, "profile_title", {.width = 940});
  popup.exitButton = frame.closeButton;
  const auto player = ui::Row(frame.panel, "player", 30);
  popup.preview = FramedAvatar(player, "preview", 200);
  const auto name = ui::TextField(player, "nameField").Size(560, 116);
  ui::Icon(name, "pencil", "icons/pencil", 84).At(kTopRight, -16, -10);
  name->characterLimit = kLongestName;
  // A new player's name is a made-up one, which the first key should replace rather than extend.
  name->retypeWhole = true;
  name->counter =
      ui::Label(name, "counter", "", ui::kCaption.Sized(34)).Width(120).Align(kRight).At(kBottomRight, -68, -26);
  popup.nameField = name;

  // Four columns take 4 * 168 + 3 * 28 = 756 of the 820, and three rows 560 of the 628. More than
  // twelve avatars would not fit.
  const auto well = ui::Well(frame.panel, "well").Size(820, 628);
  popup.avatarHolder = ui::Grid(well, "avatarHolder", 4, {kAvatarCell, kAvatarCell}, {28, 28});
  popup.avatarButtonTemplate = BuildAvatarCell;
  popup.confirm = ui::Keyed(ui::TextButton(frame.panel, "confirm", ""), "confirm");
}

}  // namespace

// Nothing but the builder is passed, so its first parameter is what ties it to a popup class. The
// signature has to stay even where the root is not used.
void RegisterMenuPopups() {
  RegisterUI(BuildDailyReward);
  RegisterUI(BuildTicketReward);
  RegisterUI(BuildChangeAvatar);
}

CheatPanel& AddCheatPanel(GameObject& parent) {
  const auto cheats = ui::Make<CheatPanel>(parent, "cheatPanel").Hidden();
  const auto frame = ui::PopupFrame(cheats, "Cheats");
  // The label is made from the same constant that CheatPanel declares for the amount, so a changed
  // constant also changes the text.
  const auto grant = [&](std::string name, std::string_view picture, int amount) {
    return ui::IconTextButton(frame.panel, std::move(name), picture, Format("+{}", amount));
  };
  cheats->addGoldButton = grant("addGoldButton", "icons/coin", CheatPanel::kGold);
  cheats->addTicketButton = grant("addTicketButton", "icons/ticket", CheatPanel::kTickets);
  cheats->addHammerButton = grant("addHammerButton", "icons/hammer", CheatPanel::kHammers);
  cheats->closeButton = frame.closeButton;
  return *cheats;
}

ui::Widget<Image> FramedAvatar(GameObject& parent, std::string name, float size) {
  const auto picture = ui::Icon(parent, std::move(name), "avatars/plum", size);
  // Lets the picture receive taps, which the top bar needs when it makes its avatar clickable.
  picture->raycastTarget = true;
  ui::Icon(picture, "border", "theme/avatar_frame", size);
  return picture;
}

}  // namespace plumfall
