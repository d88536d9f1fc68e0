/*
 * Builds small scenes, has them drawn, and compares pixels, batches or textures with values worked
 * out by hand. The first tests capture a finished screen and read it back by world or interface
 * point. Later ones put a counting device in place of one that draws, so that texture making,
 * memory and geometry can be measured. Tests of the live pace draw or poll repeatedly, since a
 * picture may turn up some frames after it is first wanted. Devices are declared before the
 * renderers and caches that use them, and so outlive them.
 */
#include <chrono>
#include <thread>

#include "base/format.h"
#include "engine/render/device/software_device.h"
#include "engine/render/render_test.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/fonts.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace plumfall {
namespace {

using Drawing = RenderTest;

// The square is centred on its object's origin. Colour and side are captured by value because the
// Sketch keeps the function and calls it at later captures, long after this call has returned.
Sketch& AddSquare(GameObject& parent, Color color, float side) {
  return parent.AddChild("square").Add<Sketch>([=](DrawList& list) {
    list.AddRect(Rect::Around({}, {side, side}), color);
  });
}

// Red and green cover the same spot, so whichever is drawn last shows. Green wins at first as the
// later sibling.
TEST_F(Drawing, GoesBySpaceThenOrderThenTree) {
  GameObject& canvas = NewCanvas();
  GameObject& world = GameObject::Create("world");
  AddSquare(world, kRed, 4);
  Sketch& second = AddSquare(world, kGreen, 4);
  EXPECT_EQ(At(CaptureScreen(), {}), Pixel::From(kGreen));

  // A negative order puts green beneath red although it still comes later in the tree.
  second.Object().Add<SortingGroup>(-1);
  EXPECT_EQ(At(CaptureScreen(), {}), Pixel::From(kRed));

  // The canvas was created before the world and its square has order -50, so neither tree nor
  // order can explain blue on top: the interface space is drawn after the world whatever the
  // order.
  AddSquare(canvas, kBlue, 100).sortingOrder = -50;
  EXPECT_EQ(At(CaptureScreen(), {}), Pixel::From(kBlue));

  canvas.SetActive(false);
  EXPECT_EQ(At(CaptureScreen(), {}), Pixel::From(kRed));
}

// The outer clip keeps x from 0 to 9, the inner one y from 0 to 9. Of a square from -2 to 2 on
// both axes that leaves 2 by 2 units, which is 20 by 20 pixels.
TEST_F(Drawing, ClipsAndAlphaAreInheritedAndATranslucentQuadHasNoSeam) {
  GameObject& outer = GameObject::Create("outer");
  outer.Add<StateChange>([](DrawState& state) {
    state.ClipTo({{0, -9}, {9, 9}});
    state.alpha *= 0.5f;
  });
  GameObject& inner = outer.AddChild("inner");
  inner.Add<StateChange>([](DrawState& state) { state.ClipTo({{-9, 0}, {9, 9}}); });
  AddSquare(inner, kRed, 4);

  const Picture shot = CaptureScreen();
  EXPECT_EQ(Count(shot, {0.5f, 0, 0, 1}), 20 * 20);
  // This point is the middle of the visible part. A pixel blended by both triangles of the quad
  // would come to 0.75 red instead of 0.5, so the exact count above would miss it too.
  EXPECT_EQ(At(shot, {1, 1}), Pixel::From({0.5f, 0, 0, 1}));
}

// The play area is 150 of the 400 pixels wide and centred. Ten world units fill the height of 200
// pixels, and so do 1440 interface units, which makes 144 interface units to one world unit.
TEST_F(Drawing, AWideWindowKeepsThePlayAreaAndShowsTheBackdropBesideIt) {
  Screen::SetSize({400, 200});
  auto& camera = GameObject::Create("camera").Add<Camera>();
  camera.Object().SetPosition({3, 1});
  camera.SetOrthographicSize(5);
  EXPECT_EQ(Screen::PlayArea(), (Rect{{125, 0}, {275, 200}}));
  // The camera stands at (3, 1) and sees 5 units up, so (3, 6) is the middle of the top edge.
  EXPECT_EQ(WorldToScreen({3, 6}), (Vec2{200, 200}));
  EXPECT_LT(Distance(WorldToInterface({3, 6}), {0, 720}), 0.01f);
  // 540 / 144 = 3.75 units to the right of the camera's x of 3 gives 6.75.
  EXPECT_LT(Distance(InterfaceToWorld({540, 0}), {6.75f, 1}), 0.001f);

  GameObject::Create("backdrop").Add<SpriteRenderer>(Sprite(Picture(2, 3, Pixel::From(kBlue)))).mode =
      SpriteMode::Cover;
  EXPECT_EQ(Count(CaptureScreen(), kBlue), 400 * 200);
}

// Each seam joins the backdrop to its side picture's mirror image, so the columns on either side of it look alike.
TEST_F(Drawing, AWideWindowCarriesABackdropOnWithItsSidePictureToBothEdges) {
  const Sprite backdrop("backdrops/orchard");
  ASSERT_TRUE(backdrop.Side());
  // In the fixture's narrow window the backdrop must be placed just like a picture of this size
  // made here, so having a side picture does not shift it.
  const Sprite plain(Picture(192, 240, Pixel::From(kBlue)));
  EXPECT_EQ(BackdropRect(backdrop, Space::World), BackdropRect(plain, Space::World)) << "a phone's window";

  Screen::SetSize({420, 180});
  // Taken before any backdrop exists, so this is the bare background. Finding none of it later
  // means that no pixel was left uncovered.
  const Pixel empty = CaptureScreen().At(0, 0);
  auto& cover = GameObject::Create("backdrop").Add<SpriteRenderer>(backdrop);
  cover.mode = SpriteMode::Cover;
  const Picture shot = CaptureScreen();
  EXPECT_EQ(std::ranges::count(shot.Pixels(), empty), 0);

  // The bounds of the picture itself, without what carries it on, so its left and right edges are
  // the two seams.
  const Rect drawn = SpaceToScreen(Space::World).MapBounds(BackdropRect(backdrop, Space::World));
  EXPECT_LT(drawn.Width(), Screen::Size().x / 2) << "the picture keeps to about the play area";
  const auto differs = [](Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
  };
  for (const float seam : {drawn.min.x, drawn.max.x}) {
    const int column = static_cast<int>(std::round(seam));
    int unlike = 0;
    // Columns at equal distances from the seam are compared: for a seam at 100, column 98 mirrors
    // column 101. The two columns that touch the seam are passed over, and up to a tenth of the
    // rows may differ.
    for (int row = 0; row < shot.Height(); ++row) unlike += differs(shot.At(column - 2, row), shot.At(column + 1, row));
    EXPECT_LT(unlike, shot.Height() / 10) << seam;
  }

  // A picture that is placed, not laid over the window, is carried on from wherever it stands.
  cover.Object().SetActive(false);
  Screen::SetSize({560, 180});
  GameObject& canvas = NewCanvas();
  auto& image = canvas.AddChild("background").Add<Image>(Sprite("building/orchard_cottage/background"));
  image.SetNativeSize();
  image.continuesAtSides = true;
  image.Object().SetLocalScale(0.6f);
  // Off centre on purpose: a continuation reckoned from the window's middle instead of the image's
  // own place would not line up with it.
  image.Object().SetAnchoredPosition({-40, 0});
  EXPECT_EQ(std::ranges::count(CaptureScreen().Pixels(), empty), 0);
}

TEST_F(Drawing, ASpriteIsUprightFlipsFlashesAndClones) {
  Picture picture(20, 20, Pixel::From(kBlue));
  // Paints the upper left quarter, as row 0 is the top: i = 37 gives column 7, row 3. With one
  // quarter marked, a picture that is upside down or mirrored can be told from an upright one.
  for (int i = 0; i < 100; ++i) picture.At(i % 10, i / 10) = Pixel::From(kRed);
  auto& original = GameObject::Create("sprite").Add<SpriteRenderer>(Sprite(picture));
  original.size = {4, 4};
  EXPECT_EQ(At(CaptureScreen(), {-1, 1}), Pixel::From(kRed));

  original.flipX = true;
  // The clone is made after the flip and before the flash, so it must show the flipped picture in
  // its own colours: its red quarter is now at the upper right, around (1, 6).
  Clone(original.Object(), nullptr).SetPosition({0, 5});
  original.flash = kGreen;
  const Picture shot = CaptureScreen();
  EXPECT_EQ(At(shot, {1, 6}), Pixel::From(kRed));
  EXPECT_EQ(At(shot, {1, 1}), Pixel::From(kGreen));
}

TEST_F(Drawing, AWhiteShapeOnWhiteHasNoDarkFringe) {
  GameObject::Create("camera").Add<Camera>().background = kWhite;
  GameObject& disc = GameObject::Create("disc");
  disc.Add<SpriteRenderer>(Sprite("theme/disc"));
  // The odd position and angle make the disc's edge cut through pixels. Those partly covered
  // pixels are where a dark fringe would show, so the whole window has to stay exactly white.
  disc.SetPositionAndRotation({0.33f, 0.17f}, 30);
  EXPECT_EQ(Count(CaptureScreen(), kWhite), 108 * 192);
}

TEST_F(Drawing, ASlicedSpriteKeepsItsCornersAndIsCutByItsFill) {
  Screen::SetSize({540, 960});
  NewCanvas().Add<Sketch>([](DrawList& list) {
    // The bar is 1000 units wide and only its left half is visible, so it ends at x = 0. The fill
    // cuts the bar and does not squeeze it into the smaller space.
    list.AddSliced(Sprite("theme/rounded"), {{-500, 0}, {500, 200}}, kRed, {.visible = {{0, 0}, {0.5f, 1}}});
  });
  const Picture shot = CaptureScreen();
  // The first point lies outside the rounded corner, the second just past the corner's 34 units.
  // The third, low beside the cut, is red because the cut end is square, and the fourth is beyond
  // the cut.
  EXPECT_EQ(At(shot, {-498, 2}, Space::Interface), Pixel::From(kBlack));
  EXPECT_EQ(At(shot, {-460, 8}, Space::Interface), Pixel::From(kRed));
  EXPECT_EQ(At(shot, {-4, 8}, Space::Interface), Pixel::From(kRed));
  EXPECT_EQ(At(shot, {4, 100}, Space::Interface), Pixel::From(kBlack));
}

TEST_F(Drawing, AFrameLeavesItsMiddleEmptyAndATinyFillDrawsNothing) {
  Screen::SetSize({540, 960});
  GameObject& canvas = NewCanvas();
  canvas.SetSize({1080, 1920});
  auto& image = canvas.AddChild("frame").Add<Image>(Sprite("theme/rounded"));
  image.Object().SetSize({1000, 200});
  image.color = kRed;
  image.fillCenter = false;
  Picture shot = CaptureScreen();
  EXPECT_EQ(At(shot, {0, 0}, Space::Interface), Pixel::From(kBlack));
  // The frame reaches from -500 to 500 and from -100 to 100, so these two points lie 10 units
  // inside its left edge and 6 below its top.
  EXPECT_EQ(At(shot, {-490, 0}, Space::Interface), Pixel::From(kRed));
  EXPECT_EQ(At(shot, {0, 94}, Space::Interface), Pixel::From(kRed));

  image.fillCenter = true;
  // 0.0005 of 1000 units is half a unit, a quarter of a pixel at this window size.
  image.fillAmount = 0.0005f;
  EXPECT_EQ(Count(CaptureScreen(), kRed), 0);
  image.fillAmount = 0.5f;
  shot = CaptureScreen();
  EXPECT_EQ(At(shot, {-250, 0}, Space::Interface), Pixel::From(kRed));
  EXPECT_EQ(At(shot, {250, 0}, Space::Interface), Pixel::From(kBlack));
}

// Keeps count of the textures that it makes.
class CountingDevice : public Device {
 public:
  // The texture holds a reference to liveBytes, so the device must outlive the textures it hands
  // out.
  std::unique_ptr<Texture> CreateTexture(Picture pixels) override {
    ++made;
    return std::make_unique<Counted>(liveBytes, pixels.Pixels().size_bytes());
  }
  // Draws no pixels. It keeps a copy of the geometry, so a test sees the last frame alone, while
  // the count of textures runs on over all frames.
  void Draw(Pixel, const Geometry& geometry) override {
    batches = geometry.batches.size();
    drawn = geometry;
  }

