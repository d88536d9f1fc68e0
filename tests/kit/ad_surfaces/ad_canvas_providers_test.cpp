/*
 * Exercises the providers that place ad surfaces in the world: the pooled test provider and the
 * Google, Gadsme and Bidstack ones. Each test launches a scene with a provider, usually behind a
 * registry, and calls the provider directly. A surface moves between a list in use and a free list
 * for its size, and the provider's onUpdate moves and turns the placed ones. Clicks are followed
 * further, to whether app open ads are allowed.
 */
#include <gtest/gtest.h>

#include "desktop/device/device_stand_in.h"
#include "support/log_watch.h"
#include "surfaces_test.h"

namespace plumfall {
namespace {

constexpr Vec3 kAhead{0, 0, 1};

class AdCanvasProvidersTest : public SurfacesTest {
 protected:
  // The test provider with a template of each given size, behind the registry.
  AdTestHelper& StartTestProvider(std::vector<AdCanvasSize> sizes) {
    // Filled in by the scene builder, which has run by the time Launch returns.
    AdTestHelper* provider = nullptr;
    Launch([&](GameObject& scene) {
      GameObject& boards = scene.AddChild("Boards");
      provider = &scene.AddChild("AdTestHelper").Add<AdTestHelper>();
      // The templates are added to the provider before the registry receives it.
      for (const AdCanvasSize size : sizes) provider->AdsPrefabs.push_back(&AddTemplate<AdTestObject>(boards, size));
      AddRegistry(scene, {provider});
    });
    return *provider;
  }

  template <class Provider>
  Provider& StartProvider() {
    Provider* provider = nullptr;
    Launch([&](GameObject& scene) {
      provider = &scene.AddChild("Provider").Add<Provider>();
      AddRegistry(scene, {provider});
    });
    return *provider;
  }

  static AdCanvasSurface* Place(AdTestHelper& provider, AdCanvasSize size, bool isDisableObj = false,
                                WorldPoint* target = nullptr, int lookAt = 0, bool follow = false) {
    // Every surface starts at {1, 2, 3} facing kAhead, the base for the heights and directions
    // worked out in the tests. A null result stays null through the cast.
    return static_cast<AdCanvasSurface*>(provider.genAd(size, {1, 2, 3}, isDisableObj, kAhead, target, lookAt, follow));
  }

