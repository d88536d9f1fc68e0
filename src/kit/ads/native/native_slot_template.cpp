/*
 * Builds the slot and its card, and hands the card's parts to the view that fills them. The card
 * starts hidden, and the view activates it when content arrives. Star rating, store and price have
 * no widgets here, so their handles stay empty and the view skips them.
 */
#include "kit/ads/native/native_slot_template.h"

#include "engine/theme/theme.h"
#include "kit/ads/native/ads_native_object.h"

namespace plumfall {
namespace {

constexpr float kMargin = 28;
constexpr float kPictureWidth = 300;
constexpr float kIconSize = 84;
// 28 + 300 + 22 = 350, which leaves a gap of 22 beside the picture.
constexpr float kTextLeft = kMargin + kPictureWidth + 22;

Handle<Button> AddTapArea(GameObject& card, std::string name) {
  auto& button = ui::Make<HitArea>(card, std::move(name)).Stretch().Object().Add<Button>();
  // A scale of 1 keeps the area, which covers the whole card, at its size while pressed.
  button.pressedScale = 1;
  return button;
}

// The texts keep their distance from both sides, whatever width a screen gives the slot.
ui::Widget<Text> AddLine(GameObject& card, std::string name, ui::TextStyle style, float height, Margins margins) {
  const auto label = ui::Label(card, std::move(name), {}, style).Dock(kTop, height, margins);
  label->SetAlignment(kLeft);
  return label;
}

AdsNativeObject& AddView(GameObject& slot) {
  GameObject& card = ui::Card(slot, "adNativeObject").Stretch().Hidden();
  auto& view = card.Add<AdsNativeObject>();
  view.contentImg = ui::Icon(card, "contentImg", "").Size(kPictureWidth, 208).In(kLeft, kMargin, 4);
  view.iconImg = ui::Icon(card, "iconImg", "", kIconSize).In(kTopLeft, kTextLeft, -22);
  view.adChoicesLogoImg = ui::Icon(card, "adChoicesLogoImg", "", 36).In(kTopRight, -kMargin, -22);
  // Starts right of the icon, at 350 + 84 + 16 = 450. The 76 on the right clears the logo: 28 of
  // margin, 36 of logo and 12 of gap.
  view.headlineTxt =
      AddLine(card, "headlineTxt", ui::kStrong.Sized(46), kIconSize, {kTextLeft + kIconSize + 16, 22, 76, 0});
  // The top of 106 is where the headline ends, 22 + 84.
  view.bodyTxt = AddLine(card, "bodyTxt", ui::kBody.Sized(34), 56, {kTextLeft, 106, kMargin, 0});
  ui::Badge(card, "adMark", "Ad", ui::Tone::Green).At(kTopLeft, kMargin, -kMargin);
  view.advertiserTxt =
      ui::Label(card, "advertiserTxt", {}, ui::kSmall.Sized(30)).Size(260, 48).In(kBottomLeft, kTextLeft, 48);
  view.advertiserTxt->SetAlignment(kLeft);
  view.callActionTxt = ui::TextButton(card, "callAction", "INSTALL", ui::Tone::Blue)
                           .Size(280, 88)
                           .In(kBottomRight, -kMargin, 28)
                           .Part<Text>("label");
  // Last, so that they lie over the call to action too.
  view.boxCollider = AddTapArea(card, "boxCollider");
  view.btntGame = AddTapArea(card, "btntGame");
  return view;
}

}  // namespace

AdsNativeWrapper& AddNativeAdSlot(GameObject& parent, E_PlacementNative placement) {
  const auto slot = ui::Make<AdsNativeWrapper>(parent, "nativeAdSlot").Size(kNativeSlotSize.x, kNativeSlotSize.y);
  slot->placement = placement;
  // Overrides the component's default of true, so that HideIfAdsRemoved takes effect for these
  // slots.
  slot->stillShowWhenRmAd = false;
  // Must be set before the slot is enabled, because OnEnable registers it with the layers, which
  // use the view at once.
  slot->adNativeObject = AddView(slot);
  return *slot;
}

}  // namespace plumfall