  int made = 0;
  size_t liveBytes = 0;
  size_t batches = 0;
  Geometry drawn;

 private:
  struct Counted : Texture {
    // The sum is raised and bound to the reference in one step, and the destructor takes the same
    // number of bytes off again.
    Counted(size_t& sum, size_t size) : total(sum += size), bytes(size) {}
    ~Counted() override { total -= bytes; }
    void Write(int, int, const Picture&) override {}

    size_t& total;
    size_t bytes;
  };
};

// The hearts stand 50 units to the side, far outside the window, and alternate with the coins. If
// they were not left out, they would come between the coins' quads and need a second texture.
TEST_F(Drawing, LikeSpritesShareABatchAndUnseenOnesCostNothing) {
  for (int i = 0; i < 10; ++i) {
    GameObject::Create("seen").Add<SpriteRenderer>(Sprite("icons/coin"));
    GameObject::Create("unseen").Add<SpriteRenderer>(Sprite("icons/heart")).Object().SetPosition({50, 0});
  }
  CountingDevice device;
  Renderer(device, Pace::Complete).DrawFrame();
  EXPECT_EQ(device.batches, 1u);
  EXPECT_EQ(device.made, 1);
}

TEST_F(Drawing, ASlicedSpriteGoesColumnByColumnAndFitsEachAxisOnItsOwn) {
  // The sprite's borders are 34 all round: a bar 34 high has room for half of them across and for all along.
  NewCanvas().Add<Sketch>([](DrawList& list) { list.AddSliced(Sprite("theme/rounded"), {{0, 0}, {340, 34}}, kRed); });
  CountingDevice device;
  Renderer(device, Pace::Complete).DrawFrame();
  const Affine toCanvas = SpaceToScreen(Space::Interface).Inverse();
  std::vector<std::string> corners;
  for (const DeviceVertex& vertex : std::span(device.drawn.vertices).first(8)) {
    // Device rows count downwards and the screen's upwards, so y is turned over before the point
    // is mapped back to canvas units. Rounding to whole numbers then hides the float error.
    const Vec2 point = toCanvas.MapPoint({vertex.position.x, Screen::Size().y - vertex.position.y});
    corners.push_back(Format("{:.0f} {:.0f}", point.x, point.y));
  }
  // The middle row has no height, so the lower left cell is followed by the upper left one.
  EXPECT_EQ(corners, (std::vector<std::string>{"0 0", "0 17", "34 17", "34 0", "0 17", "0 34", "34 34", "34 17"}));
  // Two triangles share the diagonal from vertex 0 to vertex 2, so four vertices serve a cell.
  EXPECT_EQ(std::vector(device.drawn.indices.begin(), device.drawn.indices.begin() + 6),
            (std::vector{0, 1, 2, 2, 3, 0}));
}

TEST_F(Drawing, AScaleTweenDoesNotRasteriseAgain) {
  Screen::SetSize({540, 960});
  GameObject& coin = GameObject::Create("coin");
  coin.Add<SpriteRenderer>(Sprite("icons/coin"));
  CountingDevice device;
  Renderer renderer(device, Pace::Live);
  while (device.made == 0) renderer.DrawFrame();
  // At the live pace the first frame may pass without the coin, so frames were drawn until its
  // texture was there. The scale then swings between 0.6 and 1.4, and the count must not move.
  const int madeAtRest = device.made;
  for (int frame = 0; frame < 60; ++frame) {
    coin.SetLocalScale(1 + 0.4f * std::sin(frame * 0.5f));
    renderer.DrawFrame();
  }
  EXPECT_EQ(device.made, madeAtRest);
}

TEST_F(Drawing, ALiveWindowSharpensALargePictureUntilItMatchesAScreenshot) {
  Screen::SetSize({270, 480});
  GameObject::Create("backdrop").Add<SpriteRenderer>(Sprite("backdrops/orchard")).mode = SpriteMode::Cover;
  const Picture complete = CaptureScreen();
  SoftwareDevice device(270, 480);
  Renderer renderer(device, Pace::Live);
  // Calling this also draws a frame, so each poll gives the renderer another chance to take in a
  // sharper picture.
  const auto matches = [&] {
    renderer.DrawFrame();
    return std::ranges::equal(device.Frame().Pixels(), complete.Pixels());
  };
  EXPECT_FALSE(matches());
  // Waits up to 2000 times 10 milliseconds, about 20 seconds, and stops at the first match. The
  // check below draws once more, so the match has to last.
  for (int tries = 0; tries < 2000 && !matches(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(matches());
}

TEST_F(Drawing, TheWorkerRasterisesWhileTheMainThreadDrawsGlyphsAndPictures) {
  CountingDevice device;
  const FrameAllowance allowance(Pace::Live);
  SpriteCache cache(device, allowance);
  const Sprite backdrop("backdrops/orchard");
  // Three scales of one backdrop need three textures, hence the 3 awaited below. The letters and
  // coins are rasterised directly, without the cache, and add nothing to that count.
  for (const float scale : {0.3f, 0.5f, 0.7f}) cache.Preload(backdrop, scale);
  // SDL's pixel formats are shared by every surface that either thread makes and frees meanwhile.
  for (char32_t character = U'A'; character <= U'Z'; ++character) {
    EXPECT_FALSE(Fonts::Get().Rasterize(character, 64, 0).picture.IsEmpty());
    EXPECT_FALSE(Sprite("icons/coin").Source()->Rasterize(1).picture.IsEmpty());
  }
  for (int tries = 0; tries < 2000 && device.made < 3; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cache.BeginFrame();
  }
  EXPECT_EQ(device.made, 3);
}

// Reading a long document costs more than a frame allows even for a few pixels, so only a short one is made at once.
TEST_F(Drawing, ASmallPictureOfALongDocumentIsMadeOffTheMainThread) {
  CountingDevice device;
  FrameAllowance allowance(Pace::Live);
  SpriteCache cache(device, allowance);
  const Sprite coin("icons/coin");
  const Sprite backdrop("backdrops/orchard");
  // Guards the premise: should the backdrop's document become short, the test would no longer tell
  // anything.
  ASSERT_GT(backdrop.Source()->documentBytes, 20'000u);
  // The scale at which the backdrop is 16 pixels wide, so the number of pixels cannot be what
  // makes it wait.
  const float fewPixels = 16 / backdrop.Size().x;

  allowance.Renew();
  EXPECT_FALSE(cache.Get(backdrop, fewPixels, false).texture);
  // Only a stall of the whole frame between the two calls could make the coin wait.
  bool isCoinMadeAtOnce = false;
  for (int tries = 0; tries < 5 && !isCoinMadeAtOnce; ++tries) {
    // Each try starts with a fresh allowance, as a new frame would, so time lost in one try does
    // not count against the next.
    allowance.Renew();
    isCoinMadeAtOnce = cache.Get(coin, 0.2f, false).texture != nullptr;
  }
  EXPECT_TRUE(isCoinMadeAtOnce);

  bool hasBackdropArrived = false;
  for (int tries = 0; tries < 2000 && !hasBackdropArrived; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cache.BeginFrame();
    allowance.Renew();
    hasBackdropArrived = cache.Get(backdrop, fewPixels, false).texture != nullptr;
  }
  EXPECT_TRUE(hasBackdropArrived);
}

TEST_F(Drawing, TexturesStayWithinTheirBudget) {
  CountingDevice device;
  const FrameAllowance allowance(Pace::Complete);
  SpriteCache cache(device, allowance);
  const Picture picture(1024, 1024, Pixel::From(kRed));
  for (int i = 0; i < 13; ++i) {
    // Each turn wraps the picture in a new Sprite, and the texture must be handed out even when
    // earlier ones have filled the budget.
    EXPECT_TRUE(cache.Get(Sprite(picture), 1, false).texture);
    cache.BeginFrame();
    // Measured after BeginFrame, so the limit is checked between frames and not in the middle of
    // one. The byte count falls only when a texture is really destroyed.
    EXPECT_LE(device.liveBytes, SpriteCache::kBudgetBytes);
  }
}

}  // namespace
}  // namespace plumfall
