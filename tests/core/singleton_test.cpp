/*
 * Compares the singleton bases by what they do when no instance exists, when there is a second
 * one, and when the scene changes. Each small type below picks one base, and the tests ask for its
 * instance before and after creating, destroying or loading objects. Lookups by Instance may give
 * null, while Require throws if there is nothing to return.
 */
#include "core/audio/audio_manager.h"
#include "core/core_objects.h"
#include "core/core_test.h"
#include "core/data_asset.h"
#include "core/storage/down_load_util.h"
#include "core/time/mg_time.h"
#include "engine/scene/scenes.h"

namespace plumfall {
namespace {

struct Manager : Singleton<Manager> {};
// Derives from Manager, so it is found as the Manager instance.
struct SpecialManager : Manager {};
struct Expected : MasterSingleton<Expected> {};
struct OnDemand : SingletonAutoCreate<OnDemand> {};
struct Lasting : SingletonDDOL<Lasting> {};
struct LastingOnDemand : SingletonDDOLAutoCreate<LastingOnDemand> {};
struct Plain : SingletonObj<Plain> {};
struct Unpackaged : SingletonSO<Unpackaged> {
  void Fields(Archive&) {}
};

using SingletonTest = CoreTest;

TEST_F(SingletonTest, TheFirstServesUntilItIsDestroyed) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_THROW((void)Manager::Require(), std::runtime_error);

  auto& first = Make<SpecialManager>();
  // The second one is logged as an error but not destroyed, so it can take over when the first is
  // gone.
  auto& second = Make<Manager>();
  EXPECT_EQ(TakeLoggedErrors("Ey to much instance"), 1);
  EXPECT_EQ(&Manager::Require(), &first);

  first.Object().Destroy();
  RunFrame();
  EXPECT_EQ(Manager::Instance(), &second);
  Restart();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, AManagerIsFoundBeforeItsOwnCreationStep) {
  struct Asker : Component {
    void OnCreate() override { found = Manager::Instance(); }
    Manager* found = nullptr;
  };
  const auto& asker = Instantiate<Asker>(
      [](GameObject& root) {
        // The asker is added before the manager, so its OnCreate runs when the manager's own
        // creation step is still to come.
        root.Add<Asker>();
        root.AddChild("manager").Add<Manager>();
      },
      nullptr);
  EXPECT_NE(asker.found, nullptr);
}

TEST_F(SingletonTest, TheBasesDifferInWhatAbsenceMeans) {
  // Absence means a logged error and null for this base, and plain null for the next two. The
  // remaining two create their object when asked.
  EXPECT_EQ(Expected::Instance(), nullptr);
  EXPECT_EQ(TakeLoggedErrors("Instance doesn't exist"), 1);
  EXPECT_EQ(Lasting::Instance(), nullptr);
  EXPECT_EQ(Unpackaged::Instance(), nullptr);
  EXPECT_EQ(&Plain::Require(), Plain::Instance());
  EXPECT_EQ(&OnDemand::Require(), OnDemand::Instance());
  // Two lookups must still have made only one object.
  EXPECT_EQ(FindComponents<OnDemand>().size(), 1u);
}

TEST_F(SingletonTest, OnlyTheLastingOnesOutliveTheirScene) {
  Scenes::Register(0, [](GameObject& root) {
    AddCoreObjects(root);
    root.AddChild("manager").Add<Manager>();
    root.AddChild("first").Add<Lasting>();
  });
  // Brings a second lasting object into a scene where the first lives on. The newcomer has to give
  // way, and its whole object disappears with the next frame.
  Scenes::Register(1, [](GameObject& root) { root.AddChild("second").Add<Lasting>(); });
  Scenes::Load(0);
  // A handle turns false when its object is destroyed, so it shows whether this very object
  // survived the load.
  const Handle<LastingOnDemand> made = LastingOnDemand::Instance();
  Scenes::Load(1);
  RunFrame();

  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(Lasting::Require().Object().name, "first");
  EXPECT_EQ(FindObject("second"), nullptr);
  EXPECT_TRUE(made && AudioManager::Instance() && MGTime::Instance() && DownLoadUtil::Instance());
}

}  // namespace
}  // namespace plumfall
