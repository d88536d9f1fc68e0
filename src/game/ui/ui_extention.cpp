/*
 * Fills text elements with values, translated strings and count-downs, and recolours buttons and
 * prices. The helpers keep no state: what has to last is held by the element or by the TextMutil
 * component that Prepare adds to it. The count-downs turn their times into a TimeSpan with
 * saturating arithmetic, write it in their own pattern and report the end through ReportEnd. They
 * differ in whether the text is still written once the time is up.
 */
#include "game/ui/ui_extention.h"

#include "base/unicode.h"
#include "core/time/mg_time.h"
#include "core/time/time_span.h"
#include "engine/theme/style.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/language/text_mutil.h"

namespace plumfall {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 1};
constexpr Color kUnaffordable{1, 0, 0, 1};

// Makes the element follow the language's font, without giving it a key of its own.
TextMutil& Prepare(Text& text) {
  // Reuses the component if the element has one, so preparing a text on every frame does not pile
  // them up.
  auto& localised = text.Object().GetOrAdd<TextMutil>();
  localised.Initialized(false, false);
  return localised;
}

TimeSpan Remaining(int64_t startTime, int64_t timspan) {
  // Saturating, so that a huge duration stops at the largest value and does not wrap round to a
  // time long past.
  return TimeSpan::FromMs(SaturatingSubtract(SaturatingAdd(startTime, timspan), MGTime::GetUtcTime()));
}

// True when the time is up.
bool ReportEnd(TimeSpan left, const Action& onTimeUp) {
  // Exactly zero counts as up. Nothing here remembers that the end was reported, so a callback
  // that must act once has to see to that itself.
  if (left.ticks > 0) return false;
  if (onTimeUp) onTimeUp();
  return true;
}

void ShowTwoLargestUnits(Text& text, TimeSpan left, const Action& onTimeUp) {
  if (ReportEnd(left, onTimeUp)) return;
  text.text = left.Days() > 0 ? FormatPattern("{0:00}D {1:00}H", left.Days(), left.Hours())
                              : FormatPattern("{0:00}H {1:00}M", left.Hours(), left.Minutes());
}

std::string ClockText(TimeSpan span) {
  // The parts of a negative span are negative too, so their signs are dropped: five seconds past
  // the end reads 00:00:05.
  return FormatPattern("{0:00}:{1:00}:{2:00}", std::abs(span.Hours()), std::abs(span.Minutes()),
                       std::abs(span.Seconds()));
}

}  // namespace

void UIExtention::SetValue(Text& text, const PatternArgument& value) { text.text = value.text; }

void UIExtention::SetValue(Text& text, const PatternArgument& value, float sizeRate) {
  SetSize(text, sizeRate);
  SetValue(text, value);
}

void UIExtention::SetSize(Text& text, float sizeRate) {
  TextMutil& localised = Prepare(text);
  localised.Resize(sizeRate);
  localised.setNewPosition(TextMutil::OffsetNewFont);
}

void UIExtention::SetText(Text& text, std::string_view key, StateCapText stateCap, FormatText stateFormat,
                          const PatternArgument& obFormat) {
  // Returns before Prepare, so an empty key does not even add the component.
  if (key.empty()) return;
  Prepare(text).setNewPosition(TextMutil::OffsetNewFont);
  text.text = MutilLanguage::getStringWithKey(key, stateCap, stateFormat, obFormat);
}

void UIExtention::SetText(Text& text, std::string_view key, float sizeRate, StateCapText stateCap,
                          FormatText stateFormat, const PatternArgument& obFormat) {
  if (key.empty()) return;
  SetValue(text, MutilLanguage::getStringWithKey(key, stateCap, stateFormat, obFormat), sizeRate);
}

void UIExtention::SetText(Text& text, std::string_view key, float sizeRate, StateCapText stateCap,
                          FormatText stateFormat, const std::vector<PatternArgument>& obFormat) {
  if (key.empty()) return;
  Prepare(text).Resize(sizeRate);
  text.text = MutilLanguage::getStringWithKey2(key, stateCap, stateFormat, obFormat);
}

