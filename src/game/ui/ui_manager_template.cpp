/*
 * Builds the interface's object tree under one root: a canvas, then a layer on it for each kind of
 * content, each layer with its own sort order. The manager's handles are filled in as the layers
 * are made, so the rest of the interface reaches them through the manager. The transition's
 * curtain is drawn here from sheets of juice, and its two clips are driven later by UITransition
 * through the names stored on it.
 */
#include "game/ui/ui_manager_template.h"

#include "base/format.h"
#include "core/scene/camera_manager.h"
#include "engine/animation/figure.h"
#include "game/ui/components/relative_sorting.h"
#include "game/ui/effects/effects_template.h"
#include "game/ui/popups/popups_template.h"
#include "game/ui/tutorial/tutorial_template.h"
#include "game/ui/ui_notify_panel.h"
#include "game/ui/ui_template.h"
#include "game/ui/ui_transition.h"

namespace plumfall {
namespace {

constexpr Color kJuice = Color::FromHex(0x7b35c9);
constexpr Color kLightJuice = Color::FromHex(0xb46cf2);
// Large enough for a very wide window and for a very tall one.
constexpr Vec2 kCurtainSize{5400, 2700};
constexpr float kDripSize = 216;
// More than the light sheet's height, 2700 + 2 * 90 = 2880, so at the far end of a clip the sheet
// itself lies wholly clear of the place that it covers at rest.
constexpr float kCurtainTravel = 2950;
constexpr float kCurtainSeconds = 0.45f;

ui::Widget<Canvas> AddLayer(GameObject& canvas, std::string name, int order) {
  return ui::Make<Canvas>(canvas, std::move(name), order).Stretch();
}

// A sheet of juice with a row of drips along its top and its bottom.
void AddJuice(GameObject& curtain, Color color, float overhang, float shift) {
  // The overhang is added at both ends: with 90 the sheet shows 90 units above and 90 below one
  // that has none.
  const auto sheet = ui::Make<Image>(curtain, "juice").Size(kCurtainSize.x, kCurtainSize.y + 2 * overhang).Tint(color);
  // The step is 216 * 0.9 = 194.4, less than a drip's width, so neighbours overlap and leave no
  // gap. From a shift of 0 that makes 28 columns, the last at 5248.8.
  for (float x = shift; x < kCurtainSize.x; x += kDripSize * 0.9f) {
    for (const Vec2 corner : {kTopLeft, kBottomLeft}) {
      ui::Icon(sheet, "drip", "theme/disc", kDripSize).At(corner, x, 0).Tint(color);
    }
  }
}

void AddHoppingFruits(GameObject& curtain) {
  constexpr std::array kFruits = {"lemon", "watermelon", "tangerine"};
  constexpr float kHopSeconds = 0.5f;
  constexpr float kStagger = 0.14f;
  const auto row = ui::Box(curtain, "fruits").At(0, 40);
  // Added before the fruits so that it lies behind them. It turns on a figure of its own, apart
  // from the row's.
  ui::Shine(row, "shine", 1300, kWhite.WithAlpha(0.22f));
  auto& figure = row.Object().Add<Figure>();
  figure.timeMode = TimeMode::Unscaled;
  // Long enough for the last fruit to land: the hops start at 0, 0.14 and 0.28 s, and the third
  // ends at 0.28 + 0.5 = 0.78 s, just as the loop begins again.
  FigureClip& hop = figure.AddClip("Hop", kHopSeconds + 2 * kStagger);
  float turn = 0;
  for (const char* fruit : kFruits) {
    // Turns 0, 1 and 2 give x = -250, 0 and 250. This reads turn before the next line advances it.
    ui::Icon(row, fruit, Format("fruits/orchard/{}_happy", fruit), 280).At(250 * (turn - 1), 0);
    const float start = kStagger * turn++;
    hop.Move(fruit, {{start, {0, 0}},
                     {start + kHopSeconds / 2, {0, 130}, Ease::OutQuad},
                     {start + kHopSeconds, {0, 0}, Ease::InQuad}});
  }
  figure.Play("Hop", Repeat::Loop);
}

// The component sits on the layer while the part that is hidden is its child, so hiding the
// curtain between transitions leaves the component itself active.
UITransition& AddTransition(GameObject& canvas) {
  auto& transition = AddLayer(canvas, "UITransition", kTransitionOrder).Object().Add<UITransition>();
  const auto root = ui::Group(transition.Object(), "transitionRoot");
  ui::Blocker(root, "transitionBlocker");
  const auto curtain = ui::Box(root, "curtain");
  // The light sheet goes first, so the dark one covers all but its rim. Half a drip of shift puts
  // its drips between those of the dark sheet.
  AddJuice(curtain, kLightJuice, 90, kDripSize / 2);
  AddJuice(curtain, kJuice, 0, 0);
  AddHoppingFruits(curtain);
  ui::Keyed(ui::Label(curtain, "loadingText", "", ui::kTitle), "loading").At(0, -220);

  // Clips find what they move by name below this object, so "curtain" here must match the name of
  // the box above.
  auto& figure = root.Object().Add<Figure>();
  figure.timeMode = TimeMode::Unscaled;
  transition.root = root;
  transition.skeletonGraphic = figure;
  transition.inAnimation = "In";
  transition.outAnimation = "Out";
  figure.AddClip(transition.inAnimation, kCurtainSeconds)
      .Move("curtain", {{0, {0, kCurtainTravel}}, {kCurtainSeconds, {0, 0}, Ease::OutSine}});
  // Starts where the In clip ends and goes on downwards, so the curtain falls through the view
  // instead of turning back.
  figure.AddClip(transition.outAnimation, kCurtainSeconds)
      .Move("curtain", {{0, {0, 0}}, {kCurtainSeconds, {0, -kCurtainTravel}, Ease::InSine}});
  return transition;
}

UINotifyPanel& AddNotifyPanel(GameObject& canvas) {
  auto& panel = AddLayer(canvas, "UINotifyPanel", kNoticeOrder).Object().Add<UINotifyPanel>();
  const auto plate = ui::NoticePlate(panel.Object(), "notice");
  // The plate's widget stands for both its object and its Text: the handle's type decides which
  // one is taken.
  panel.rect = plate;
  panel.canvasGroup = plate.Object().Require<CanvasGroup>();
  panel.text = plate;
  return panel;
}

}  // namespace

void BuildUIManager(GameObject& root) {
  auto& manager = root.Add<UIManager>();
  // The cameras are looked for under the same parent, so they must be built first; without them
  // UICamera stays absent.
  if (const auto* cameras = root.Parent() ? root.Parent()->GetInChildren<CameraManager>() : nullptr) {
    manager.UICamera = cameras->uiCamera;
  }
  const auto canvas = ui::Make<Canvas>(root, "canvas");
  manager.canvas = canvas;
  manager.screenHolder = AddLayer(canvas, "screenHolder", kScreenOrder);
  manager.popupHolder = AddLayer(canvas, "popupHolder", kPopupOrder);
  manager.flightHolder = AddLayer(canvas, "flightHolder", kFlightOrder);
  BuildUITutorial(AddLayer(canvas, "UITutorial", kTutorialOrder));
  manager.transition = AddTransition(canvas);
  manager.notifyPanel = AddNotifyPanel(canvas);
  BuildTouchParticle(AddLayer(canvas, "TouchParticle", kTouchEffectOrder));

  auto& sorting = root.Add<SortIdParticleManager>();
  // Runs after the last layer is added, because it takes only the children that exist by now. Each
  // of them came from AddLayer and so has a Canvas.
  for (const GameObject* layer : canvas.Object().Children()) sorting.roots.emplace_back(layer->Get<Canvas>());
}

// Must run before one of these popups is first asked for, since the manager creates a popup from
// the template registered under its class's name.
void RegisterSharedPopups() {
  RegisterOfferPopups();
  RegisterGeneralPopups();
  RegisterTutorialPopups();
}

}  // namespace plumfall
