/*
 * Exercises the small interface pieces one by one: resource lists and bars, flying rewards,
 * countdown texts, images, number labels and press effects. A test builds its widget on the shared
 * page, sets the public fields, lets time run and reads the result from the widget or the visible
 * text. Several widgets act when they are enabled, so Built fills in their fields first. Many
 * cases cut an animation short or repeat an action, because callbacks must neither get lost nor
 * run twice.
 */
#include "core/time/mg_time.h"
#include "engine/animation/figure.h"
#include "game/ui/components/cast_type_ui.h"
#include "game/ui/components/relative_sorting.h"
#include "game/ui/components/small_components.h"
#include "game/ui/components/tween_components.h"
#include "game/ui/effects/coins_spawn_hub.h"
#include "game/ui/effects/effects_template.h"
#include "game/ui/effects/gift_box.h"
#include "game/ui/effects/visual_fly_curve.h"
#include "game/ui/ui_extention.h"
#include "game/ui/widgets/press_buttons.h"
#include "game/ui/widgets/widgets_template.h"
#include "interface_test.h"

namespace plumfall {
namespace {

class WidgetsTest : public InterfaceTest {
 protected:
  // "1" for each cell that shows, "0" for the others.
  static std::string Cells(const ListResUI& list) {
    std::string cells;
    for (const Handle<ResUI>& cell : list.ListRes()) cells += cell->Object().ActiveSelf() ? "1" : "0";
    return cells;
  }

  // Sets the component up before it is first enabled.
  template <class T>
  static T& Built(const std::function<void(T&, GameObject&)>& build) {
    return Instantiate<T>([&](GameObject& root) { build(root.Add<T>(), root); }, &Page(), "built");
  }

