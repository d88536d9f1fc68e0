/*
 * Builds the object trees of the building game's popups and menu parts, and stores in each
 * component's public fields the parts it works with. RegisterBuildingTemplates registers the popup
 * builders, while the builders of cells, gifts and banners are stored as templates and run for
 * each instance made from them. AddBuildingWidget and AddStoryList instead build straight into a
 * page passed in by the caller. Only the starting state is set here: some parts begin hidden, and
 * many texts begin empty for a component to fill.
 */
#include "game/building/building_template.h"

#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/render/effects/trail_renderer.h"
#include "game/building/area_template.h"
#include "game/building/building_quest_container.h"
#include "game/building/chapter_gift.h"
#include "game/building/chapter_popups.h"
#include "game/building/ui_building.h"
#include "game/building/ui_building_quest_popup.h"
#include "game/building/ui_story.h"
#include "game/building/visual_fly_star_buiding.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/ui_image.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

constexpr Vec2 kQuestCellSize{770, 180};
constexpr Vec2 kBannerPictureSize{900, 360};
// Above everything else of a screen.
constexpr int kOverScreenOrder = kPopupOrder - 10;

// A chapter's picture, cropped to that size in a wooden frame. The part "window" lies inside the frame.
ui::Widget<Image> FramedBanner(GameObject& parent, std::string name, float width, float height) {
  const auto holder = ui::Box(parent, std::move(name), width, height);
  const auto window = ui::Make<RectMask>(holder, "window").Stretch(16);
  // Scaled by the holder's full width, not the window's, so the picture keeps its 5:2 shape and
  // loses 16 on each side to the frame. A width of 810 gives a picture of 810 by 324 behind a
  // window of 778 by 292.
  const Vec2 size = kBannerPictureSize * (width / kBannerPictureSize.x);
  const auto picture = ui::Make<Image>(window, "picture").Size(size.x, size.y);
  ui::Art(holder, "border", "theme/avatar_frame").Stretch();
  // The widget pairs the holder with the picture: a caller places the whole frame, but the Image
  // handle it stores is the picture, whose sprite is set later.
  return {holder, *picture};
}

void BuildGiftBox(GameObject& root) {
  auto& gift = root.Add<VisualGiftChapter>();
  const auto figure = ui::Make<Figure>(root, "skeleton");
  // The clips below find their parts by the names "box" and "lid", so a renamed part needs its
  // tracks renamed too.
  const auto box = ui::Box(figure, "box").At(0, -220).Scale(1.35f);
  ui::Art(box, "base", "building/gift_box_base").At(0, 102);
  ui::Art(box, "lid", "building/gift_box_lid").At(0, 250);
  gift.skeleton = figure;
  gift.fxOpenGift = ui::Make<ParticleSystem>(root, "fxOpenGift", particles::Confetti());
  // The confetti waits for the event in the open clip, on which VisualGiftChapter plays it.
  gift.fxOpenGift->playOnEnable = false;

  // The names must be set before the clips are added, because AddClip reads them from here and
  // VisualGiftChapter later plays the clips by the same fields.
  gift.idle = "idle";
  gift.idleActive = "idleActive";
  gift.open = "open";
  gift.idleOpen = "idleOpen";
  gift.eventPlayFx = "playFx";
  figure->AddClip(gift.idle, 2).Pulse("box", {0.97f, 1.04f});
  figure->AddClip(gift.idleActive, 0.6f).Sway("box", 7, 2).Pulse("box", {1.08f, 1.08f});
  // The box shakes until 0.68 s, squashes flat by 0.8 s and springs up by 0.92 s. The lid starts
  // to leave at 0.82 s and has faded out at 1.2 s, so the event at 0.85 s fires the confetti just
  // as the box comes open.
  figure->AddClip(gift.open, 1.2f)
      .Rotate("box", {{0, 0}, {0.12f, 6}, {0.26f, -7}, {0.4f, 8}, {0.54f, -8}, {0.68f, 0}})
      .Scale("box", {{0.5f, 1}, {0.8f, {1.2f, 0.75f}}, {0.92f, {0.9f, 1.15f}}, {1.2f, 1}})
      .Move("lid", {{0.82f, {0, 0}}, {1.2f, {200, 520}, Ease::OutQuad}})
      .Rotate("lid", {{0.82f, 0}, {1.2f, -50}})
      .Fade("lid", {{1, 1}, {1.2f, 0}})
      .Event(0.85f, gift.eventPlayFx);
  // Hides the lid from the first frame, which carries on from the end of the open clip, where it
  // has faded out.
  figure->AddClip(gift.idleOpen, 2).Show("lid", {{0, 0}}).Pulse("box", {0.98f, 1.03f});
}

