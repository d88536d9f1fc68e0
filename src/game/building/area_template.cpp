/*
 * Builds each chapter's scene from a data table: a background, a picture for each piece, and a
 * Figure with the clips that pop the pieces in and keep them moving. RegisterBuildingAreas stores
 * one builder for each drawing. BuildArea creates the area and its Figure before AddPieces, which
 * adds clips to that Figure. A piece's picture name also names its object and its clips, and its
 * quest number is its index in groupAnim. Layout and preloading share SceneScale, so pictures are
 * prepared at the scale they are shown in.
 */
#include "game/building/area_template.h"

#include <algorithm>

#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "game/building/ui_building_area.h"
#include "game/data/record_fields.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

// Every background has this size, and its objects lie between these heights from its middle.
constexpr Vec2 kBackgroundSize{1920, 2400};
constexpr float kLowestObject = -330;
constexpr float kHighestObject = 670;
// What the menu's bars, logo and buttons cover, below with the pictures that stand out of the mode buttons' tops.
constexpr float kTopCover = 340;
constexpr float kBottomCover = 525;
// Any larger, and the outermost objects would leave the screen.
constexpr float kLargestScale = 1.08f;

constexpr float kAppearSeconds = 1.2f;
constexpr float kPopSeconds = 0.75f;
constexpr float kPreviewStagger = 0.2f;
// One length for all idle motions, so that they also loop together.
constexpr float kIdleSeconds = 12;

enum class Idle { still, sway, bob, spin };

constexpr auto EnumNames(Idle) {
  using enum Idle;
  return std::to_array<EnumName<Idle>>({{still, "still"}, {sway, "sway"}, {bob, "bob"}, {spin, "spin"}});
}

struct Piece {
  void Fields(Archive& a) {
    a.Field("picture", picture);
    a.Field("quest", quest);
    a.Field("center", center);
    a.Field("idle", idle);
  }

  std::string picture;
  int quest = 0;
  // From the middle of the background.
  Vec2 center;
  Idle idle = Idle::still;
};

struct AreaDrawing {
  void Fields(Archive& a) {
    a.Field("path", path);
    a.Field("folder", folder);
    a.Field("pieces", pieces);
  }

  [[nodiscard]] std::string Picture(std::string_view name) const { return Format("{}/{}", folder, name); }

  std::string path;
  std::string folder;
  // From the back to the front.
  std::vector<Piece> pieces;
};

// Must return the same table on every call: PreloadBuildingArea compares iterators taken from
// separate calls.
const std::vector<AreaDrawing>& Drawings() { return PackagedTable<std::vector<AreaDrawing>>("Data/BuildingAreas"); }

// The objects should fit between the covers, but the background must fill the height, so that
// bound is applied last. A height of 1600 gives 0.735, since (1600 - 865) / 1000 is below 1; at
// 1200 the fit would be 0.335, and 1200 / 2400 raises it to 0.5.
float SceneScale(float screenHeight) {
  const float fitting = (screenHeight - kTopCover - kBottomCover) / (kHighestObject - kLowestObject);
  const float preferred = screenHeight > 2000 ? kLargestScale : 1;
  return std::max(std::min(fitting, preferred), screenHeight / kBackgroundSize.y);
}

// Stands the objects on the menu's buttons, as far as the background allows.
class SceneFraming final : public LayoutDriver {
 public:
  bool ApplyLayout(bool force) override {
    const float height = Object().Parent()->Size().y;
    // The new height is stored in the same step, so an unchanged one costs nothing unless the
    // layout is forced.
    if (std::exchange(height_, height) == height && !force) return false;
    const float scale = SceneScale(height);
    // How far the scaled background reaches past the parent at top and bottom. Moving it further
    // than this would open a gap at one edge.
    const float slack = std::max(0.0f, (kBackgroundSize.y * scale - height) / 2);
    Object().SetLocalScale(scale);
    // Brings the lowest object to kBottomCover above the bottom edge. At height 2000 and scale 1
    // that is 525 - 1000 + 330 = -145, within the slack of 200.
    Object().SetAnchoredPosition({0, std::clamp(kBottomCover - height / 2 - kLowestObject * scale, -slack, slack)});
    return false;
  }

 private:
  float height_ = 0;
};

void AddAppearance(FigureClip& clip, const Piece& piece, float start) {
  clip.Show(piece.picture, {{start, 1}});
  // Grows tall, squashes flat, then settles: from a start of 0 the keys fall at 0, 0.3, 0.525 and
  // 0.75 seconds.
  clip.Scale(piece.picture, {{start, 0},
                             {start + kPopSeconds * 0.4f, {0.92f, 1.18f}, Ease::OutCubic},
                             {start + kPopSeconds * 0.7f, {1.08f, 0.93f}},
                             {start + kPopSeconds, 1}});
}

void AddIdle(FigureClip& clip, const Piece& piece) {
  // A still piece gets nothing but this key, which shows it in the shared idle preview.
  clip.Show(piece.picture, {{0, 1}});
  // Even quests swing 3 times and odd ones 4, so neighbours do not move in step; whole swings,
  // like the full turn of a spin, let the clip loop without a jump.
  const int swings = 3 + piece.quest % 2;
  if (piece.idle == Idle::sway) clip.Sway(piece.picture, 2, swings);
  if (piece.idle == Idle::bob) clip.Bob(piece.picture, {0, 8}, swings);
  if (piece.idle == Idle::spin) clip.Spin(piece.picture, -360);
}

