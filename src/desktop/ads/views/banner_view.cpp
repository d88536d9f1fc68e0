/*
 * Lays out one banner as a card under the view's object and reports its life to the request's
 * listener. Creation builds the card, start reports it shown, and updates count unscaled time
 * towards the next refresh. A refresh, or the collapse of a banner that stays, throws the card
 * away and builds another, so whatever must outlast a card is kept in the view.
 */
#include "desktop/ads/views/banner_view.h"

#include "desktop/ads/views/ad_pieces.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"

namespace plumfall {
namespace {

constexpr float kSlimHeight = 150;
constexpr float kExpandedHeight = 340;
constexpr Vec2 kRectSize{760, 340};
constexpr float kInset = 10;

ui::Widget<Text> AddLine(GameObject& card, std::string name, std::string_view text, ui::TextStyle style, float width) {
  return ui::Label(card, std::move(name), std::string(text), style).Size(width, style.size * 1.3f).Align(kLeft);
}

void LayOutSlim(GameObject& card, const TestAdRequest& request, const TestAdCreative& creative) {
  AddProductTile(card, creative, {150, 106}).In(kLeft, 12);
  AddTestMark(card, request.format, 40).In(kTopLeft, 184, -14);
  AddLine(card, "headline", creative.headline, ui::kStrong.Sized(50), 540).In(kBottomLeft, 184, 8);
  AddCallToAction(card, request.listener).Size(300, 92).In(kRight, -20);
}

void LayOutLarge(GameObject& card, const TestAdRequest& request, const TestAdCreative& creative, float pictureWidth) {
  const float left = pictureWidth + 48;
  // With a picture 380 wide the text starts at 428 and gets the card's width less 452.
  const float width = card.Size().x - left - 24;
  AddProductTile(card, creative, {pictureWidth, card.Size().y - 40}).In(kLeft, 20);
  AddTestMark(card, request.format, 42).In(kTopLeft, left, -22);
  AddLine(card, "headline", creative.headline, ui::kStrong, width).In(kTopLeft, left, -72);
  AddLine(card, "body", creative.body, ui::kBody.Sized(36), width).In(kTopLeft, left, -142);
  AddCallToAction(card, request.listener).Size(340, 96).In(kBottomLeft, left, 20);
}

}  // namespace

BannerView::BannerView(TestAdRequest request, size_t turn)
    : request_(std::move(request)),
      turn_(turn),
      isExpanded_(request_.format == AdFormat::Collapsible || request_.format == AdFormat::NativeCollapsible) {}

// The banner strip reads this in every late update, so after a collapse it gives the spare room
// back without being told.
float BannerView::Height() const { return isExpanded_ ? kExpandedHeight : kSlimHeight; }

// Only the card is switched off, so the view goes on counting towards its refresh. A refresh
// builds an active card, which the strip covers again in its late update.
void BannerView::SetCovered(bool isCovered) { card_->SetActive(!isCovered); }

void BannerView::OnStart() {
  request_.listener(TestAdEvent::Shown);
  AnnounceImpression(request_.listener);
}

void BannerView::OnUpdate() {
  secondsShown_ += Time::UnscaledDelta();
  // Zero or less means no refresh. Each refresh counts as a new impression, but Shown is reported
  // only once, in OnStart().
  if (request_.refreshSeconds <= 0 || secondsShown_ < request_.refreshSeconds) return;
  secondsShown_ = 0;
  ++turn_;
  LayOut();
  AnnounceImpression(request_.listener);
}

void BannerView::LayOut() {
  if (card_) card_->Destroy();
  const TestAdCreative& creative = CreativeAt(turn_);
  const auto build = [&](GameObject& card) {
    Image& plate = card.Add<Image>(Sprite::Find(request_.format == AdFormat::Rect ? "theme/card" : "theme/rounded"));
    plate.raycastTarget = true;
    if (request_.format == AdFormat::Rect) {
      card.SetSize(kRectSize + Vec2{0, 16});
      // The content box is 744 wide, which leaves 744 - 298 - 24 = 422 for the text beside a
      // picture of 250.
      return LayOutLarge(ui::Box(card, "content", kRectSize.x - 16, kRectSize.y - 8).At(0, 5), request_, creative, 250);
    }
    plate.color = ui::kCream;
    plate.borderScale = 0.8f;
    // The size must be set before the content is laid out, because LayOutLarge() works from
    // card.Size().
    ui::Place(card).Size(Screen::kCanvasWidth - 2 * kInset, Height() - 2 * kInset).In(kBottom, 0, kInset);
    if (!isExpanded_) return LayOutSlim(card, request_, creative);
    LayOutLarge(card, request_, creative, 380);
    AddCloseAdButton(card).Size(88).In(kTopRight, -14, -14)->onClick.Connect(this, &BannerView::Collapse);
  };
  card_ = Instantiate(build, &Object(), "card");
}

void BannerView::Collapse() {
  // A second press finds the flag already cleared, so Dismissed is reported once.
  if (!std::exchange(isExpanded_, false)) return;
  // A native banner leaves the screen; a plain collapsible one shrinks from 340 to 150 and stays.
  request_.format == AdFormat::NativeCollapsible ? Object().Destroy() : LayOut();
  request_.listener(TestAdEvent::Dismissed);
}

void BuildBannerView(GameObject& root, const TestAdRequest& request, size_t turn) {
  ui::Place(root).Stretch();
  root.Add<BannerView>(request, turn);
}

}  // namespace plumfall
