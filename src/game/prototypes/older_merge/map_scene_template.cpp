/*
 * Builds a map's scene in code, from the box of fruits to the panels over it. BuildMapScene makes
 * the board first, because the drop control and the shake button are wired to the handles that
 * BuildBoard returns. The ScoreManager and SoundManager are then passed through the interface
 * builders, which fill in their text and icon handles. The MapInfo decides the backdrop, the box
 * picture and the way of dropping. Fruits are not made here: the drop control receives templates
 * that build them later.
 */
#include "core/scene/camera_manager.h"
#include "core/scene/scene_helpers.h"
#include "engine/animation/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text_renderer.h"
#include "engine/theme/theme.h"
#include "game/data/config_assets.h"
#include "game/data/item_objects.h"
#include "game/data/record_fields.h"
#include "game/play/boosters/booster_bar_layout.h"
#include "game/play/merge/board_framing.h"
#include "game/play/merge/devoz.h"
#include "game/play/merge/devoz_template.h"
#include "game/play/merge/draw_order.h"
#include "game/play/merge/merge_board_template.h"
#include "game/play/merge/merge_effects.h"
#include "game/prototypes/older_merge/drop_control.h"
#include "game/prototypes/older_merge/merge_manager.h"
#include "game/prototypes/older_merge/older_merge_scenes.h"
#include "game/prototypes/older_merge/score_manager.h"
#include "game/prototypes/older_merge/shake_devoz.h"
#include "game/prototypes/older_merge/sound_manager.h"
#include "game/prototypes/older_merge/special_devoz.h"
#include "game/prototypes/older_merge/watermelon_controller.h"

