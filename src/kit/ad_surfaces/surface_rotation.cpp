#include "kit/ad_surfaces/surface_rotation.h"

#include "base/text.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "platform/preferences.h"

namespace plumfall {

std::optional<std::vector<int>> ParseProviderOrder(std::string_view text,
                                                   const std::function<bool(int)>& isRegistered) {
  const std::vector<std::string> pieces = Split(text, ',', EmptyPieces::Drop);
  if (pieces.empty()) return std::nullopt;
  std::vector<int> order;
  for (const std::string& piece : pieces) {
    if (const std::optional<int> code = ParseInt(piece); code && isRegistered(*code)) order.push_back(*code);
  }
  return order;
}

std::vector<int> ParseNumberList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, ',', EmptyPieces::Drop)) {
    if (const std::optional<int> number = ParseInt(piece)) numbers.push_back(*number);
  }
  return numbers;
}

void ForwardConsent(int state, const std::string& text, const std::function<void()>& onForm,
                    const std::function<void(const std::string&)>& onConsent) {
  if (state == GameAdsHelperBridge::kConsentFormSettled) {
    onForm();
  } else if (state == GameAdsHelperBridge::kConsentGiven && GameAdsHelperBridge::IsConsentString(text)) {
    Prefs().SetString("mem_iab_tcv2", text);
    onConsent(text);
  }
}

}  // namespace plumfall