void BuildGiftIcon(GameObject& root) {
  // The component sits on the root and the cell below it, so Arrive can hide the picture and leave
  // the root active.
  root.Add<ResVisualFxUI>().visualHolder = ui::ResCell(root, "visualHolder", {.size = 210, .background = false});
}

VisualClaimGiftChapter& AddGiftShow(GameObject& root) {
  // From the heading's top to the claim button's foot, and kept clear of the menu's bars on a short screen.
  const auto fit = ui::Make<ShrinkToFit>(root, "giftFit").Size(1080, 1270);
  fit->clearance = {0, 380};
  const auto show = ui::Make<VisualClaimGiftChapter>(fit, "giftShow").Stretch();
  // Hidden, like the claim button below, until VisualClaimGiftChapter::FanOut shows both.
  const auto panel = ui::Box(show, "giftPanel").Hidden();
  ui::Shine(panel, "shine", 1300, ui::kGold.WithAlpha(0.45f)).At(0, -60);
  ui::Keyed(ui::Ribbon(panel, "heading", "", ui::Tone::Purple), "chapter_complete").Width(860).At(0, 560);
  show->panel = panel;
  // The box lands 40 below the point where the gifts come out, so they seem to rise from inside
  // it.
  show->targetJum = ui::Box(show, "targetJum").At(0, -120);
  show->posSpawnRes = ui::Box(show, "posSpawnRes").At(0, -80);
  show->btnClaim = ui::Keyed(ui::TextButton(show, "btnClaim", ""), "claim").At(0, -480).Hidden();
  show->giftPrefab = BuildGiftBox;
  show->resPrefab = BuildGiftIcon;
  // With these, three gifts stand at 134, 90 and 46 degrees, 340 from the middle. From five gifts
  // on, FanAngles narrows the step to keep the fan within its widest spread.
  show->angle = 44;
  show->radius = 340;
  return *show;
}

void BuildQuestCell(GameObject& root) {
  auto& cell = root.Add<BuildingQuestContainer>();
  cell.defaultSize = kQuestCellSize;
  const auto card = ui::Card(root, "visual").Stretch();
  cell.visual = card;
  cell.iconQuest = ui::Icon(card, "iconQuest", "", 138).At(kLeft, 104, 5);
  cell.txtDes = ui::Label(card, "txtDes", "", ui::kStrong.Sized(50)).Stretch({196, 24, 270, 34}).Align(kLeft);
  // The price and the hammer picture are parts of the button itself. The component gets handles to
  // both: one to write the quest's cost, the other as the place where the hammers land.
  const auto button = ui::PriceButton(card, "btnBuilding", "", "icons/hammer").Size(230, 122).In(kRight, -26, 4);
  cell.btnBuilding = button;
  cell.iconBuilding = button.Part<Image>("icon");
  cell.txtRequire = button.Part<Text>("label");
  // Shares the right end of the card with the button. BuildingQuestContainer::Initialize turns the
  // button on and this tick off.
  cell.objDone = ui::Icon(card, "objDone", "icons/tick", 124).At(kRight, -140, 5).Hidden();
}