  // The ticket line has amount 0 on purpose: the list must still give it a cell.
  const DataResource gold = Line(RES_type::GOLD, 1200);
  const DataResource ticket = Line(RES_type::TICKET, 0);
};

TEST_F(WidgetsTest, AListKeepsCellIForLineIAndCancelsAnOlderReveal) {
  ListResUI& list = *ui::ResList(Page(), "list");
  list.Init({gold, gold, gold, gold}, true);
  // The reveal is staggered; after 0.2 s two of the four cells are up and the others are still
  // pending.
  Wait(0.2f);
  EXPECT_EQ(Cells(list), "1100");

  list.ignoreType = {RES_type::HEART};
  list.Init({gold, Line(RES_type::HEART, 1), ticket});
  Wait(1);
  // Cell 1 belongs to the ignored heart and stays hidden instead of being taken by the ticket in
  // cell 2. Cell 3 has no line; had the first reveal gone on, it would have switched on cells 1
  // and 3 during this second.
  EXPECT_EQ(Cells(list), "1010");
  EXPECT_EQ(TextOf("list"), "x1,200");

  list.isOffOnNotData = true;
  list.Init({});
  EXPECT_FALSE(list.Object().ActiveSelf());
}

TEST_F(WidgetsTest, ATooltipOutlivesItsOwnTapStaysOnScreenAndClosesOnTheNext) {
  GameObject& page = Page();
  const auto chest = ui::IconButton(page, "chest", "icons/gift").At(kRight, -80, 0);
  GroupResUI& tooltip = *ui::ResTooltip(page, "tooltip");
  tooltip.SetAnchorPreview(chest);
  chest->onClick.Connect(nullptr, [&] { tooltip.Initialized({gold, gold, gold}); });
  Tap("chest");
  // The tap that opened the tooltip must not also count as the tap that closes it.
  Wait(0.4f);
  ASSERT_TRUE(IsVisible("tooltip/listResUI"));
  // The chest sits close to the right border, so a list centred on it would stick out. The list is
  // pushed back until its edge meets x = 540, while the arrow stays above the chest.
  EXPECT_NEAR(tooltip.listResUI->Object().WorldRect().max.x, 540, 1);
  EXPECT_NEAR(tooltip.arrow->Position().x, chest.Object().Position().x, 1);
  TapAt({100, 100});
  EXPECT_FALSE(IsVisible("tooltip/listResUI"));
}

TEST_F(WidgetsTest, TheBarEndsOnTheWalletsAmountWhateverTheDelays) {
  SetCoins(0);
  GameObject& bar = ui::ResourceBar(Page(), "bar");
  Wallet::AddCoin(1500, "test", 2);
  Wallet::AddCoin(-300, "test");
  Wait(3.5f);
  // 1500 - 300 = 1,200, although the gain was given a delay of 2 and the spending none. The text
  // must settle on the total and not on whichever change is shown last.
  EXPECT_EQ(TextOf("goldText"), "1,200");

  // Switching the bar off and on must not connect its buttons twice, or one tap would open the
  // shop two times.
  bar.SetActive(false);
  bar.SetActive(true);
  Tap("goldButton");
  EXPECT_EQ(shops, std::vector{ShopGoods::Gold});

  EXPECT_FALSE(IsVisible("heartButton"));
  SetHearts(0);
  TapWhenReady("heartButton");
  Await("UIBuyMoreHeart");
}

TEST_F(WidgetsTest, FlyingIconsAllArriveEvenWhenCutShort) {
  GameObject& page = Page();
  GameObject& target = ui::Box(page, "target").At(300, 600);
  ItemFlyUI& fly = *ui::ItemFly(page, "fly", "icons/coin");
  int arrivals = 0;
  for (int burst = 0; burst < 2; ++burst) {
    fly.Animate(target, 5, [&](int, int) { ++arrivals; });
    // Inactive icons are counted too, so exactly 5 in the second round means that none of the
    // first burst is left over.
    EXPECT_EQ(fly.Object().GetAllInChildren<Image>(Inactive::Include).size(), 5u);
    Wait(burst == 0 ? 2 : 0.5f);
  }
  // Cuts the second burst off after 0.5 s. Icons still in flight must report their arrival anyway,
  // giving 2 * 5 = 10, and the target must not stay at a scale it had during a pulse.
  fly.Object().SetActive(false);
  RunFrame();
  EXPECT_EQ(arrivals, 10);
  EXPECT_FALSE(fly.Object().Find("flyingIcon"));
  EXPECT_EQ(target.LocalScale(), (Vec2{1, 1}));
}

TEST_F(WidgetsTest, ShowersCurvesAndButterfliesReachTheirTargetsAndLeave) {
  GameObject& page = Page();
  GameObject& target = ui::Box(page, "target").At(-300, 600);
  auto& hub = *ui::Make<CoinsSpawnHub>(page, "hub");
  hub.coinPf = [](GameObject&) {};
  hub.target = target;
  hub.spawnPosition = page;
  std::array<int, 4> calls{};
  hub.SpawnCoins([&] { ++calls[0]; }, [&] { ++calls[1]; }, [&] { ++calls[2]; });
  const Handle<Butterfly> butterfly = Instantiate<Butterfly>(BuildButterfly, &page);
  butterfly->SetDestination({-300, 600}, [&] { ++calls[3]; });

  auto& curve = *ui::Make<VisualFlyCurve>(page, "curve");
  curve.resTemplate = ui::ResCellTemplate();
  curve.holder = curve.Object();
  curve.targetPosition = target;
  curve.Visual(gold, page);
  // Taken while the cell is still a child of the holder, so that the handle can later prove its
  // removal.
  const Handle<GameObject> cell = curve.Object().Child(0);
  EXPECT_TRUE(RunUntil([&] { return Distance(cell->Position(), target.Position()) < 1; }, 3));
  Wait(2);
  EXPECT_FALSE(cell || butterfly || hub.Object().ChildCount() > 0);
  // The shower's first callback runs 18 times, its other two once each, and the butterfly reports
  // its landing once.
  EXPECT_EQ(calls, (std::array{18, 1, 1, 1}));
  // Two segments give three points. The middle one, at t = 0.5, is a quarter of each end plus half
  // the control point: x = 0 + 1 + 1 = 2 and y = 0 + 0 + 2 = 2.
  EXPECT_EQ(VisualFlyCurve::DrawCurveQuadraticBezier({0, 0}, {4, 0}, 2, {2, 4}),
            (std::vector<Vec2>{{0, 0}, {2, 2}, {4, 0}}));
}

TEST_F(WidgetsTest, StarsFillInProportion) {
  Starfiller& stars = *ui::StarRow(Page(), "stars");
  // 0.5 of three stars is 1.5: the first is full, the second half full and the third empty.
  stars.UpdateStars(0.5f);
  Wait(2);
  EXPECT_EQ((std::array{stars.star1->fillAmount, stars.star2->fillAmount, stars.star3->fillAmount}),
            (std::array{1.0f, 0.5f, 0.0f}));
}

TEST_F(WidgetsTest, AGiftBoxOpensOnlyOnceItHasEntered) {
  auto& box = Built<GiftBox>([](GiftBox& self, GameObject& root) {
    self.giftBoxSkeleton = ui::Make<Figure>(root, "figure");
    // Each clip's name is assigned to the box's field within the call, so box and figure are sure
    // to use the same one.
    self.giftBoxSkeleton->AddClip(self.showIn = "In", 0.5f);
    self.giftBoxSkeleton->AddClip(self.idle = "Idle", 0.2f);
    self.giftBoxSkeleton->AddClip(self.open = "Open", 0.5f);
  });
  int openings = 0;
  box.OnEndOpening.Connect(nullptr, [&] { ++openings; });
  // Asked for before the entrance has ended, this is dropped and not queued: two seconds later the
  // box is idle and has not opened.
  box.OnStartOpening();
  Wait(2);
  EXPECT_EQ(box.giftBoxState(), GiftBoxState::IDLE);
  box.OnStartOpening();
  Wait(2);
  EXPECT_EQ(openings, 1);
}

TEST_F(WidgetsTest, CountDownsFormatWhatIsLeftAndReportTheEnd) {
  using CountDown = void (*)(Text&, int64_t, int64_t, const Action&);
  // Every unit has a different count, 1 to 4, so a swapped or missing unit shows up in the text.
  constexpr int64_t kLong = kMsPerDay + 2 * kMsPerHour + 3 * kMsPerMinute + 4 * kMsPerSecond;
  const std::tuple<CountDown, int64_t, std::string> cases[] = {
      {UIExtention::CountTime, 999, "00H 00M"},
      {UIExtention::CountTime, kMsPerDay, "01D 00H"},
      {UIExtention::CountTime, 0, "unchanged"},
      {UIExtention::CountTime2, kLong, "1D 02H 03M 04S"},
      {UIExtention::CountTime2, -5000, "0D 00H 00M -05S"},
      {UIExtention::CountTime3, kLong, "02:03:04"},
      {UIExtention::CountTimeLeft, -kLong, "Time left: 01:02:03:04"},
  };
  // The callback runs exactly when the amount passed is zero or below. At 0 CountTime leaves the
  // text alone, CountTime2 goes on into negative seconds, CountTime3 leaves out the day, and
  // CountTimeLeft takes its amount with the sign turned round.
  for (const auto& [countDown, left, expected] : cases) {
    Text& text = *ui::Label(Page(), "label", "unchanged");
    bool timeUp = false;
    countDown(text, MGTime::GetUtcTime(), left, [&] { timeUp = true; });
    EXPECT_EQ(text.text, expected);
    EXPECT_EQ(timeUp, left <= 0) << expected;
  }
}

TEST_F(WidgetsTest, ANameIsCutBetweenCharactersToLeaveRoomForTheEllipsis) {
  Text& text = *ui::Label(Page(), "label");
  // The width fits "Zoë..." with 4 units to spare. The accented letters take two bytes each in
  // UTF-8, so a cut made by bytes could split one. The second call has room enough and gets no
  // ellipsis.
  UIExtention::AdjustContentTextInLine(text, UIExtention::GetTextWidth(text, "Zoë...") + 4, "Zoëéé Lee");
  EXPECT_EQ(text.text, "Zoë...");
  UIExtention::AdjustContentTextInLine(text, 600, "Zoë");
  EXPECT_EQ(text.text, "Zoë");
}

TEST_F(WidgetsTest, AnImageWithAThresholdTakesHitsOnFilledPixelsOnly) {
  UIImage& image = *ui::Make<UIImage>(Page(), "image", Sprite("theme/rounded")).Size(600, 200);
  // Points are relative to the centre of the 600 x 200 image, so this is one unit from its corner,
  // where the rounded sprite is clear. Without a threshold the whole rectangle takes hits.
  EXPECT_TRUE(image.IsHit({-299, -99}));
  image.alphaHitTestMinimumThreshold = 0.5f;
  image.fillAmount = 0.5f;
  EXPECT_FALSE(image.IsHit({-299, -99}));
  EXPECT_TRUE(image.IsHit({-260, -90}));
  // Half filled, the image ends at x = 0, so 20 lies in the part that is not drawn.
  EXPECT_FALSE(image.IsHit({20, 0}));
  // No pixel's alpha exceeds 1, so this threshold rejects every hit.
  image.alphaHitTestMinimumThreshold = 1.5f;
  EXPECT_FALSE(image.IsHit({-260, -90}));
}

TEST_F(WidgetsTest, AnImagesMultiplierThinsItsBordersAndItsPreferredSize) {
  UIImage& image = *ui::Make<UIImage>(Page(), "image", Sprite("theme/rounded"));
  const Vec2 natural = image.PreferredSize();
  EXPECT_GT(natural.x, 0);
  image.SetPixelsPerUnitMultiplier(2);
  EXPECT_EQ(image.PreferredSize(), natural / 2);
  // The multiplier divides sizes, so 0 is raised to 0.01.
  image.SetPixelsPerUnitMultiplier(0);
  EXPECT_FLOAT_EQ(image.pixelsPerUnitMultiplier(), 0.01f);
  image.overrideSprite = Sprite("icons/coin");
  EXPECT_FALSE(image.hasBorder());
  // The preferred size comes from the borders; a sprite without them asks for none.
  EXPECT_EQ(image.PreferredSize(), Vec2{});
}

TEST_F(WidgetsTest, SkippingAChainsWaitBringsTheRestForward) {
  std::string steps;
  auto& chain = Built<SequenceAppend>([&](SequenceAppend& self, GameObject&) {
    for (const int step : {1, 2, 3}) {
      self.listAction.push_back({"step", [&, step] { steps += std::to_string(step); }, static_cast<float>(step)});
    }
  });
  Wait(0.5f);
  // Each delay counts from the step before. Skipping at 0.5 s runs step 1 at once, which moves
  // step 2 to 2.5 s and step 3 to 5.5 s. At 2.6 s the text is therefore "12"; unshifted, step 2
  // would be due at 3 s.
  chain.NextStepDelay();
  Wait(2.1f);
  EXPECT_EQ(steps, "12");
  Wait(3);
  // The chain has ended, so a further skip must do nothing.
  chain.NextStepDelay();
  EXPECT_EQ(steps, "123");
}

TEST_F(WidgetsTest, ARunningNumberDropsItsZeros) {
  const auto label = ui::Label(Page(), "label");
  auto& run = label.Object().Add<DOTextRun>();
  run.Init(0, 0, "", "<", ">", DOTextRun::kKeepDuration, false);
  // Zeros go where they carry no value: the one before the point in -0.25 and all of 0, which
  // leaves the bare prefix and suffix. The zero in 30 stays.
  for (const auto& [value, expected] : {std::pair{2.5f, "<2.5>"}, {30.0f, "<30>"}, {-0.25f, "<-.25>"}, {0.0f, "<>"}}) {
    run.SetText(value);
    EXPECT_EQ(label->text, expected);
  }
}

TEST_F(WidgetsTest, ANestedCanvasSortsWithinItsLayer) {
  auto& sorted = Built<ControlSortIdCanvas>([](ControlSortIdCanvas&, GameObject& root) { root.Add<Canvas>(5); });
  sorted.Object().SetParent(UIManager::Require().popupHolder.Get());
  // Enabled twice, because the layer's order must be added to the canvas's own 5 and not to the
  // previous sum.
  for (int i = 0; i < 2; ++i) {
    sorted.Object().SetActive(false);
    sorted.Object().SetActive(true);
    EXPECT_EQ(sorted.canvas->sortingOrder, kPopupOrder + 5);
  }
}

TEST_F(WidgetsTest, TheLevelListNamesTheRowsInView) {
  const auto list =
      ui::LongList(Page(), "levels", [](GameObject& row) { ui::Label(ui::Place(row).Size(600, 200), "name"); });
  list.Object().Add<LevelScrollView>();
  RunFrame();
  list->JumpTo(999);
  RunFrame();
  // Rows count from 0 and level names from 1.
  EXPECT_EQ(VisibleText(*list->RowAt(999)), "Level 1000");
}

TEST_F(WidgetsTest, AScaledButtonSpringsBackWhereverItIsReleased) {
  const auto button = ui::TextButton(Page(), "button", "Hold");
  button.Object().Add<ButtonScaler>();
  auto& touch = button.Object().Add<TouchButton>();
  RunFrame();
  Pointer(PointerAction::Down, CanvasToTopLeft({}));
  Wait(0.2f);
  EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 0.9f);
  // The first GetButtonDown uses the press up, so the second is false, while GetButton stays true
  // as long as the finger is down. The order of the calls matters.
  EXPECT_TRUE(touch.GetButtonDown() && !touch.GetButtonDown() && touch.GetButton());
  // The release comes far from the button, which must still return to full size.
  Pointer(PointerAction::Up, {10, 10});
  Wait(0.2f);
  EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1);
  EXPECT_FALSE(touch.GetButton());
}

TEST_F(WidgetsTest, OnlyTheToolkitsComponentsAreCast) {
  const auto button = ui::TextButton(Page(), "button", "Go");
  EXPECT_EQ(CastTypeUI::CastType(*button), &button.Object());
  EXPECT_EQ(CastTypeUI::CastType(UIManager::Require()), nullptr);
  Handle<Image> plate;
  CastTypeUI::FindObjAndSetValue(*button, plate);
  EXPECT_EQ(plate.Get(), button.Object().Get<Image>());
}

}  // namespace

}  // namespace plumfall
