/*
 * Builds the widget trees of the booster bars, their mask, the clear question and the two booster
 * popups, and hands the parts to the components that drive them. BuildBoosterBars makes one bar
 * for each possible height, and the bars share one mask and one question strip. Presses are not
 * connected here: UIBoosterPanel::Initialize does that, and it already reaches through each
 * button's handles and the bar's mask, so it must run after the building.
 */
#include "game/play/boosters/booster_templates.h"

#include "game/play/boosters/booster_bar_layout.h"
#include "game/play/boosters/booster_kinds.h"
#include "game/play/boosters/booster_popups.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

constexpr float kButtonSize = 160;
constexpr float kParkedHeight = -200;
// Further than any window reaches.
constexpr float kFar = 4000;

// The table is read by the enum's numeric value, so its order must follow that of EBoosterType:
// value 3 gives SHAKE. A value of 5 or more makes at() throw, so a new booster needs an entry
// here.
constexpr EFeature FeatureOf(EBoosterType type) {
  constexpr std::array kFeatures = {EFeature::BOMB, EFeature::CLEAR, EFeature::EVOLUTION, EFeature::SHAKE,
                                    EFeature::MOVE};
  return kFeatures.at(static_cast<size_t>(type));
}

UIBoosterButton& BuildButton(GameObject& row, EBoosterType type) {
  const auto plate = ui::IconButton(row, EnumToText(type), BoosterIcon(type).Name(), ui::Tone::Amber).Size(kButtonSize);
  auto& self = plate.Object().Add<UIBoosterButton>();
  self.boosterType = type;
  self.feature = FeatureOf(type);
  self.button = plate;
  self.objActive = plate.Part<Image>("icon");

  // The count and the plus can share a corner because UIBoosterButton::Refresh shows at most one
  // of them: the count from a stock of 1, the plus below that, and neither while the booster is
  // locked.
  const auto count = ui::Badge(plate, "holdAmount", "").At(kBottomRight, -12, 20);
  self.holdAmount = count;
  self.amountText = count;
  const auto more = ui::Art(plate, "adIcon", "theme/badge_green").At(kBottomRight, -12, 20);
  ui::Icon(more, "plus", "icons/plus", 44);
  self.adIcon = more;
  const auto cancel = ui::Art(plate, "cancerIcon", "theme/badge").At(kTopRight, -14, -14);
  ui::Icon(cancel, "cross", "icons/close", 42);
  self.cancerIcon = cancel;

  const auto lock = ui::Group(plate, "unlock");
  ui::Icon(lock, "lock", "icons/lock", 76).At(0, 26);
  self.levelUnlockText = ui::Label(lock, "levelUnlockText", "", ui::kCaption.Sized(36)).Size(130, 46).At(0, -30);
  self.unlock = lock;
  return self;
}

BoosterBackGround& BuildMask(GameObject& screen) {
  const auto mask = ui::Make<BoosterBackGround>(screen, "boosterBackGround").Stretch().Hidden();
  const auto hole = ui::Box(mask, "rect");
  const auto shade = [&](Vec2 side, Margins overhang) {
    // The pivot is the docked side mirrored, so the shade's inner edge lies on the hole's border
    // and it grows outward.
    ui::Make<Image>(hole, "shade").Dock(side, kFar, overhang).Pivot(Vec2{1, 1} - side).Tint(ui::kDim.WithAlpha(0.6f));
  };
  // Top and bottom run kFar past the hole at both ends and so cover the corners. Left and right
  // keep to the hole's height, because an overlap of two translucent shades would show darker.
  shade(kTop, {-kFar, 0});
  shade(kBottom, {-kFar, 0});
  shade(kLeft, {});
  shade(kRight, {});
  // BoosterBackGround fits this rectangle to the play area whenever it is enabled and on each
  // update, and the shades follow as its children.
  mask->rect = hole;
  mask->hintText = ui::Label(hole, "hintText", "", ui::kHeading.Sized(58)).Size(980, 150).At(kTop, 0, 90);
  return *mask;
}