void AddProgressRow(UIBuildingQuestPopup& popup, GameObject& row) {
  const auto hammers =
      ui::ResourceBar(row, "hammers", {.hearts = false, .gold = false, .tickets = false, .hammers = true});
  hammers.In(kLeft);
  // A child of the bar's own hammer icon, so it starts out at the place where the player's hammers
  // are counted.
  popup.objFly = ui::Icon(*hammers->hammerIcon, "objFly", "icons/hammer", 110).Hidden();

  const auto bar = ui::ProgressBar<UIImage>(row, "imgProgress").Size(450, 64).In(kRight, -70, 0);
  popup.imgProgress = bar;
  popup.txtProgress = bar.Part<Text>("label");

  const auto button = ui::Make<HitArea>(row, "btnViewGiftChapter").Size(140).In(kRight, 0, 4);
  popup.btnViewGiftChapter = ui::Clickable(button);
  // The same builder makes this small box and the large one of the show, so the two look alike
  // when the show takes over from this one.
  popup.visualGiftChapter = Instantiate<VisualGiftChapter>(BuildGiftBox, &button.Object(), "visualGiftChapter");
  // Only the skeleton is scaled, not the root. VisualClaimGiftChapter::Present copies this scale
  // and position to its own box, which then grows from 0.29 to 1 during the jump.
  popup.visualGiftChapter->skeleton->Object().SetLocalScale(0.29f);
}

void BuildQuestPopup(UIBuildingQuestPopup& popup, GameObject& root) {
  const auto frame = ui::DialogTitledLater(popup, {.width = 920, .height = 1270});
  popup.txtTitle = frame.title;
  popup.btnClose = frame.closeButton;
  popup.imgTitle = FramedBanner(frame.panel, "imgTitle", 810, 324).In(kTop, 0, -90);
  // The panel's parts stack without overlap: the banner ends 414 below the top, this row runs from
  // 424 to 554, and the well takes 570 to 1186 of the 1270. Changing one height means moving those
  // beneath it.
  AddProgressRow(popup, ui::Box(frame.panel, "topUI", 810, 130).In(kTop, 0, -424));

  const auto well = ui::Well(frame.panel, "well").Size(810, 616).In(kBottom, 0, 84);
  // Three cells of 180 with two gaps of 16 take 572 of the well's 616, which leaves 22 above and
  // 22 below. A fourth cell would not fit.
  popup.questHolder = ui::Column(well, "questHolder", 16).In(kTop, 0, -22);
  popup.questContainerPrefab = BuildQuestCell;

  popup.groupResUI = ui::ResTooltip(root, "groupResUI");
  // Ties the preview of the gift's contents to the button that the small box stands on.
  popup.groupResUI->SetAnchorPreview(popup.btnViewGiftChapter->Object());
  popup.giftShow = AddGiftShow(root);
  popup.objBlock = ui::Blocker(root, "objBlock");
}

void BuildKeepPlaying(UIBuildingKeepPlaying& popup, GameObject&) {
  const auto frame = ui::Dialog(popup, "need_hammers_title");
  popup.btnClose = frame.closeButton;
  const auto well = ui::Well(frame.panel, "well");
  ui::Shine(well, "shine", 340);
  ui::Icon(well, "hammer", "icons/hammer", 240);
  // Fixed texts are given a language key here, while labels built with an empty text and no key
  // are written by their component.
  ui::Keyed(ui::Paragraph(frame.panel, "message", ""), "need_hammers_message");
  popup.btnPlay = ui::Keyed(ui::TextButton(frame.panel, "btnPlay", ""), "play");
}

