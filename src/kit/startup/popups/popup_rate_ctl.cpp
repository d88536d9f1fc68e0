/*
 * Turns a press on one of the star buttons into a count and lights that many pictures. Rate
 * reports a count above zero, goes on to the review from four stars up, and stores the answer that
 * IsAnswered reads in later runs. Close just hides the popup and stores nothing.
 */
#include "kit/startup/popups/popup_rate_ctl.h"

#include "base/format.h"
#include "engine/ui/button.h"
#include "kit/device/game_helper.h"
#include "kit/startup/kit_reports.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kAnsweredKey = "is_show_rate";
constexpr int kFewestStarsForReview = 4;

}  // namespace

bool PopupRateCtl::IsAnswered() { return Prefs().GetInt(kAnsweredKey) == 1; }

void PopupRateCtl::OnCreate() {
  for (int i = 0; i < kStarCount; ++i) starButtons[i]->onClick.Connect(this, [this, i] { onclickStar(i + 1); });
  Rate->onClick.Connect(this, &PopupRateCtl::onClickRate);
  Close->onClick.Connect(this, &PopupRateCtl::onClose);
}

void PopupRateCtl::onclickStar(int count) {
  countStar_ = count;
  for (int i = 0; i < kStarCount; ++i) stars[i]->SetActive(i < count);
}

void PopupRateCtl::onClickRate() {
  if (countStar_ > 0) KitReports::OnEvent->Emit(Format("game_rate_{}", countStar_));
  if (countStar_ >= kFewestStarsForReview) GameHelper::rate();
  Prefs().SetInt(kAnsweredKey, 1);
  onClose();
}

}  // namespace plumfall
