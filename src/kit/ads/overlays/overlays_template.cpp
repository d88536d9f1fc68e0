/*
 * Builds the layouts of the test ads, the loading overlay and the open-ad popup, and connects
 * their controllers. All of them start hidden, and the controllers activate them later.
 */
#include "engine/theme/theme.h"
#include "kit/ads/overlays/ads_editor_ctr.h"
#include "kit/ads/overlays/popup_my_open_ads.h"

namespace plumfall {
namespace {

// The close button hides the holder.
template <class Controller>
Controller& AddPlaceholder(GameObject& holder, std::string name, std::string caption) {
  const auto controller = ui::Make<Controller>(holder, std::move(name)).Stretch();
  ui::Dim(controller);
  const auto panel = ui::Panel(controller, "panel");
  ui::Icon(panel, "img", "fruits/orchard/plum", 380).At(0, 90);
  // Each Controller used here needs a txt field. The button and image handles exist only on the
  // interstitial's, so BuildAdsEditor sets those itself.
  controller->txt = ui::Label(panel, "txt", std::move(caption), ui::kStrong).At(0, -220);
  // Hiding the holder closes whichever panel is up; ShowPanel activates the holder again.
  ui::CloseButton(panel, "bt")->onClick.Connect(&holder, [&holder] { holder.SetActive(false); });
  return *controller;
}

}  // namespace

void BuildAdsEditor(GameObject& root) {
  auto& self = ui::Place(root).Stretch()->Add<AdsEditorCtr>();
  self.adsEditor = ui::Group(root, "adsEditor").Hidden();
  self.fullEditor = AddPlaceholder<FullEditorCtr>(*self.adsEditor, "fullEditor", "Test ad: interstitial");
  self.giftEditor = AddPlaceholder<GiftEditorCtr>(*self.adsEditor, "giftEditor", "Test ad: rewarded");
  const auto full = ui::Place(self.fullEditor->Object());
  // Found by the names given in AddPlaceholder, so a part renamed there must be renamed here too.
  self.fullEditor->bt = full.Part<Button>("bt");
  self.fullEditor->img = full.Part<Image>("img");

  // The group serves as the parent that LoadingAdsCtr shows and hides with itself, so it should
  // hold nothing else.
  const auto loading = ui::Make<LoadingAdsCtr>(ui::Group(root, "loading").Hidden(), "loadingAdsCtr").Stretch().Hidden();
  ui::Dim(loading);
  ui::Label(loading, "caption", "Loading ad...", ui::kHeading);
  self.loadingAdsCtr = loading;
}

void BuildMyOpenAdsPopup(GameObject& root) {
  auto& self = ui::Place(root).Stretch().Hidden()->Add<PopupMyOpenAds>();
  ui::Dim(root);
  const auto panel = ui::Panel(root, "panel").Size(920, 1240);
  const auto picture = ui::Icon(panel, "imgContent", "").Stretch({64, 64, 64, 64});
  ui::Clickable(picture)->onClick.Connect(&self, &PopupMyOpenAds::onclickAds);
  self.imgContent = picture;
  // Made after the picture, so that the button lies on top where they overlap and takes the tap.
  self.btClose = ui::CloseButton(panel, "btClose");
  self.btClose->onClick.Connect(&self, &PopupMyOpenAds::onClickClose);
}

}  // namespace plumfall