void BuildNewChapter(UIBuildingNewChapter& popup, GameObject&) {
  const auto frame = ui::DialogTitledLater(popup, {.width = 920, .height = 860});
  popup.txtChapter = frame.title;
  popup.btnClose = frame.closeButton;

  // This group and objComingSoon fill the same part of the panel. UIBuildingNewChapter::Show turns
  // on exactly one of them, by whether a next chapter exists.
  const auto next = ui::Group(frame.panel, "objNewChapter");
  popup.objNewChapter = next;
  popup.imgChapter = FramedBanner(next, "imgChapter", 810, 324).In(kTop, 0, -120);
  popup.txtChapterName = ui::Label(next, "txtChapterName", "", ui::kStrong.Sized(72)).At(kTop, 0, -530);

  const auto soon = ui::Group(frame.panel, "objComingSoon");
  popup.objComingSoon = soon;
  const auto well = ui::Well(soon, "well").Size(780, 324).In(kTop, 0, -120);
  ui::Shine(well, "shine", 320);
  ui::Icon(well, "plum", "fruits/orchard/plum_happy", 280);
  ui::Keyed(ui::Label(soon, "message", ""), "chapters_all_built").Height(130).At(kTop, 0, -530);

  // Outside both groups, since it serves both states: Show labels it either to unlock the chapter
  // or as a plain confirmation.
  popup.btnUnlock = ui::TextButton(frame.panel, "btnUnlock", "").In(kBottom, 0, 90);
}

void BuildChapterBanner(GameObject& root) {
  ui::Place(root).Size(960, 384);
  auto& info = root.Add<ChapterBannerInfo>();
  const auto banner = FramedBanner(root, "banner", 960, 384);
  const auto window = banner.Part<RectMask>("window");
  info.banner = banner;
  // The button is on the root, which has no picture of its own, so the banner takes the taps for
  // it.
  info.banner->raycastTarget = true;
  info.bannerButton = ui::Clickable(root);
  info.bannerButton->pressedScale = 0.98f;

  // Built inside the window, so the dimming is cropped with the picture and does not spill over
  // the frame.
  const auto lock = ui::Make<Image>(window, "lockObject").Stretch().Tint(ui::kDim.WithAlpha(0.6f));
  ui::Icon(lock, "lock", "icons/lock", 150).At(0, 40);
  info.lockObject = lock;

  const auto strip = ui::Make<Image>(window, "strip").Dock(kBottom, 100).Tint(ui::kInk.WithAlpha(0.7f));
  info.title = ui::Label(strip, "title", "", ui::kHeading.Sized(54)).Width(540).In(kLeft, 30, 6).Align(kLeft);
  // The window is 928 wide, so the title covers 30 to 570 of the strip and this bar 598 to 898. A
  // wider title would run into the bar.
  const auto bar = ui::ProgressBar(strip, "fillBar").Width(300).In(kRight, -30, 6);
  info.fillBar = bar;
  info.progressText = bar.Part<Text>("label");
  const auto view =
      ui::Keyed(ui::Amount(strip, "unLockObject", "icons/tick", "", ui::kCaption.Sized(48)), "chapter_view");
  // Lies at the same end of the strip as the progress bar, so the two would overlap if both were
  // shown.
  info.unLockObject = view.In(kRight, -36, 6);

  const auto tag = ui::Art(root, "tag", "theme/pill").Size(270, 76).In(kTopLeft, 36, 12);
  info.chapter = ui::Label(tag, "chapter", "", ui::kStrong.Sized(42)).Stretch({24, 6});
}

// A picture over a caption, on the widget's button.
ui::Widget<GameObject> AddButtonFace(GameObject& button, std::string name, std::string_view picture, std::string key) {
  const auto face = ui::Group(button, std::move(name));
  ui::Icon(face, "picture", picture, 150).At(kTop, 0, -44);
  ui::Keyed(ui::Label(face, "caption", "", ui::kCaption.Sized(44)), std::move(key)).Size(236, 90).At(0, -40);
  return face;
}

}  // namespace

void RegisterBuildingTemplates() {
  RegisterBuildingAreas();
  // No popup type is named here, so it has to come from the builder's first parameter, which must
  // therefore be the popup's exact class.
  RegisterUI(BuildQuestPopup);
  RegisterUI(BuildKeepPlaying);
  RegisterUI(BuildNewChapter);
}