  static size_t Placed(const PooledAdCanvas& provider, AdCanvasSize size) {
    return provider.listAdsUse().at(size).listAds.size();
  }
  static size_t Free(const PooledAdCanvas& provider, AdCanvasSize size) {
    return provider.listAdsFree().at(size).listAds.size();
  }
  static bool AllowsAppOpenAds() {
    // Both the device and the game helper must agree, so a hold by either one shows up as false.
    return DeviceStandIn::Get().allowsAppOpenAd && GameHelper::Instance()->isAlowShowOpen();
  }
};

TEST_F(AdCanvasProvidersTest, TheTemplateGoesFirstThenCopiesUpToFifteenPlacedASize) {
  AdTestHelper& provider = StartTestProvider({AdCanvasSize::Size6x5});
  BaseAdCanvasObject* prefab = provider.getPrefab(AdCanvasSize::Size6x5);
  EXPECT_FALSE(prefab->Object().ActiveSelf());

  AdCanvasSurface* first = Place(provider, AdCanvasSize::Size6x5);
  // The template is used as the first surface rather than kept aside; copies are made from the
  // second on.
  EXPECT_EQ(first, prefab);
  EXPECT_TRUE(first->Object().ActiveSelf());
  EXPECT_EQ(first->worldPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(first->forward, kAhead);
  AdCanvasSurface* copy = Place(provider, AdCanvasSize::Size6x5);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, first);
  EXPECT_EQ(copy->Object().Parent(), prefab->Object().Parent());
  // The copy's ad meshes are its own, and it shows the test picture on the textured one.
  ASSERT_EQ(copy->listAdInfo.size(), 1u);
  // A copy still pointing at the template's mesh would paint its picture on the wrong surface.
  EXPECT_TRUE(copy->listAdInfo[0].mesh->Object().IsUnder(copy->Object()));
  EXPECT_EQ(copy->listAdInfo[0].mesh->mainTexture, Registry().textureDefault);
  EXPECT_EQ(Registry().textureDefault->name, AdCanvasHelper::kTextureName);
  EXPECT_TRUE(copy->listAdInfo[0].mesh->IsEnabled());
  EXPECT_TRUE(copy->isLoaded());

  // Two are placed already, so indices 2 to 14 bring the total to 15 and the next request gets
  // null.
  for (int i = 2; i < 15; ++i) ASSERT_NE(Place(provider, AdCanvasSize::Size6x5), nullptr);
  EXPECT_EQ(Place(provider, AdCanvasSize::Size6x5), nullptr);
  // No template was given for this size, so there is nothing to place.
  EXPECT_EQ(Place(provider, AdCanvasSize::Size32x5), nullptr);

  provider.freeAd(copy);
  EXPECT_FALSE(copy->Object().ActiveSelf());
  // Freeing twice must not list the surface twice, or two later requests would share it.
  provider.freeAd(copy);
  EXPECT_EQ(Free(provider, AdCanvasSize::Size6x5), 1u);
  // The size was full, and the freed surface is handed out again instead of a new copy.
  EXPECT_EQ(Place(provider, AdCanvasSize::Size6x5), copy);
}

TEST_F(AdCanvasProvidersTest, FreeAllReturnsEverySurfaceToThePoolOfItsSize) {
  AdTestHelper& provider = StartTestProvider({AdCanvasSize::Size6x5, AdCanvasSize::Size300x600});
  // Two surfaces of one size and one of another, to show that each goes back to its own pool.
  std::vector<AdCanvasSurface*> placed{Place(provider, AdCanvasSize::Size6x5), Place(provider, AdCanvasSize::Size6x5),
                                       Place(provider, AdCanvasSize::Size300x600)};
  AdCanvasHelper::FreeAll();
  EXPECT_EQ(Placed(provider, AdCanvasSize::Size6x5) + Placed(provider, AdCanvasSize::Size300x600), 0u);
  EXPECT_EQ(Free(provider, AdCanvasSize::Size6x5), 2u);
  EXPECT_EQ(Free(provider, AdCanvasSize::Size300x600), 1u);
  for (const AdCanvasSurface* surface : placed) EXPECT_FALSE(surface->Object().ActiveSelf());
}

TEST_F(AdCanvasProvidersTest, ASurfaceWithItsBoardsOffHidesThem) {
  AdTestHelper& provider = StartTestProvider({AdCanvasSize::Size6x5});
  AdCanvasSurface* framed = Place(provider, AdCanvasSize::Size6x5, false);
  AdCanvasSurface* bare = Place(provider, AdCanvasSize::Size6x5, true);
  EXPECT_FALSE(bare->listObBoard[0]->ActiveSelf());
  EXPECT_TRUE(bare->disableObj);
  // The switch belongs to the single surface: the one placed with its boards on keeps them.
  EXPECT_TRUE(framed->listObBoard[0]->ActiveSelf());
}

TEST_F(AdCanvasProvidersTest, ASurfaceFollowsItsTargetsHeightOnlyBeyondOneUnit) {
  AdTestHelper& provider = StartTestProvider({AdCanvasSize::Size6x5});
  auto& target = GameObject::Create("Target").Add<WorldPoint>();
  target.position = {0, 4, 0};
  AdCanvasSurface* surface = Place(provider, AdCanvasSize::Size6x5, false, &target, 0, true);
  // The target's height at placement is remembered, and later movement is measured from it.
  EXPECT_EQ(surface->yTagetOrigin, 4);
  const auto run = [&](float seconds) {
    // Rounded, because the float division may fall just short of a whole number of frames.
    for (int frame = 0; frame < std::lround(seconds / Time::kFixedStep); ++frame) {
      RunFrame();
      // The test calls the provider's update itself after each frame.
      provider.onUpdate();
    }
  };

  // 0.8 above the remembered 4 is within one unit, so the surface stays at height 2.
  target.position.y = 4.8f;
  run(1);
  EXPECT_FLOAT_EQ(surface->worldPosition.y, 2);
  // 1.5 above the start is beyond the limit, so the surface heads for 2 + 1.5 = 3.5. It glides
  // there: about halfway after 0.1 seconds, and nearly arrived a second later, with at most 0.1
  // left in yWillSet.
  target.position.y = 5.5f;
  run(0.1f);
  EXPECT_NEAR(surface->worldPosition.y, 2.75f, 0.15f);
  run(1);
  EXPECT_NEAR(surface->worldPosition.y, 3.5f, 0.1f);
  EXPECT_LE(std::abs(surface->yWillSet), 0.1f);
}

TEST_F(AdCanvasProvidersTest, FacingOnceKeepsTheTurnAfterwards) {
  AdTestHelper& provider = StartTestProvider({AdCanvasSize::Size6x5});
  auto& target = GameObject::Create("Target").Add<WorldPoint>();
  target.position = {4, 9, 3};
  AdCanvasSurface* surface = Place(provider, AdCanvasSize::Size6x5, false, &target, 2);
  provider.onUpdate();
  // From {1, 2, 3} to {4, 9, 3} the offset is {3, 7, 0}. Dropping the height and scaling to length
  // one gives {1, 0, 0}.
  EXPECT_EQ(surface->facing, (Vec3{1, 0, 0}));
  // Mode 2 turns once and then resets itself to 0, so the target's next move is ignored; otherwise
  // the surface would now face {0, 0, 1}.
  EXPECT_EQ(surface->stateLoockat, 0);
  target.position = {1, 0, 9};
  provider.onUpdate();
  EXPECT_EQ(surface->facing, (Vec3{1, 0, 0}));
}

TEST_F(AdCanvasProvidersTest, AGoogleClickHoldsAppOpenAdsUntilThePlayerIsBackOrTheClickTimesOut) {
  // The setting is a bit mask; 16 includes Google's bit, and the same value leaves Gadsme's out in
  // a later test.
  Prefs().SetInt("cf_adcanvas_click", 16);
  auto& google = StartProvider<GoogleHelper>();
  google.onclickGoogle();
  EXPECT_TRUE(WasLogged("Google_onclick"));
  EXPECT_FALSE(AllowsAppOpenAds());
  // The player never left the game, so the hold ends by its timeout.
  RunSeconds(3.6f);
  EXPECT_TRUE(AllowsAppOpenAds());

  google.onclickGoogle();
  Stage::Get().SetPaused(true);
  // Far longer than that timeout, yet the hold stays while the game is paused.
  RunSeconds(10);
  EXPECT_FALSE(AllowsAppOpenAds());
  Stage::Get().SetPaused(false);
  // Coming back does not release the hold at once: it still stands after 0.2 seconds and is gone
  // after 0.4.
  RunSeconds(0.2f);
  EXPECT_FALSE(AllowsAppOpenAds());
  RunSeconds(0.2f);
  EXPECT_TRUE(AllowsAppOpenAds());
  EXPECT_EQ(google.stateClick, 0);
  EXPECT_FALSE(google.clicking);
}

// A surface without an ad notes an attempt as it is enabled, at most every 15 s of the steady clock: a clock set back
// an hour holds the next one back no longer.
TEST_F(AdCanvasProvidersTest, AGoogleSurfaceAttemptsAgainFifteenSecondsAfterItsLastAttempt) {
  GoogleObject* surface = nullptr;
  Launch([&](GameObject& scene) { surface = &AddTemplate<GoogleObject>(scene, AdCanvasSize::Size6x5); });
  // Switches the surface off, lets time pass and switches it on again, then returns the mark of
  // its last attempt.
  const auto enable = [&](double seconds) {
    surface->Object().SetActive(false);
    platform.Time().Advance(seconds);
    surface->Object().SetActive(true);
    return surface->tloadFail;
  };
  const int64_t never = surface->tloadFail;
  const int64_t first = enable(0);
  EXPECT_NE(first, never);
  platform.Time().ShiftWallClock(-3600);
  // Enabling at 14 seconds leaves the mark alone, so one more second makes 15 since the first
  // attempt and a new one is noted.
  EXPECT_EQ(enable(14), first);
  EXPECT_GT(enable(1), first);
}

TEST_F(AdCanvasProvidersTest, AClickOutsideTheProvidersBitIsOnlyLogged) {
  Prefs().SetInt("cf_adcanvas_click", 16);
  auto& gadsme = StartProvider<GadsmeHelper>();
  gadsme.onclickGadsme();
  EXPECT_TRUE(WasLogged("Gadsme_onclick"));
  EXPECT_TRUE(AllowsAppOpenAds());
  EXPECT_FALSE(gadsme.clicking);
}

TEST_F(AdCanvasProvidersTest, ServiceSurfacesShowOnlyWithAnAdOrWhenTheyAlwaysShow) {
  GadsmeHelper* provider = nullptr;
  // Stored before launch, so a house creative exists when the surfaces set themselves up.
  Prefs().SetString("adcanvas_v1_6x5", "house.png");
  Launch([&](GameObject& scene) {
    provider = &scene.AddChild("Gadsme").Add<GadsmeHelper>();
    provider->AdsPrefabs = {&AddTemplate<GadsmeObject>(scene, AdCanvasSize::Size6x5),
                            &AddTemplate<GadsmeObject>(scene, AdCanvasSize::Size32x5, true)};
    AddRegistry(scene, {provider});
  });
  // The surface has no ad of its own, so the provider will not hand it out, even though
  // always-show keeps it visible.
  EXPECT_EQ(provider->genAd(AdCanvasSize::Size6x5, {}, false, kAhead, nullptr, 0, false), nullptr);
  auto& empty = static_cast<GadsmeObject&>(*provider->getPrefab(AdCanvasSize::Size6x5));
  auto& filled = static_cast<GadsmeObject&>(*provider->getPrefab(AdCanvasSize::Size32x5));
  // Always-show is on while house creatives exist.
  EXPECT_TRUE(empty.isAdLoaded);
  EXPECT_TRUE(empty.listAdInfo[0].mesh->IsEnabled());
  EXPECT_FALSE(empty.isLoaded());
  EXPECT_TRUE(filled.isLoaded());

  *AdCanvasHelper::cf_adcanvas_alshow = 0;
  // The changed setting takes effect when the surface is initialised again; with no ad, both its
  // mesh and its board then go dark.
  empty.initAds(*provider, nullptr);
  EXPECT_FALSE(empty.isAdLoaded);
  EXPECT_FALSE(empty.listAdInfo[0].mesh->IsEnabled());
  EXPECT_FALSE(empty.listObBoard[0]->ActiveSelf());
}

TEST_F(AdCanvasProvidersTest, GoogleReadsItsUnitListsAtStartAndFromRemoteConfiguration) {
  auto& google = StartProvider<GoogleHelper>();
  EXPECT_EQ(GoogleHelper::Instance(), &google);
  ASSERT_EQ(google.listIds.size(), 1u);
  EXPECT_EQ(google.listIds[0].ids, (std::vector<std::string>{AdIdsConfig::AdmobImmirsive()}));
  EXPECT_TRUE(google.listIds[0].ids[0].starts_with("ca-app-pub-"));

  // A hash separates groups and a semicolon the ids within one: "a;b#c" gives {a, b} and {c}. The
  // new list replaces the one from the start.
  google.initListIds("a;b#c");
  ASSERT_EQ(google.listIds.size(), 2u);
  EXPECT_EQ(google.listIds[0].ids, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(google.listIds[1].ids, (std::vector<std::string>{"c"}));
}

TEST_F(AdCanvasProvidersTest, BidstackHandsOutItsPlacementIdsInTurn) {
  auto& bidstack = StartProvider<BidstackHelper>();
  // Type 2 wraps round after its second id. Type 3 has an empty list and type 4 no entry, and both
  // must give nullopt.
  bidstack.listPlacementsWithType = {{.type = 2, .listPlacements = {"p1", "p2"}}, {.type = 3}};
  EXPECT_EQ(bidstack.getPlacementId(2), "p1");
  EXPECT_EQ(bidstack.getPlacementId(2), "p2");
  EXPECT_EQ(bidstack.getPlacementId(2), "p1");
  EXPECT_EQ(bidstack.getPlacementId(3), std::nullopt);
  EXPECT_EQ(bidstack.getPlacementId(4), std::nullopt);
  bidstack.onCMPOK("CPXXXX");
  EXPECT_TRUE(WasLogged("dodev: adcv Bidstack onCMPOK=CPXXXX"));
}

}  // namespace
}  // namespace plumfall
