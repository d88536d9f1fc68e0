/*
 * Drives the ad-canvas registry through its static calls and checks which providers hear of them.
 * The scripted providers write into one journal owned by the fixture, so a single expected list
 * proves both who was asked and in what order. Start builds the providers and the registry in one
 * scene. The settings for the rotation, the creatives and the device memory are put in place
 * before it, as the registry takes them up while starting. Most steps are preceded by Take, which
 * drops the entries made so far.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "surfaces_test.h"

namespace plumfall {
namespace {

using Lines = std::vector<std::string>;

// Writes each call into the shared journal as "<type> <call>", and delivers a surface only when it has one.
class ScriptedProvider final : public BaseAdCanvas {
 public:
  // The number of the type becomes the prefix of the journal entries: GadsMe writes "0 ...",
  // AdVerty "1 ...", Bidstack "2 ..." and Google "3 ...".
  ScriptedProvider(AdCanvasType type, Lines& journal) : journal_(journal) { TypeAdCanvas = static_cast<int>(type); }

  // While this is null, genAd notes the request and delivers nothing, which makes the registry go
  // on to its next turn.
  BaseAdCanvasObject* delivers = nullptr;

  void onAwake() override { Note("awake"); }
  void onStart() override { Note("start"); }
  void onChangeCamera(GameObject*) override { Note("camera"); }
  void onShowCmpNative() override { Note("form"); }
  void onCMPOK(const std::string& consent) override { Note("consent " + consent); }
  // Stays out of the journal, because the tests compare whole lists and an update entry would
  // break them.
  void onUpdate() override {}
  BaseAdCanvasObject* genAd(AdCanvasSize type, Vec3, bool, Vec3, WorldPoint*, int, bool) override {
    // Notes the size as the registry hands it over, not as the test asked for it, so a still board
    // (0) turned into a video board (3) shows up here.
    Note(Format("gen {}", static_cast<int>(type)));
    return delivers;
  }
  void initClick(bool isClick) override { Note(Format("click {}", isClick)); }
  void freeAd(BaseAdCanvasObject*) override { Note("free"); }
  void freeAll() override { Note("free all"); }

 private:
  void Note(const std::string& call) { journal_.push_back(Format("{} {}", TypeAdCanvas, call)); }
  // A reference to the fixture's journal, so that the entries of several providers interleave in
  // true call order.
  Lines& journal_;
};

class AdCanvasRegistryTest : public SurfacesTest {
 protected:
  // Providers of the given types, in that order.
  void Start(std::vector<AdCanvasType> types) {
    // Launch runs a frame after building, so the awake and start entries are already in the
    // journal when Start returns.
    Launch([&](GameObject& scene) {
      std::vector<BaseAdCanvas*> added;
      for (const AdCanvasType type : types) {
        providers.push_back(&scene.AddChild("Provider").Add<ScriptedProvider>(type, journal));
        added.push_back(providers.back());
      }
      AddRegistry(scene, added);
    });
  }

  // Empties the journal as it hands it over, so the next comparison covers later calls alone.
  Lines Take() { return std::exchange(journal, {}); }
  static void AddASurface(GameObject& scene) { AddTemplate<AdTestObject>(scene, AdCanvasSize::Size6x5); }
  // The default -1 matches none of the provider types used here, so nobody is left out of the
  // rotation.
  static BaseAdCanvasObject* Request(int typeExcluse = -1) {
    return AdCanvasHelper::GenAd(AdCanvasSize::Size6x5, {}, false, {}, nullptr, 0, false, typeExcluse);
  }

  Lines journal;
  // Plain pointers into the scene. A test that shuts the stage down and starts again has to clear
  // them first, or index 0 would still mean a provider of the earlier run.
  std::vector<ScriptedProvider*> providers;
};

// A stored list replaces the built-in order 0,1,0. Entries that lead to no provider are dropped
// and repeats are kept: "7,x" leaves nothing, while "1,,1" skips the gap and gives 1,1.
TEST_F(AdCanvasRegistryTest, WakesAndStartsItsProvidersAndBuildsTheOrder) {
  struct Case {
    std::optional<std::string> order;
    int enable;
    std::vector<int> expected;
  };
  for (const Case& c : {Case{std::nullopt, 1, {0, 1, 0}}, Case{"7,x", 1, {}}, Case{"", 1, {0, 1}},
                        Case{"1,,1", 1, {1, 1}}, Case{std::nullopt, 0, {}}}) {
    SCOPED_TRACE(c.order.value_or("default"));
    // A row without an order leaves the key unset, which is what selects the built-in order.
    if (c.order) Prefs().SetString("cf_list_adcanvas", *c.order);
    Prefs().SetInt("cf_adcanvas_enable", c.enable);
    Start({AdCanvasType::GadsMe, AdCanvasType::AdVerty});
    EXPECT_EQ(Registry().ListTypeAdUse(), c.expected);
    // The same four entries are expected for all rows: providers wake and start even if the order
    // is empty or the registry is switched off, and all wake before the first one starts.
    EXPECT_EQ(Take(), (Lines{"0 awake", "1 awake", "0 start", "1 start"}));
    Stage::Get().Shutdown();
    providers.clear();
    // Without this the last row, which stores no order, would inherit "1,,1" from the row before
    // it.
    Prefs().DeleteAll();
  }
}

TEST_F(AdCanvasRegistryTest, SwitchedOffItPlacesNothingButStillPassesTheRestOn) {
  Prefs().SetInt("cf_adcanvas_enable", 0);
  Start({AdCanvasType::GadsMe});
  Take();
  EXPECT_EQ(Request(), nullptr);
  AdCanvasHelper::InitClick(true, 3);
  AdCanvasHelper::FreeAll();
  AdCanvasHelper::OnChangeCamera(nullptr);
  // This event arrives at the provider as onShowCmpNative, the "form" entry below.
  GameAdsHelperBridge::CBRequestGDPR->Emit(GameAdsHelperBridge::kConsentFormSettled, "");
  EXPECT_EQ(Take(), (Lines{"0 click true", "0 free all", "0 camera", "0 form"}));
}

TEST_F(AdCanvasRegistryTest, EachRequestAsksAtMostEveryProviderOnceAndTheTurnMovesOn) {
  // Little memory keeps the still-to-video change out of this test, so the requests stay at size
  // 0.
  Hardware().systemMemoryMb = 2000;
  Start({AdCanvasType::GadsMe, AdCanvasType::AdVerty});
  BaseAdCanvasObject* surface = Launch(AddASurface).GetInChildren<BaseAdCanvasObject>(Inactive::Include);
  providers[1]->delivers = surface;
  Take();

  EXPECT_EQ(Request(), surface);
  // The order is 0,1,0. Position one asks provider 0, which has nothing, and position two asks
  // provider 1, which delivers and ends the request.
  EXPECT_EQ(Take(), (Lines{"0 gen 0", "1 gen 0"}));
  // The third position of the order comes next, then the first.
  providers[1]->delivers = nullptr;
  EXPECT_EQ(Request(), nullptr);
  // A request gets two turns here, as many as there are providers, although the order has three
  // positions. Positions three and one both name provider 0, hence the same entry twice.
  EXPECT_EQ(Take(), (Lines{"0 gen 0", "0 gen 0"}));

  // An excluded provider's turn passes without a request.
  EXPECT_EQ(Request(static_cast<int>(AdCanvasType::GadsMe)), nullptr);
  // The turn stood at position two, so provider 1 was asked and declined. Position three names the
  // excluded provider 0 and uses up the second turn in silence.
  EXPECT_EQ(Take(), (Lines{"1 gen 0"}));
}

TEST_F(AdCanvasRegistryTest, StrongDevicesTurnEveryThirdStillBoardIntoAVideoBoard) {
  Hardware().systemMemoryMb = 8000;
  Prefs().SetString("cf_list_adcanvas", "1,2");
  Start({AdCanvasType::AdVerty, AdCanvasType::Bidstack});
  Take();
  Lines asked;
  // Each request asks both: the service that can show video moves the rotation, the other does not.
  for (int i = 0; i < 3; ++i) Request();
  // Two turns through an order of two lead back to its start, so each request begins with provider
  // 1. On the third request provider 1 gets size 3, while provider 2 is still asked for size 0.
  EXPECT_EQ(Take(), (Lines{"1 gen 0", "2 gen 0", "1 gen 0", "2 gen 0", "1 gen 3", "2 gen 0"}));
  // Other sizes never change.
  AdCanvasHelper::GenAd(AdCanvasSize::Size300x600, {}, false, {});
  EXPECT_EQ(Take(), (Lines{"1 gen 4", "2 gen 4"}));
}

TEST_F(AdCanvasRegistryTest, WeakDevicesKeepTheStillBoard) {
  Hardware().systemMemoryMb = 2000;
  // Even with a video setting stored, the request below goes on as size 0 on a device with 2000
  // MB.
  Prefs().SetString("cf_adcanvas_video", "1");
  Prefs().SetString("cf_list_adcanvas", "3");
  Start({AdCanvasType::Google});
  Take();
  Request();
  EXPECT_EQ(Take(), (Lines{"3 gen 0"}));
}

TEST_F(AdCanvasRegistryTest, OnlyAConsentStringLongerThanFiveLettersIsStoredAndPassedOn) {
  Start({AdCanvasType::GadsMe});
  Take();
  GameAdsHelperBridge::CBRequestGDPR->Emit(GameAdsHelperBridge::kConsentGiven, "CPXXX");
  // "CPXXX" has five characters and is refused before anything is stored; the six of "CPXXXX" are
  // enough.
  EXPECT_FALSE(Prefs().HasKey("mem_iab_tcv2"));
  GameAdsHelperBridge::CBRequestGDPR->Emit(GameAdsHelperBridge::kConsentGiven, "CPXXXX");
  // This string is long enough, so it is the state 7 that keeps it from being stored or passed on.
  GameAdsHelperBridge::CBRequestGDPR->Emit(7, "CPYYYYYY");
  EXPECT_EQ(Prefs().GetString("mem_iab_tcv2"), "CPXXXX");
  EXPECT_EQ(Take(), (Lines{"0 consent CPXXXX"}));
}

TEST_F(AdCanvasRegistryTest, ClickSetUpKeepsTheIgnoredNameOfTheLastEnablingCall) {
  Start({AdCanvasType::GadsMe});
  AdCanvasHelper::InitClick(true, 3, "ui");
  AdCanvasHelper::InitClick(false, 5, "x");
  // The disabling call took effect for the flag and the ray length, 3 becoming 5, but its name "x"
  // did not replace "ui".
  EXPECT_FALSE(Registry().isEnableClick());
  EXPECT_EQ(Registry().lenghtRayClick(), 5);
  EXPECT_EQ(Registry().nameUiObIgnore(), "ui");

  // Changed after the start and still obeyed, so the setting counts at the time of the call. The
  // enabling call then reaches the provider as false, and its length 9 is not taken over.
  Prefs().SetInt("cf_adcanvas_click", 0);
  Take();
  AdCanvasHelper::InitClick(true, 9, "y");
  EXPECT_FALSE(Registry().isEnableClick());
  EXPECT_EQ(Registry().lenghtRayClick(), 5);
  EXPECT_EQ(Take(), (Lines{"0 click false"}));
}

TEST_F(AdCanvasRegistryTest, ReleaseGoesToTheProviderThatOwnsTheSurface) {
  Start({AdCanvasType::GadsMe, AdCanvasType::AdVerty});
  auto& surface = *Launch(AddASurface).GetInChildren<AdTestObject>(Inactive::Include);
  Take();
  AdCanvasHelper::FreeAd(nullptr);
  // The surface has no owner yet, so this call reaches nobody, just like the null before it. Once
  // provider 1 is set as owner, it alone hears of the release.
  AdCanvasHelper::FreeAd(&surface);
  surface.adCanvasHelper = providers[1];
  AdCanvasHelper::FreeAd(&surface);
  EXPECT_EQ(Take(), (Lines{"1 free"}));
}

TEST_F(AdCanvasRegistryTest, HouseCreativesRotateAndKeepTheirPlaceAcrossRuns) {
  // "#" separates creatives, ";" splits the pictures from the store link, and "," separates
  // pictures. This gives one creative with two pictures and store "s1", and one with a single
  // picture and no store part.
  Prefs().SetString("adcanvas_v1_6x5", "a.png,b.png;s1#c.png");
  // Place 5 lies beyond the two creatives. The rotation then begins at 0, not at 5 % 2 = 1: the
  // first request gives list[0] and stores 1 as the next place.
  Prefs().SetInt("adcanvas_6x5_idx", 5);
  Prefs().SetInt("cf_adcanvas_alshow", 4);
  Start({AdCanvasType::GadsMe});

  const TTWithTypeAdcanvas& creatives = Registry().dicDefault().at(AdCanvasSize::Size6x5);
  ASSERT_EQ(creatives.list.size(), 2u);
  EXPECT_EQ(creatives.list[0].urlImgs, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(creatives.list[0].urlStore, "s1");
  EXPECT_EQ(creatives.list[1].urlImgs, (std::vector<std::string>{"c.png"}));
  EXPECT_EQ(creatives.list[1].urlStore, "");
  EXPECT_EQ(*AdCanvasHelper::cf_adcanvas_alshow, 4);

  // A cached picture comes at once; one still to load does not.
  auto picture = std::make_shared<AdTexture>(AdTexture{AdCanvasHelper::kTextureName, {}});
  Registry().getTTDefault(nullptr, AdCanvasSize::Size6x5)->textures.push_back(picture);
  EXPECT_EQ(Prefs().GetInt("adcanvas_6x5_idx"), 1);
  std::vector<AdTexturePtr> delivered;
  const auto collect = [&](TTAdCanvas&, const AdTexturePtr& texture) { delivered.push_back(texture); };
  // Comparing addresses proves that the registry hands out its own entry and not a copy, so a
  // texture added through the returned pointer stays with the creative.
  EXPECT_EQ(&Registry().getTTDefault(nullptr, AdCanvasSize::Size6x5, collect)->urlImgs.front(),
            &creatives.list[1].urlImgs.front());
  EXPECT_EQ(Registry().getTTDefault(nullptr, AdCanvasSize::Size6x5, collect)->urlStore, "s1");
  // The picture was added to list[0], so it came with the second collecting call. The first one
  // gave list[1], whose c.png is not loaded, and delivered nothing.
  EXPECT_EQ(delivered, (std::vector<AdTexturePtr>{picture}));
  EXPECT_EQ(Registry().getTTDefault(nullptr, AdCanvasSize::Size32x5, collect), nullptr);
}

TEST_F(AdCanvasRegistryTest, WithoutHouseCreativesServiceSurfacesDoNotAlwaysShow) {
  Prefs().SetInt("cf_adcanvas_alshow", 1);
  Start({AdCanvasType::GadsMe});
  EXPECT_TRUE(Registry().dicDefault().empty());
  // The stored 1 gives way to 0 when there are no creatives; the rotation test above has some and
  // keeps its stored 4.
  EXPECT_EQ(*AdCanvasHelper::cf_adcanvas_alshow, 0);
}

TEST_F(AdCanvasRegistryTest, ASecondRegistryRemovesItself) {
  Start({AdCanvasType::GadsMe});
  AdCanvasHelper* first = &Registry();
  Take();
  Launch([](GameObject& scene) { AddRegistry(scene, {}); });
  RunFrames(1);
  EXPECT_EQ(AdCanvasHelper::Instance(), first);
  // An empty journal shows that the second registry neither woke the first one's providers again
  // nor freed their surfaces as it left.
  EXPECT_TRUE(Take().empty());
  // Nothing reaches a registry that is gone.
  Stage::Get().Shutdown();
  EXPECT_EQ(Request(), nullptr);
}

}  // namespace
}  // namespace plumfall
