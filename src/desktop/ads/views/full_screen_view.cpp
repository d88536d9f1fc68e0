/*
 * Builds a modal page under the given root and runs it until its close button is pressed.
 * BuildFullScreenView() picks the layout by format and hands the view its button and labels;
 * FullScreenView then counts real time, swaps the countdown for the button when the wait is over
 * and reports events to the request's listener. The reward gauge doubles as the sign of a rewarded
 * ad: without it the view reports no reward.
 */
#include "desktop/ads/views/full_screen_view.h"

#include "base/format.h"
#include "desktop/ads/test_ads.h"
#include "desktop/ads/views/ad_pieces.h"
#include "engine/scene/time_hold.h"

namespace plumfall {
namespace {

constexpr int kLowestSortingOrder = 25000;
constexpr Color kPageColor = Color::FromHex(0x35265c);
constexpr size_t kMultiNativeAds = 3;

// Rounds up, so that the count does not reach 0 before the wait is over: 2.1 reads 3 and 0.4 reads
// 1.
std::string SecondsLeft(float seconds) { return Format("{}", static_cast<int>(std::ceil(seconds))); }

class FullScreenView : public Component {
 public:
  explicit FullScreenView(TestAdRequest request) : request_(std::move(request)) {}

  // OnCreate() uses these two unchecked, so the builder must have set them before it runs.
  Handle<Button> closeButton;
  Handle<Text> closeCountdown;
  // These two only on a rewarded ad.
  Handle<Image> rewardBar;
  Handle<Text> rewardText;

 private:
  void OnCreate() override {
    closeButton->onClick.Connect(this, &FullScreenView::Close);
    // Chooses between button and countdown at once, without waiting for the first update.
    Refresh();
    request_.listener(TestAdEvent::Shown);
    AnnounceImpression(request_.listener);
  }

  void OnUpdate() override {
    seconds_ += TimeHold::RealDelta();
    Refresh();
    const bool isEarned = rewardBar && seconds_ >= TestAds::kRewardSeconds;
    // The time stays past the mark on every later frame; the exchange lets the reward through only
    // once.
    if (isEarned && !std::exchange(isRewarded_, true)) request_.listener(TestAdEvent::Rewarded);
  }

  void Refresh() {
    const float untilClosable = request_.closableAfterSeconds - seconds_;
    // The button and the countdown share one spot and are never both active. With a wait of 5
    // seconds and 2 gone, the label reads 3 and the button is off.
    closeButton->Object().SetActive(untilClosable <= 0);
    closeCountdown->Object().SetActive(untilClosable > 0);
    closeCountdown->text = SecondsLeft(untilClosable);
    if (!rewardBar) return;
    const float untilReward = TestAds::kRewardSeconds - seconds_;
    rewardBar->fillAmount = Clamp01(seconds_ / TestAds::kRewardSeconds);
    rewardText->text = untilReward > 0 ? "Reward in " + SecondsLeft(untilReward) : "Reward earned!";
  }

  void Close() {
    // A further click while the object is on its way out must not report Dismissed again.
    if (Object().IsBeingDestroyed()) return;
    // Ends the updates, so that no reward can be reported after the dismissal.
    SetEnabled(false);
    Object().Destroy();
    request_.listener(TestAdEvent::Dismissed);
  }