void UIExtention::CountTime(Text& text, int64_t startTime, int64_t timspan, const Action& onTimeUp) {
  ShowTwoLargestUnits(text, Remaining(startTime, timspan), onTimeUp);
}

void UIExtention::CountTimeBetween(Text& text, int64_t startTime, int64_t endTime, const Action& onTimeUp) {
  // The clock is not read here: the text moves on only if the caller passes a later startTime each
  // time.
  ShowTwoLargestUnits(text, TimeSpan::FromMs(SaturatingSubtract(endTime, startTime)), onTimeUp);
}

void UIExtention::CountTime2(Text& text, int64_t startTime, int64_t timspan, const Action& onTimeUp) {
  const TimeSpan left = Remaining(startTime, timspan);
  text.text = FormatPattern("{0}D {1:00}H {2:00}M {3:00}S", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
  // Called after the text is set, so that onTimeUp can replace the text with its own.
  ReportEnd(left, onTimeUp);
}

void UIExtention::CountTime3(Text& text, int64_t startTime, int64_t timspan, const Action& onTimeUp) {
  const TimeSpan left = Remaining(startTime, timspan);
  if (!ReportEnd(left, onTimeUp)) text.text = ClockText(left);
}

void UIExtention::CountTimeLeft(Text& text, int64_t startTime, int64_t timspan, const Action& onTimeUp) {
  const TimeSpan left = Remaining(startTime, timspan);
  // The clock is formatted first and then put into the translated sentence as one argument, so a
  // translation can place it anywhere.
  SetText(text, "time_left_x", 1, StateCapText::None, FormatText::F_String,
          FormatPattern("{0:00}:{1}", std::abs(left.Days()), ClockText(left)));
  ReportEnd(left, onTimeUp);
}

float UIExtention::GetTextWidth(const Text& text, std::string_view content) {
  // Measured on a separate text with the same format, which leaves the element's own content
  // alone.
  Text probe{std::string(content)};
  probe.format = text.format;
  return probe.PreferredSize().x;
}

void UIExtention::AdjustContentTextInLine(Text& text, float maxWidth, std::string_view content, bool useTextMutil) {
  // Has to come before the measuring, which depends on the element's font.
  if (useTextMutil) Prepare(text);
  // The ellipsis has its room set aside from the start. With a maxWidth of 300 and an ellipsis 20
  // wide, content up to 280 is shown whole and anything wider is cut.
  const float room = maxWidth - GetTextWidth(text, kEllipsis);
  std::string accepted;
  while (!content.empty()) {
    std::string longer = accepted;
    // Goes by whole characters, since a cut inside a multi-byte one would leave broken text.
    AppendCharacter(longer, TakeCharacter(content));
    if (GetTextWidth(text, longer) > room) {
      // Added to the last text that fitted, not to the longer one. If not even the first character
      // fits, the ellipsis stands alone.
      accepted += kEllipsis;
      break;
    }
    accepted = std::move(longer);
  }
  text.text = std::move(accepted);
}

void UIExtention::SetInteractable(Button& button, bool interactable) {
  button.SetInteractable(interactable);
  for (Graphic* graphic : button.Object().GetAllInChildren<Graphic>()) {
    // The colour is replaced, not multiplied, so a graphic with a tint of its own turns white when
    // the button is enabled.
    graphic->color = interactable ? kWhite : kDisabledTint;
  }
}

int UIExtention::SumRange(std::span<const int> collection, int min, int max) {
  int sum = 0;
  // Bounds outside the collection are cut to it: for {1, 2, 3}, from -1 to 5 gives 6. A min above
  // max gives 0, and a sum too large for an int stops at the limit.
  for (int i = std::max(min, 0); i <= max && i < std::ssize(collection); ++i) {
    sum = SaturatingAdd(sum, collection[static_cast<size_t>(i)]);
  }
  return sum;
}

void ShowAffordable(Text& price, bool affordable) {
  // Both colours are set in either case, so a price can change back and forth as the player's
  // money does.
  price.color = affordable ? kWhite : kUnaffordable;
  // Red is hard to read inside the dark outline.
  price.outlineColor = affordable ? ui::kInk : kWhite;
}

}  // namespace plumfall