namespace plumfall::older_merge {
namespace {

constexpr BoardLayout kLayout{};
// The centre of a fruit in hand, clear of the rim for the largest fruit that is given.
constexpr float kDropHeight = 5;
// What the camera keeps in view above the box.
constexpr float kViewTop = 5.9f;
constexpr float kViewSideMargin = 0.12f;
// Used twice, for the height of the bar and for the room that the board framing leaves at the top,
// so that the bar does not cover the board.
constexpr float kTopBarHeight = 240;
// Counts from the smallest type, so the types 0 to 4 can be given to the player. It must not
// exceed kDevozTypeCount, or the range taken in BuildDropControl runs past the end of the
// templates.
constexpr int kSpawnableSizes = 5;
constexpr DevozType kWatermelon = DevozType::Size9;
constexpr DevozType kSpecialType = DevozType::Size1;
// A grown watermelon is collected: it stays a moment, then shrinks away.
constexpr float kWatermelonSeconds = 1.6f;
// Lies within kWatermelonSeconds and is not added to it, so it must stay the shorter of the two.
constexpr float kShrinkSeconds = 0.3f;
constexpr float kShakeAmount = 0.12f;
constexpr float kFloatingTextSize = 72;
constexpr float kFloatingTextSeconds = ScoreManager::kCountSeconds;

void BuildWatermelonBurst(GameObject& root) {
  ParticleSettings stars = particles::Stars();
  stars.palette = {Color::FromHex(0xffd23e), Color::FromHex(0x9be64a), kWhite};
  auto& burst = root.Add<ParticleSystem>(std::move(stars));
  burst.sortingOrder = draw_order::kEffect;
  burst.destroyWhenDone = true;
}

// Belongs on the holder and not on the fruit, since the clip reaches the fruit by the child name
// "devoz". The scale is still 1 at 1.6 - 0.3 = 1.3 seconds and reaches 0 at 1.6, the same moment
// that the counter gets as its destroyTime.
void AddWatermelonCount(GameObject& holder) {
  auto& counter = holder.Add<WatermelonController>();
  counter.destroyTime = kWatermelonSeconds;
  counter.watermelonParticle = BuildWatermelonBurst;
  auto& figure = holder.Add<Figure>();
  figure.AddClip("Collect", kWatermelonSeconds)
      .Scale("devoz", {{kWatermelonSeconds - kShrinkSeconds, 1}, {kWatermelonSeconds, 0, Ease::InBack}});
  figure.Play("Collect");
}

// Takes the name and icon from the fruit's definition at once, but builds the fruit only when the
// template is used. The type must have an entry in the container, as the result of the lookup is
// dereferenced unchecked. The fruit is a child of the holder and not the holder itself, because
// MergeManager removes a merged fruit by destroying its parent. The builder captures the type by
// value, so it does not depend on this call's locals.
FruitTemplate MakeFruitTemplate(DevozType type) {
  const DevozItemObjectSO& definition = *ItemObjectContainerSO::Fruits().GetDevoz(type);
  return {definition.itemName, type, definition.icon, [type](GameObject& holder) {
            BuildDevoz(holder.AddChild("devoz").Add<Devoz>(), type);
            if (type == kWatermelon) AddWatermelonCount(holder);
          }};
}

// A blueberry in a golden glow.
FruitTemplate MakeSpecialTemplate() {
  // Keeps the type and icon of the plain fruit and replaces the name and the builder, so that the
  // fruit carries a SpecialDevoz in place of a Devoz.
  FruitTemplate special = MakeFruitTemplate(kSpecialType);
  special.name = "special";
  special.build = [](GameObject& holder) {
    GameObject& fruit = holder.AddChild("devoz");
    BuildDevoz(fruit.Add<SpecialDevoz>(), kSpecialType);
    GameObject& glow = fruit.AddChild("glow");
    // One step below the fruits, so the glow lies behind them. Its side is four radii, twice the
    // fruit's diameter: a radius of 0.5 would give a glow of 2 by 2 around a fruit 1 wide.
    auto& halo = glow.Add<SpriteRenderer>(Sprite("fx/glow"), draw_order::kFruit - 1);
    halo.size = Vec2{4, 4} * DevozRadius(kSpecialType);
    halo.color = ui::kGold;
    auto& figure = glow.Add<Figure>();
    figure.AddClip("Pulse", 0.9f).Pulse("", {1.15f, 1.15f});
    figure.Play("Pulse", Repeat::Loop);
  };
  return special;
}

// Pops from half size to 1.2 at 0.15 seconds and settles at 1 by 0.3. The text is left to whoever
// makes the object, which removes itself after kFloatingTextSeconds.
void BuildFloatingScore(GameObject& root) {
  auto& label = root.Add<TextRenderer>();
  label.format.fontSize = kFloatingTextSize;
  label.paint = {.color = ui::kGold, .outlineWidth = 7};
  label.sortingOrder = draw_order::kEffect;
  auto& figure = root.Add<Figure>();
  figure.AddClip("Pop", 0.3f).Scale("", {{0, 0.5f}, {0.15f, 1.2f, Ease::OutQuad}, {0.3f, 1}});
  figure.Play("Pop");
  root.Add<DestroyAfterDelay>(kFloatingTextSeconds);
}

LineRenderer& BuildAimLine(GameObject& board, const DropRules& rules) {
  auto& line = board.AddChild("devozLineRenderer").Add<LineRenderer>();
  line.sortingOrder = draw_order::kAimLine;
  line.width = 0.07f;
  // The long line fades out at the floor, so that it never shows below the box.
  const float floor = std::min(1.0f, (kDropHeight - kLayout.floor) / rules.aimLineLength);
  // The stops are fractions of the line's length. If the floor lay 9 below the drop height and the
  // line were 12 long, floor would be 9 / 12 = 0.75, with the middle stop at 0.6 and full
  // transparency from 0.75 on. The cap at 1 keeps the stops in range for a line that ends above
  // the floor.
  line.colors = Gradient(std::vector<Gradient::Stop>{
      {0, kWhite.WithAlpha(0.9f)}, {floor * 0.8f, kWhite.WithAlpha(0.55f)}, {floor, kWhite.WithAlpha(0)}});
  return line;
}

MergeManager& BuildMergeManager(GameObject& board) {
  GameObject& object = board.AddChild("MergeManager");
  auto& manager = object.Add<MergeManager>();
  manager.audioSource = object.Add<AudioSource>();
  manager.mergeSound = AudioClip::Load("Merge1");
  GameObject& effect = object.AddChild("mergeParticle");
  BuildMergeEffect(effect);
  // The systems stay in the scene and are used again for each merge, so none may play by itself
  // when the scene appears. Inactive children are included, as they would otherwise start once
  // they are enabled.
  for (ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>(Inactive::Include))
    system->playOnEnable = false;
  // Plays the bursts below it.
  auto& root = effect.Add<ParticleSystem>();
  root.playOnEnable = false;
  // The manager moves this one object to the point of the merge and plays it, so the bursts have
  // to be its children to go along.
  manager.mergeParticle = root;
  return manager;
}

// What the canvas builders need of the finished board.
struct Board {
  Handle<GameObject> fruitsParent;
  Handle<LineRenderer> aimLine;
  Handle<ShakeDevoz> shake;
};

Board BuildBoard(GameObject& board, const MapInfo& map, const DropRules& rules) {
  // The theme must be an index of the backdrop table, since at() rejects a number outside it. The
  // same entry gives both the backdrop and the picture of the box.
  const BackGroundData& theme =
      PackagedTable<BackgroundSO>(BackgroundSO::kPath).backGroundDatas.at(static_cast<size_t>(map.theme));
  board.AddChild("background").Add<SpriteRenderer>(theme.bg, draw_order::kBackdrop).mode = SpriteMode::Cover;
  GameObject& walls = BuildBox(board, kLayout);
  // Relies on BuildBox making a child named "box" with a SpriteRenderer, as the result of Find is
  // used unchecked.
  walls.Find("box")->Require<SpriteRenderer>().sprite = theme.box;
  auto& shake = walls.Add<ShakeDevoz>();
  shake.shakeAmount = kShakeAmount;

  const Rect box = BoxRect(kLayout);
  auto& framing = board.Add<BoardFraming>();
  // The box widened by 0.12 on both sides, with kViewTop in place of its own top. That must stay
  // above kDropHeight: 5.9 - 5 leaves 0.9 above the centre of a fruit in hand.
  framing.content = {{box.min.x - kViewSideMargin, box.min.y}, {box.max.x + kViewSideMargin, kViewTop}};
  framing.topRoom = kTopBarHeight;

  BuildMergeManager(board);
  return {board.AddChild("fruitsParent"), BuildAimLine(board, rules), shake};
}

// Both controls are used through DropControl, so BuildDropControl can wire them alike.
DropControl& AddDropControl(GameObject& panel, DropStyle style) {
  if (style == DropStyle::Block) return panel.Add<BlockScreen>();
  return panel.Add<NormalDevozManager>();
}

void BuildDropControl(GameObject& canvas, const MapInfo& map, const Board& board) {
  DropControl& control = AddDropControl(ui::Blocker(canvas, "dropPanel"), map.drop);
  control.fruitsParent = board.fruitsParent;
  control.devozLineRenderer = board.aimLine;
  control.devozYSpawnPos = kDropHeight;
  control.dropHalfWidth = kLayout.width / 2;
  // Pushed in the order of the types, so that a template's index equals its type number. The range
  // of spawnable fruits below depends on this order.
  for (int size = 0; size < kDevozTypeCount; ++size) {
    control.devozTemplates.push_back(MakeFruitTemplate(static_cast<DevozType>(size)));
  }
  control.spawnableFruits.assign(control.devozTemplates.begin(), control.devozTemplates.begin() + kSpawnableSizes);
  if (map.drop == DropStyle::Block) control.specialDevoz = MakeSpecialTemplate();
}

void BuildTopBar(GameObject& canvas, ScoreManager& score, GameObject& pausePanel) {
  const auto bar = ui::Box(canvas, "topBar").Dock(kTop, kTopBarHeight);
  // A press on the bar makes no fruit, and a fruit dragged onto it is let go where the control says so.
  ui::Make<HitArea>(bar, "hitArea").Stretch();
  // The panel is still an empty box here, which is enough for the handler: it only switches the
  // panel on. The reference is to the scene's object, so filling it later needs no change here.
  ui::IconButton(bar, "pauseButton", "icons/pause")
      .At(kTopLeft, 100, -104)
      ->onClick.Connect(&pausePanel, [&pausePanel] {
        pausePanel.SetActive(true);
        // Stops scaled time while the panel is open. The resume handler in BuildPausePanel sets it
        // back to 1, so a new way to close the panel has to do the same.
        Time::SetScale(0);
      });

  const auto plate = ui::Card(bar, "scorePlate").Size(440, 190).At(kTop, 0, -120);
  score.gameScoreText = ui::Label(plate, "gameScoreText", "0", ui::kNumber.Sized(96)).Size(390, 110).At(0, 30);
  const auto best = ui::Row(plate, "best", 12).At(0, -46);
  ui::Icon(best, "crown", "icons/crown", 48);
  score.highScoreText = ui::Label(best, "highScoreText", "0", ui::kStrong.Sized(40)).Fit(ContentFit::Width);

  score.CurrentWatermelon =
      ui::Counter(bar, "CurrentWatermelon", "fruits/orchard/watermelon").At(kTopRight, -150, -104);
}

void BuildBottomBar(GameObject& canvas, ShakeDevoz& shake) {
  // The height of the booster bar for the current index serves as the button's distance from the
  // bottom edge.
  const float height = kBoosterBarHeights[BoosterBarIndex()];
  ui::IconTextButton(canvas, "shakeButton", "icons/booster_shake", "Shake")
      .Width(420)
      .At(kBottom, 0, height)
      ->onClick.Connect(&shake, &ShakeDevoz::ShakeButton);
}

// An on and an off picture over a round button, of which the sound manager shows one.
std::pair<Handle<Image>, Handle<Image>> SwitchPictures(GameObject& button, std::string_view picture) {
  const auto on = ui::Icon(button, "on", picture, 80).At(0, 6);
  // Both pictures share one spot and the off picture starts hidden, so a switch begins as on.
  const auto off = ui::Icon(button, "off", picture, 80).At(0, 6).Hidden();
  // The off state is the same picture with a slash over it. The slash is a child of that picture,
  // so it is shown and hidden with it.
  ui::Icon(off, "slash", "icons/off_slash", 80);
  return {on, off};
}

void BuildSwitches(GameObject& panel, SoundManager& sound) {
  const auto row = ui::Row(panel, "switches", 80);
  const auto soundButton = ui::RoundButton(row, "soundButton", "");
  std::tie(sound.soundOnIcon, sound.soundOffIcon) = SwitchPictures(soundButton, "icons/sound");
  soundButton->onClick.Connect(&sound, &SoundManager::OnButtonClick);
  const auto musicButton = ui::RoundButton(row, "musicButton", "");
  std::tie(sound.musicOnIcon, sound.musicOffIcon) = SwitchPictures(musicButton, "icons/music");
  // Turns round the state that SwitchPictures leaves, because BuildSoundManager starts the music
  // source disabled. If one of the two changes, the other must follow, or the icon contradicts
  // what is heard.
  sound.musicOnIcon->Object().SetActive(false);
  sound.musicOffIcon->Object().SetActive(true);
  musicButton->onClick.Connect(&sound, &SoundManager::OnClickMusicButton);
}

void BuildPausePanel(GameObject& pausePanel, ScoreManager& score, SoundManager& sound) {
  const auto frame = ui::PopupFrame(pausePanel, "Paused");
  // Undoes both steps of the pause button. The close button and the Resume button each take a
  // copy, which refers only to the panel and not to this function's locals.
  const auto resume = [&pausePanel] {
    pausePanel.SetActive(false);
    Time::SetScale(1);
  };
  frame.closeButton->onClick.Connect(&pausePanel, resume);

  const auto well = ui::Well(frame.panel, "counters").Size(700, 230);
  const auto best = ui::Column(well, "best", 4).At(-170, 0);
  ui::Label(best, "caption", "Best", ui::kStrong.Sized(44)).Width(300);
  score.highScoreTextPauseMenu = ui::Amount(best, "highScoreTextPauseMenu", "icons/crown", "0", ui::kHeading);
  const auto melons = ui::Column(well, "watermelons", 4).At(170, 0);
  ui::Label(melons, "caption", "Watermelons", ui::kStrong.Sized(44)).Width(300);
  score.CurrentWatermelonPauseMenu =
      ui::Amount(melons, "CurrentWatermelonPauseMenu", "fruits/orchard/watermelon", "0", ui::kHeading);

  BuildSwitches(frame.panel, sound);
  ui::TextButton(frame.panel, "resumeButton", "Resume")->onClick.Connect(&pausePanel, resume);
}

void BuildGameOverPanel(GameObject& panel, ScoreManager& score) {
  // Without a close button, so the player cannot dismiss the panel and return to the finished
  // board.
  const auto frame = ui::PopupFrame(panel, "Game over", {.closable = false});
  ui::Label(frame.panel, "caption", "Your score", ui::kStrong);
  score.gameScoreTextGameOverPanel =
      ui::Label(frame.panel, "gameScoreTextGameOverPanel", "0", ui::kNumber.Sized(140)).Size(680, 170);
}

SoundManager& BuildSoundManager(GameObject& canvas) {
  GameObject& object = canvas.AddChild("SoundManager");
  auto& sound = object.Add<SoundManager>();
  auto& music = object.Add<AudioSource>();
  music.clip = AudioClip::Load("BGM");
  music.loop = true;
  // Enabling the source is thus enough to start the music.
  music.playOnEnable = true;
  // The music waits for its button.
  music.SetEnabled(false);
  sound.musciSource = music;
  return sound;
}

}  // namespace

void BuildMapScene(GameObject& scene, const MapInfo& map) {
  // The drop style is read here for the rules and again in AddDropControl for the class of the
  // control. Both must test it alike, or the aim line gets the length of the other style.
  const DropRules& rules = map.drop == DropStyle::Block ? kBlockDropRules : kNormalDropRules;
  BuildCameraManager(scene.AddChild("CameraManager"));
  GameObject& boardObject = scene.AddChild("board");
  const Board board = BuildBoard(boardObject, map, rules);
  auto& score = boardObject.AddChild("ScoreManager").Add<ScoreManager>();
  score.textTemplates = BuildFloatingScore;

  const auto canvas = ui::Make<Canvas>(scene, "canvas");
  // The first child of the canvas, so that the bars, buttons and panels made after it lie above it
  // and get a touch before it does.
  BuildDropControl(canvas, map, board);
  // Made before the top bar, whose button refers to it, and filled only after the sound manager
  // exists, because its switches are connected to that.
  GameObject& pausePanel = ui::Box(canvas, "pausePanel").Stretch().Hidden();
  BuildTopBar(canvas, score, pausePanel);
  BuildBottomBar(canvas, *board.shake);
  SoundManager& sound = BuildSoundManager(canvas);
  // Moves the panel above the bars and buttons that were added after it. The game over panel comes
  // later still and so lies above this one.
  pausePanel.SetAsLastSibling();
  BuildPausePanel(pausePanel, score, sound);
  BuildGameOverPanel(ui::Box(canvas, "gameOverPanel").Stretch().Hidden(), score);
}

}  // namespace plumfall::older_merge