UIBoosterConfirmPanel& BuildConfirmPanel(GameObject& screen) {
  const auto strip = ui::Make<UIBoosterConfirmPanel>(screen, "confirmPanel").Stretch().Hidden();
  ui::Dim(strip);
  const auto panel = ui::Panel(strip, "panel").Size(960, 620);
  ui::Icon(panel, "small", "fruits/orchard/blueberry", 130).At(kTop, -70, -140);
  ui::Icon(panel, "larger", "fruits/orchard/cherry", 165).At(kTop, 60, -130);
  strip->decsText = ui::Label(panel, "decsText", "", ui::kStrong).Size(800, 150).At(0, 15);
  strip->noButton =
      ui::Keyed(ui::TextButton(panel, "noButton", "", ui::Tone::Blue), "no").Width(360).At(kBottom, -200, 155);
  strip->yesButton = ui::Keyed(ui::TextButton(panel, "yesButton", ""), "yes").Width(360).At(kBottom, 200, 155);
  return *strip;
}

void BuildCard(BoosterCard& card, GameObject& panel) {
  const auto well = ui::Well(panel, "well").Height(340);
  ui::Shine(well, "shine", 340);
  card.iconImg = ui::Icon(well, "iconImg", "", 240);
  card.nameText = ui::Label(panel, "nameText", "", ui::kStrong.Sized(68));
  card.descText = ui::Paragraph(panel, "descText", "");
}

void BuildBuyMoreBooster(UIBuyMoreBooster& self, GameObject&) {
  const auto frame = ui::Dialog(self, "buy_booster_title");
  self.closeButton = frame.closeButton;
  BuildCard(self.card, frame.panel);
  ui::WalletRow(frame, {.hearts = false, .gold = false});
  const auto ticket = ui::PriceButton(frame.panel, "buyCoin", "1", "icons/ticket").Width(580);
  self.ticketButton = ticket;
  self.ticketText = ticket.Part<Text>("label");
  self.adButton = ui::Keyed(ui::IconTextButton(frame.panel, "buyAD", "icons/ad", ""), "watch_ad");
}

void BuildUnlockBooster(UIUnlockBooster& self, GameObject&) {
  // With no close button, claiming is the way out that this popup offers.
  const auto frame = ui::Dialog(self, "new_booster_title", {.closable = false});
  BuildCard(self.card, frame.panel);
  // The part that swells is the card's picture itself, not the well or the shine around it.
  self.uiUnlock = self.card.iconImg->Object();
  self.claim = ui::Keyed(ui::TextButton(frame.panel, "claim", ""), "claim");
}

}  // namespace

std::vector<Handle<UIBoosterPanel>> BuildBoosterBars(GameObject& screen, std::span<const EBoosterType> types) {
  BoosterBackGround& mask = BuildMask(screen);
  std::vector<Handle<UIBoosterPanel>> bars;
  for (const float height : kBoosterBarHeights) {
    const auto row = ui::Row(screen, "boosterPanel", 44).At(kBottom, 0, height);
    auto& bar = row.Object().Add<UIBoosterPanel>();
    bar.inPosition = {0, height};
    bar.startPosition = {0, kParkedHeight};
    bar.boosterBackGround = mask;
    for (const EBoosterType type : types) bar.boosterButtons.emplace_back(BuildButton(row, type));
    bars.emplace_back(bar);
  }
  // The strip is made after the bars, so they get its handle in a second pass; until then their
  // confirmPanel is unset.
  UIBoosterConfirmPanel& question = BuildConfirmPanel(screen);
  for (const auto& bar : bars) bar->confirmPanel = question;
  return bars;
}

void RegisterBoosterPopups() {
  RegisterUI(BuildBuyMoreBooster);
  RegisterUI(BuildUnlockBooster);
}

}  // namespace plumfall
