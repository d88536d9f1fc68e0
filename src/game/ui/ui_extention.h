#pragma once
// Helpers with which screens fill their text elements: values, localised texts, count-downs and names cut to fit.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/signal.h"
#include "kit/language/mutil_language.h"

namespace plumfall {

class Button;
class Text;

class UIExtention {
 public:
  static void SetValue(Text& text, const PatternArgument& value);
  // A size rate scales the element's base font size and keeps it through a change of font.
  static void SetValue(Text& text, const PatternArgument& value, float sizeRate);
  static void SetSize(Text& text, float sizeRate);

  // An empty key does nothing; an unknown one empties the element.
  static void SetText(Text& text, std::string_view key, StateCapText stateCap = StateCapText::None,
                      FormatText stateFormat = FormatText::None, const PatternArgument& obFormat = "");
  static void SetText(Text& text, std::string_view key, float sizeRate, StateCapText stateCap = StateCapText::None,
                      FormatText stateFormat = FormatText::None, const PatternArgument& obFormat = "");
  static void SetText(Text& text, std::string_view key, float sizeRate, StateCapText stateCap, FormatText stateFormat,
                      const std::vector<PatternArgument>& obFormat);

  // Count-downs to startTime + timspan, in Unix milliseconds. Call them every frame: past the end, each call runs
  // onTimeUp. "05H 07M", or "02D 05H" from a day up; past the end the text stays.
  static void CountTime(Text& text, int64_t startTime, int64_t timspan, const Action& onTimeUp = {});
  // As CountTime, for the time between two moments.
  static void CountTimeBetween(Text& text, int64_t startTime, int64_t endTime, const Action& onTimeUp = {});
  // "1D 02H 03M 04S", with negative parts past the end.
  static void CountTime2(Text& text, int64_t startTime, int64_t timspan, const Action& onTimeUp = {});
  // "02:03:04", without the days; past the end the text stays.
  static void CountTime3(Text& text, int64_t startTime, int64_t timspan, const Action& onTimeUp = {});
  // "Time left: 01:02:03:04".
  static void CountTimeLeft(Text& text, int64_t startTime, int64_t timspan, const Action& onTimeUp = {});

  [[nodiscard]] static float GetTextWidth(const Text& text, std::string_view content);
  // Shows as much of the content as fits in one line together with an ellipsis.
  static void AdjustContentTextInLine(Text& text, float maxWidth, std::string_view content, bool useTextMutil = false);

  // Also tints every picture and text of the button: white, or grey.
  static void SetInteractable(Button& button, bool interactable);

  // Both ends included.
  [[nodiscard]] static int SumRange(std::span<const int> collection, int min, int max);

  // -1 when nothing matches.
  template <class Collection, class Predicate>
  [[nodiscard]] static int IndexOf(const Collection& collection, Predicate predicate) {
    int index = 0;
    for (const auto& element : collection) {
      if (predicate(element)) return index;
      ++index;
    }
    return -1;
  }
};

// A price is white while the player can pay it, and red otherwise.
void ShowAffordable(Text& price, bool affordable);

}  // namespace plumfall