UIBuilding& AddBuildingWidget(GameObject& page, GameObject& buttonParent) {
  const auto widget = ui::Make<UIBuilding>(page, "UIBuilding").Stretch();
  widget->holderArea = ui::Group(widget, "holderArea");
  widget->buildBlocker = ui::Blocker(widget, "buildBlocker").Hidden();
  // A canvas of its own lifts the blocker over the rest of the screen, the button included, though
  // the button hangs under another parent.
  widget->buildBlocker->Add<Canvas>(kOverScreenOrder);

  const auto button = ui::TextButton(buttonParent, "buildButton", "", ui::Tone::Amber).Size(280, 230);
  widget->btnBuilding = button;
  // The button has three faces in the same place: progress, new chapter and coming soon. All are
  // left active here, so the choice among them must be made before the button is seen.
  const auto progress = ui::Group(button, "progressHolder");
  ui::Icon(progress, "picture", "icons/hammer", 140).At(kTop, 0, -20);
  widget->txtChapter = ui::Label(progress, "txtChapter", "", ui::kCaption.Sized(44)).Width(236).At(0, 4);
  const auto bar = ui::ProgressBar<UIImage>(progress, "imgProgress").Size(224, 54).At(0, -52);
  widget->imgProgress = bar;
  widget->txtProgress = bar.Part<Text>("label");
  widget->progressHolder = progress;
  widget->newChapterHolder = AddButtonFace(button, "newChapterHolder", "icons/book", "chapter_new");
  widget->comingSoonHolder = AddButtonFace(button, "comingSoonHolder", "icons/clock", "coming_soon");
  const auto badge = ui::Badge(button, "noti");
  // One badge serves as both the object to show or hide and the text to write.
  widget->noti = badge;
  widget->txtNoti = badge;
  return *widget;
}

UIStory& AddStoryList(GameObject& page, GameObject& listArea) {
  auto& story = page.Add<UIStory>();
  // Tight enough that a 9:16 screen opens on three whole banners.
  const auto list = ui::ScrollList(listArea, "scrollRect", 28);
  list->content->Require<LinearLayout>().padding = {0, 24, 0, 24};
  story.bannerParent = list->content;
  story.bannerPrefab = BuildChapterBanner;

  const auto viewer = ui::Make<Canvas>(page, "viewer", kOverScreenOrder).Stretch();
  const auto holder = ui::Group(viewer, "buildingHolder").Hidden();
  // Lives inside the hidden holder, so it blocks taps only while a chapter is being viewed.
  ui::Blocker(holder, "viewBlocker");
  story.buildingHolder = holder;
  // A child of the viewer and not of the holder, so hiding the holder does not hide this button.
  // It has to be switched by itself.
  story.uiCancelButton =
      ui::Keyed(ui::TextButton(viewer, "uiCancelButton", "", ui::Tone::Blue), "back").Width(440).In(kBottom, 0, 130);
  return story;
}

void BuildFlyingStar(GameObject& root) {
  auto& flight = root.Add<VisualFlyStarBuiding>();
  // Has no offset, which is what makes the flight start from the root: whoever places the root
  // chooses the start.
  flight.startPosition = ui::Box(root, "startPosition");
  flight.controlPoint = ui::Box(root, "controlPoint").At(-320, 160);
  flight.controlPoint1 = ui::Box(root, "controlPoint1").At(-200, 560);
  flight.StarObject = ui::Box(root, "StarObject").Hidden();
  // Hangs under the star object, so the trail moves, shows and hides together with the star's
  // picture.
  const auto trail = ui::Make<TrailRenderer>(*flight.StarObject, "obj_Trail");
  trail->width = 60;
  trail->colors = Gradient::FadeOut(ui::kGold, 0);
  flight.obj_Trail = trail;
  flight.obj_Image = ui::Icon(*flight.StarObject, "obj_Image", "icons/star", 128);
  flight.vfx_Scale = ui::Make<ParticleSystem>(root, "vfx_Scale", particles::Ring(ui::kGold));
  flight.vfx_Boom = ui::Make<ParticleSystem>(root, "vfx_Boom", particles::Stars());
  // Neither effect may start just because the object is enabled; both wait to be played during the
  // flight.
  flight.vfx_Scale->playOnEnable = flight.vfx_Boom->playOnEnable = false;
  flight.rotation = -360;
  flight.curve = {{0, 0.7f}, {1, 1.8f}};
}

}  // namespace plumfall
