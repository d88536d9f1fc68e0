/*
 * Builds the dialogs of the three offers on one common frame. OfferFrame supplies the title, the
 * close button and the wallet row; each builder then adds its message and its ways to pay. The two
 * time offers share AddTimeChoices, which sets a card with the seconds above each button and fills
 * the handles that TimeOffer writes to.
 */
#include "base/format.h"
#include "engine/animation/figure.h"
#include "game/ui/popups/offer_popups.h"
#include "game/ui/popups/popups_template.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

ui::PopupParts OfferFrame(TicketOrAdOffer& offer, const std::string& titleKey) {
  const auto frame = ui::Dialog(offer, titleKey);
  offer.closeButton = frame.closeButton;
  // With hearts and gold switched off, the row is left with the tickets, the currency these offers
  // take.
  ui::WalletRow(frame, {.hearts = false, .gold = false});
  return frame;
}

void BuildContinue(UIContinue& offer, GameObject&) {
  constexpr float kBeat = 0.12f;
  const auto frame = OfferFrame(offer, "continue_title");

  // The four fruits that a continue clears, hopping in a wave.
  const auto well = ui::Well(frame.panel, "well").Size(700, 330);
  auto& figure = well.Object().Add<Figure>();
  figure.timeMode = TimeMode::Unscaled;
  FigureClip& wave = figure.AddClip("Wave", 1.6f);
  // Each fruit is 30 larger than the one before and starts one beat later. The sizes run 140, 170,
  // 200, 230 and the centres -252, -120, 36, 216, since each step is 0.8 of the current size plus
  // 20.
  float size = 140;
  float x = -252;
  float start = 0;
  for (const char* fruit : {"blueberry", "cherry", "lemon", "kiwi"}) {
    ui::Icon(well, fruit, Format("fruits/orchard/{}", fruit), size).At(x, size * 0.4f - 104);
    // The name serves as sprite path, object name and track name at once. A hop lasts four beats,
    // 0.48 seconds; the last one starts at 0.36 and lands at 0.84, and the rest of the 1.6 second
    // clip is a pause.
    wave.Move(fruit, {{start, 0}, {start + 2 * kBeat, {0, 46}, Ease::OutQuad}, {start + 4 * kBeat, 0, Ease::InQuad}});
    x += size * 0.8f + 20;
    size += 30;
    start += kBeat;
  }
  figure.Play("Wave", Repeat::Loop);

  ui::Keyed(ui::Paragraph(frame.panel, "message", {}), "continue_message");
  const auto ticket = ui::IconTextButton(frame.panel, "ticketButton", "icons/ticket", {}, ui::Tone::Green);
  offer.ticketButton = ui::Keyed(ticket, "use_ticket");
  // The very label that carries the use_ticket key, not a second text.
  offer.ticketText = ticket.Part<Text>("label");
  offer.adButton = ui::Keyed(ui::IconTextButton(frame.panel, "continueButton", "icons/ad", {}), "watch_ad");
}

// A clock and its seconds, to stand above the button that buys them.
Handle<Text> AddTimeCard(GameObject& column, std::string textName, float clockSize, bool shines) {
  const auto well = ui::Well(column, "well").Size(360, 370);
  if (shines) ui::Shine(well, "shine", 350).At(0, 10);
  ui::Icon(well, "clock", "icons/clock", clockSize).At(0, 50);
  if (shines) {
    // The swings die down from 10 to 0 by 0.55 seconds, and the clock then rests until the loop of
    // 1.6 comes round.
    ui::Loop(well, 1.6f, "Ring")
        .Rotate("clock", {{0, 0}, {0.08f, 10}, {0.2f, -10}, {0.32f, 8}, {0.44f, -5}, {0.55f, 0}});
  }
  // Empty until TimeOffer::Offer writes the seconds into it, which is why the handle goes back to
  // the caller.
  return ui::Label(well, std::move(textName), {}, ui::kNumber.Sized(92)).Width(320).At(kBottom, 0, 76);
}

// The names are only those of the button objects. In BuildBuyMore the one called buyCoin is the
// ticket button.
void AddTimeChoices(TimeOffer& offer, GameObject& panel, std::string ticketName, std::string adName) {
  const auto choices = ui::Row(panel, "choices", 28);

  const auto ticketColumn = ui::Column(choices, "ticketChoice", 22);
  offer.ticketTimeText = AddTimeCard(ticketColumn, "ticketTimeText", 210, true);
  const auto ticket = ui::PriceButton(ticketColumn, std::move(ticketName), "1", "icons/ticket").Width(360);
  offer.ticketButton = ticket;
  offer.ticketText = ticket.Part<Text>("label");

  const auto adColumn = ui::Column(choices, "adChoice", 22);
  offer.adsTimeText = AddTimeCard(adColumn, "adsTimeText", 165, false);
  offer.adButton = ui::Keyed(ui::IconTextButton(adColumn, std::move(adName), "icons/ad", {}).Width(360), "free");
}

void BuildBuyMore(UIBuyMorePopup& offer, GameObject&) {
  const auto frame = OfferFrame(offer, "time_up_title");
  ui::Keyed(ui::Paragraph(frame.panel, "message", {}), "time_up_message");
  AddTimeChoices(offer, frame.panel, "buyCoin", "buyAD");
}

void BuildBonusTime(UIBonusTimePopup& offer, GameObject&) {
  const auto frame = OfferFrame(offer, "bonus_time_title");
  offer.levelText = ui::Label(frame.panel, "levelText", {}, ui::kStrong);
  ui::Keyed(ui::Paragraph(frame.panel, "message", {}), "bonus_time_message");
  AddTimeChoices(offer, frame.panel, "ticketButton", "adsButton");
}

}  // namespace

void RegisterOfferPopups() {
  RegisterUI(BuildContinue);
  RegisterUI(BuildBuyMore);
  RegisterUI(BuildBonusTime);
}

}  // namespace plumfall
