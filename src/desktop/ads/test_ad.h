#pragma once
// What every ad stand-in says about a test ad: its format, what happens to it, and the made-up product on it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "platform/ad_format.h"

namespace plumfall {

// A full-screen ad ends in exactly one of the last two. A collapsible one is dismissed when it is folded away.
enum class TestAdEvent { Shown, Impression, Paid, Clicked, Rewarded, Dismissed, ShowFailed };

using TestAdListener = std::function<void(TestAdEvent)>;

struct TestAdRequest {
  // Chooses the script.
  std::string network;
  AdFormat format = AdFormat::Interstitial;
  // Called on the main thread, never inside the call that shows the ad.
  TestAdListener listener;
  // For a full-screen ad: until it appears, and from then until it can be closed.
  float delaySeconds = 0;
  float closableAfterSeconds = 0;
  // For a banner: how often it pays for another impression; 0 for never.
  float refreshSeconds = 0;
};

struct TestAdCreative {
  std::string_view headline;
  std::string_view body;
  std::string_view picture;
  Color color;
};

inline constexpr char kTestAdCurrency[] = "USD";
// The network that a mediating stand-in says has won.
inline constexpr char kTestAdSource[] = "Test network";
inline constexpr char kTestAdCallToAction[] = "Learn more";

// The products take turns.
[[nodiscard]] const TestAdCreative& CreativeAt(size_t turn);
// "Test ad", and the format's name.
[[nodiscard]] std::string CaptionOf(AdFormat format);
// What an impression pretends to pay, in millionths of the currency.
[[nodiscard]] int64_t PaidMicros(AdFormat format);
[[nodiscard]] inline double PaidDollars(AdFormat format) { return static_cast<double>(PaidMicros(format)) / 1e6; }

}  // namespace plumfall