ParticleSystem& AddEffect(GameObject& parent, std::string name, ParticleSettings settings, Vec2 position) {
  const auto effect = ui::Make<ParticleSystem>(parent, std::move(name), std::move(settings)).At(position.x, position.y);
  effect->playOnEnable = false;
  return *effect;
}

// Dust along the ground, and stars out of the middle.
ParticleSystem& AddBuildEffect(GameObject& parent, const Piece& piece, Vec2 size) {
  ParticleSettings dust = particles::Puffs(ui::kCream);
  dust.burst = 16;
  dust.area = {size.x * 0.8f, 20};
  ParticleSystem& effect = AddEffect(parent, "fx_apear", dust, piece.center - Vec2{0, size.y * 0.4f});
  ParticleSettings stars = particles::Stars();
  stars.burst = 16;
  stars.area = size / 2;
  // Placed relative to the dust, not the piece: for a piece 200 high the dust lies 80 below the
  // centre and the stars 100 above the dust, so 20 above the centre.
  AddEffect(effect.Object(), "stars", stars, {0, size.y * 0.5f});
  return effect;
}

void AddPieces(UIBuildingArea& area, const AreaDrawing& drawing, GameObject& scene) {
  Figure& figure = *area.skeleton;
  const auto objects = ui::Box(scene, "objects");
  // Five pieces give 0.2 * 5 + 0.75 = 1.75 seconds. A quest starts at 0.2 times its number, so its
  // pop fits as long as that number does not exceed the count of pieces.
  FigureClip& preview =
      figure.AddClip(area.preview, kPreviewStagger * static_cast<float>(drawing.pieces.size()) + kPopSeconds);
  // Both preview clips are held by reference while the loop adds more, which relies on AddClip
  // leaving earlier clips in place.
  FigureClip& previewIdle = figure.AddClip(area.previewIdle, kIdleSeconds);
  for (const Piece& piece : drawing.pieces) {
    const auto picture = ui::Art(objects, piece.picture, drawing.Picture(piece.picture)).Hidden();
    const Vec2 size = picture.Object().Size();
    // A spinning piece turns about its centre; the others grow and sway from their foot. The
    // position shifts with the pivot, so the picture still lies around its listed centre.
    const Vec2 pivot = piece.idle == Idle::spin ? kCenter : kBottom;
    picture.Pivot(pivot).At(piece.center.x, piece.center.y + (pivot.y - kCenter.y) * size.y);

    BuildingAnim anim{"appear_" + piece.picture, {}, AddBuildEffect(scene, piece, size)};
    AddAppearance(figure.AddClip(anim.animApear, kAppearSeconds), piece, 0);
    if (piece.idle != Idle::still) {
      anim.animIdle = "idle_" + piece.picture;
      AddIdle(figure.AddClip(anim.animIdle, kIdleSeconds), piece);
    }
    AddAppearance(preview, piece, kPreviewStagger * static_cast<float>(piece.quest));
    AddIdle(previewIdle, piece);
    // Pieces of one quest share a group, and a skipped number leaves an empty one: quests 0, 2, 2
    // give groups of 1, 0 and 2. The list never shrinks, so the order of pieces is free, but a
    // quest must not be negative.
    area.groupAnim.resize(std::max<size_t>(area.groupAnim.size(), piece.quest + 1));
    area.groupAnim[piece.quest].anim.push_back(std::move(anim));
  }
}

void BuildArea(const AreaDrawing& drawing, GameObject& root) {
  ui::Place(root).Stretch();
  auto& area = root.Add<UIBuildingArea>();
  const auto scene = ui::Make<SceneFraming>(root, "scene");
  area.skeleton = scene.Object().Add<Figure>();
  area.preview = "preview";
  area.previewIdle = "previewIdle";
  area.timeShowCompleteChapter = 4;

  ui::Art(scene, "background", drawing.Picture("background"))->continuesAtSides = true;
  AddPieces(area, drawing, scene);

  area.fx_UnlockChapter = AddEffect(root, "fx_UnlockChapter", particles::Confetti(), {0, -200});
  ParticleSettings celebration = particles::Confetti();
  celebration.rate = 50;
  // Emission ends one longest particle life before the show does, so the last confetti is gone in
  // time: a life of 1.5 would leave 2.5 of the 4 seconds.
  celebration.duration = area.timeShowCompleteChapter - celebration.lifetime.max;
  celebration.area = {800, 60};
  area.fx_CompleteChapter = AddEffect(root, "fx_CompleteChapter", celebration, {0, -300});
  AddEffect(area.fx_CompleteChapter->Object(), "twinkles", particles::Twinkles({1000, 1000}), {0, 400}).settings.rate =
      24;
  area.fx_CompleteChapter->Object().SetActive(false);
}

}  // namespace

void RegisterBuildingAreas() {
  for (const AreaDrawing& drawing : Drawings()) {
    // The builder keeps its own copy of the drawing.
    Templates::Register(drawing.path, [drawing](GameObject& root) { BuildArea(drawing, root); });
  }
}

void PreloadBuildingArea(std::string_view path) {
  const auto drawing = std::ranges::find(Drawings(), path, &AreaDrawing::path);
  // An unknown path prepares nothing.
  if (drawing == Drawings().end()) return;
  const float scale = SceneScale(UIManager::Require().GetCanvasSize().y);
  const Sprite background(drawing->Picture("background"));
  PreloadSprite(background, scale);
  // The side picture is needed only where the screen is wider than the layout.
  if (Screen::Size().x > Screen::Width()) PreloadSprite(background.Side(), scale);
  for (const Piece& piece : drawing->pieces) PreloadSprite(Sprite(drawing->Picture(piece.picture)), scale);
}

}  // namespace plumfall