  TestAdRequest request_;
  // The hold lasts as long as the view, which is why seconds_ is fed by real time and not by the
  // game's.
  TimeHold hold_;
  float seconds_ = 0;
  bool isRewarded_ = false;
};

void LayOutPoster(GameObject& page, const TestAdListener& listener, const TestAdCreative& creative) {
  const auto art = ui::Box(page, "art").At(0, 220);
  AddRays(art, 1300);
  ui::Icon(art, "picture", creative.picture, 600);
  ui::Label(page, "headline", std::string(creative.headline), ui::kTitle.Sized(112)).Width(960).At(0, -130);
  ui::Label(page, "body", std::string(creative.body), ui::kCaption.Sized(54)).Width(960).At(0, -240);
  AddCallToAction(page, listener).At(0, -380);
}

void LayOutNative(GameObject& page, const TestAdListener& listener, const TestAdCreative& creative) {
  const auto panel = ui::Panel(page, "panel").Size(940, 1080).At(0, -20);
  AddProductTile(panel, creative, {800, 560}).In(kTop, 0, -70);
  ui::Label(panel, "headline", std::string(creative.headline), ui::kStrong.Sized(80)).At(0, -165);
  ui::Label(panel, "body", std::string(creative.body)).At(0, -250);
  AddCallToAction(panel, listener).At(0, -385);
}

// Takes the turn and not a creative, because each card has its own: turn 4 asks for creatives 4, 5
// and 6. The cards share one listener, so it cannot tell which of them was clicked.
void LayOutMultiNative(GameObject& page, const TestAdListener& listener, size_t turn) {
  const auto column = ui::Column(page, "ads", 26).At(0, -20);
  for (size_t i = 0; i < kMultiNativeAds; ++i) {
    const TestAdCreative& creative = CreativeAt(turn + i);
    const auto card = ui::Card(column, "card").Size(960, 340);
    AddProductTile(card, creative, {330, 270}).In(kLeft, 32, 5);
    ui::Label(card, "headline", std::string(creative.headline), ui::kStrong).Width(520).At(190, 100);
    ui::Label(card, "body", std::string(creative.body), ui::kBody.Sized(38)).Width(520).At(190, 34);
    AddCallToAction(card, listener).Size(380, 104).At(190, -72);
  }
}

// Setting rewardBar is what makes the view track a reward. The text must be set along with it,
// since Refresh() checks only the bar.
void AddRewardGauge(GameObject& page, FullScreenView& view) {
  const auto gauge = ui::Box(page, "reward", 700, 100).At(0, -550);
  const auto bar = ui::ProgressBar(gauge, "rewardBar", ui::Tone::Amber);
  view.rewardBar = bar;
  view.rewardText = ui::Label(gauge, "rewardText", {}, ui::kCaption.Sized(38));
  ui::Icon(gauge, "gift", "icons/gift", 104).At(310, 8);
}

}  // namespace

void BuildFullScreenView(GameObject& root, const TestAdRequest& request, size_t turn) {
  // Starts above the banner strip's 24000 and rises with the turn, so an ad opened over another
  // lies on top: turn 3 gets 25003.
  root.Add<Canvas>(kLowestSortingOrder + static_cast<int>(turn));
  auto& view = root.Add<FullScreenView>(request);
  const TestAdCreative& creative = CreativeAt(turn);
  const auto page = ui::Dim(root, "page").Tint(kPageColor);

  if (request.format == AdFormat::NativeFull) {
    LayOutNative(root, request.listener, creative);
  } else if (request.format == AdFormat::MultiNativeFull) {
    LayOutMultiNative(root, request.listener, turn);
  } else {
    // Only the poster takes the creative's colour for its page; the native layouts keep kPageColor
    // behind their panel or cards.
    page.Tint(creative.color);
    LayOutPoster(root, request.listener, creative);
  }
  if (request.format == AdFormat::Rewarded) AddRewardGauge(root, view);

  AddTestMark(root, request.format, 72).Pivot(kLeft).At(kTopLeft, 40, -90);
  view.closeButton = AddCloseAdButton(root).At(kTopRight, -96, -90);
  view.closeCountdown = ui::Label(root, "closeCountdown", {}, ui::kHeading).Width(120).At(kTopRight, -96, -90);
  ui::Label(root, "notice", "The product is made up. Nothing is being advertised.", ui::kSmall.Colored(kWhite))
      .Width(1000)
      .At(kBottom, 0, 56);
}

}  // namespace plumfall
