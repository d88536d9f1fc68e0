/*
 * Exercises the life of game objects: callback order, activation, layout, cloning, routines, scene
 * loads and work from other threads. Recorders write their callbacks into one shared journal,
 * which a test empties as it reads it, so each expectation covers what happened since the last
 * one. Time moves only when a test runs frames or seconds, which makes the point at which deferred
 * work happens visible.
 */
#include <thread>

#include "engine/scene/dispatcher.h"
#include "engine/scene/scenes.h"
#include "support/log_watch.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

AppStatic<std::string> journal;

// Leaves an empty journal behind, so events are not seen twice.
std::string TakeJournal() { return std::exchange(*journal, {}); }

struct Recorder : Component {
  void Note(std::string_view event) const { *journal += Object().name + "." + std::string(event) + " "; }
  void OnCreate() override {
    Note("create");
    // Runs after the note, so the creation is on record even if the hook throws or deactivates the
    // object.
    if (whenCreated) whenCreated();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnMessage(std::string_view method, std::string_view) override { Note(method); }

  Action whenCreated;
};

// Cloning takes two steps: CloneOnto copies the component with its old targets, then Relink swaps
// those that have a counterpart in the copy.
struct Link : Component {
  void CloneOnto(GameObject& copy) const override { copy.Add<Link>(*this); }
  void Relink(const CloneMap& map) override { map.Relink(targets); }

  std::vector<Handle<GameObject>> targets;
};

// Count runs up to its first wait as soon as it is started, so it reads 1 at once and grows by one
// a second. An exception in Pause passes through the co_await into Count and ends that too.
struct Runner : Component {
  Routine Count() {
    for (;;) {
      ++count;
      co_await Pause();
    }
  }
  Routine Pause() {
    co_await WaitSeconds(1);
    if (fails) throw std::runtime_error("routine broke");
  }

  int count = 0;
  bool fails = false;
};

void BuildFamily(GameObject& root) {
  root.Add<Recorder>();
  root.AddChild("b").Add<Recorder>();
}

using Scene = StageTest;

TEST_F(Scene, LifeCycleRunsInTheDocumentedOrder) {
  const Handle<GameObject> object = Instantiate(BuildFamily, nullptr, "a");
  // Creation and enabling happen at once, parent before child, while start waits for the first
  // frame.
  EXPECT_EQ(TakeJournal(), "a.create a.enable b.create b.enable ");
  RunFrame();
  EXPECT_EQ(TakeJournal(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late ");

  object->Child(0).SetActive(false);
  object->Destroy();
  // Destruction waits for the end of the frame, so the second call changes nothing and a still
  // gets its updates. The child added in between goes down with its parent.
  object->Destroy();
  const Handle<GameObject> lateChild = object->AddChild("c");
  RunFrame();
  // b is disabled at once and not again on destruction, because it was already inactive.
  EXPECT_EQ(TakeJournal(), "b.disable a.fixed a.update a.late a.disable a.destroy b.destroy ");
  EXPECT_FALSE(object);
  EXPECT_FALSE(lateChild);
}

TEST_F(Scene, CreationWaitsForTheFirstActivation) {
  GameObject& object = Instantiate(
      [](GameObject& root) {
        BuildFamily(root);
        // The hook can be set here because the tree is built before any creation callback runs.
        // Switching the root off during its own creation holds back its enabling and everything of
        // its child.
        root.Require<Recorder>().whenCreated = [&root] { root.SetActive(false); };
      },
      nullptr, "a");
  EXPECT_EQ(TakeJournal(), "a.create ");
  object.SetActive(true);
  EXPECT_EQ(TakeJournal(), "a.enable b.create b.enable ");
}

TEST_F(Scene, AnExceptionAbandonsOneCallbackOnly) {
  Instantiate(
      [](GameObject& root) {
        BuildFamily(root);
        // Using an empty handle throws inside a's creation. The error is logged, and a is still
        // enabled and b still created.
        root.Require<Recorder>().whenCreated = [] { Handle<GameObject>()->Destroy(); };
      },
      nullptr, "a");
  EXPECT_EQ(TakeJournal(), "a.create a.enable b.create b.enable ");
  EXPECT_EQ(TakeLoggedErrors("absent Handle<GameObject>"), 1);
}

TEST_F(Scene, AnchorsFollowTheParentAndReparentingKeepsThePlace) {
  GameObject& panel = GameObject::Create("panel");
  GameObject& bar = panel.AddChild("bar");
  bar.SetAnchors({0, 1}, {1, 1});
  // The bar hangs from the panel's top edge. In the panel's units it spans -100 + 10 to 100 - 10
  // across and 200 - 50 to 200 upwards, and the scale of 2 doubles that to the expected rectangle.
  bar.SetOffsets({10, -50}, {-10, 0});
  panel.SetSize({200, 400});
  panel.SetLocalScale(2);
  const Rect expected{{-180, 300}, {180, 400}};
  EXPECT_EQ(bar.WorldRect(), expected);

  GameObject& other = GameObject::Create("other");
  other.SetLocalPosition({64, -32});
  other.SetLocalScale(0.5f);
  bar.SetParent(&other);
  EXPECT_EQ(bar.WorldRect(), expected);
  // Making an object the child of its own descendant would close a loop in the tree.
  EXPECT_THROW(other.SetParent(&bar), std::logic_error);
}

TEST_F(Scene, CloneRemapsInnerReferencesOnly) {
  GameObject& outside = GameObject::Create("outside");
  GameObject& original = GameObject::Create("original");
  original.Add<Link>().targets = {original.AddChild("inner"), outside};

  // The copy is placed under the very object being cloned. One child shows that the copy did not
  // take itself in as well.
  const GameObject& copy = Clone(original, &original);
  ASSERT_EQ(copy.ChildCount(), 1);
  EXPECT_EQ(copy.Require<Link>().targets, (std::vector<Handle<GameObject>>{copy.Child(0), outside}));
}

TEST_F(Scene, RoutinesStopWithActivityAndCallsWithTheirOwner) {
  Runner& runner = GameObject::Create("runner").Add<Runner>();
  const TaskId routine = runner.StartRoutine(runner.Count());
  std::string calls;
  runner.CallAfter(3, TimeMode::Scaled, [&] { calls += 'a'; });
  runner.CallAfter(3, TimeMode::Scaled, [&] { calls += 'b'; }).Stop();
  runner.CallAfter(9, TimeMode::Scaled, [&] { calls += 'c'; });
  EXPECT_EQ(runner.count, 1);
  RunSeconds(2);
  EXPECT_EQ(runner.count, 3);

  // Switching the object off ends its routine for good, and switching it on again does not revive
  // it. Delayed calls carry on: a comes at 3 seconds, after the switch, while c is lost with its
  // owner before 9.
  runner.Object().SetActive(false);
  runner.Object().SetActive(true);
  RunSeconds(2);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(runner.count, 3);
  runner.Object().Destroy();
  RunSeconds(9);
  EXPECT_EQ(calls, "a");
}

TEST_F(Scene, TimeScaleHoldsScaledWaitsAndAFailureEndsTheRoutine) {
  Runner& runner = GameObject::Create("runner").Add<Runner>();
  const TaskId routine = runner.StartRoutine(runner.Count());
  // Unscaled time goes on at scale 0, so the flag is set during the standstill. The routine reads
  // it only after its scaled wait, which cannot end until the scale is 1 again.
  runner.CallAfter(1, TimeMode::Unscaled, [&] { runner.fails = true; });
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_TRUE(routine.IsRunning());

  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(TakeLoggedErrors("routine broke"), 1);
}

TEST_F(Scene, AHeldLoadKeepsTheOldSceneAndKeptObjectsSurviveIt) {
  Scenes::Register(0, [](GameObject& scene) {
    scene.AddChild("splash");
    scene.AddChild("kit").Add<Recorder>().whenCreated = [] { FindObject("kit")->KeepAcrossScenes(); };
  });
  Scenes::Register(1, [](GameObject& scene) {
    // The first object can already find the second while it is being created, so the whole scene
    // is built before its callbacks run.
    scene.AddChild("first").Add<Recorder>().whenCreated = [] { EXPECT_TRUE(FindObject("second")); };
    scene.AddChild("second");
  });
  Scenes::Load(0);
  const auto load = Scenes::LoadAsync(1);
  // While activation is held back, the load waits and the old scene stays, however many frames go
  // by.
  load->allowActivation = false;
  RunFrames(3);
  EXPECT_TRUE(FindObject("splash"));

  load->allowActivation = true;
  RunFrame();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(FindObject("splash"));
  TakeJournal();
  EXPECT_TRUE(Stage::Get().SendMessage("kit", "hello"));
  EXPECT_EQ(TakeJournal(), "kit.hello ");
}

TEST_F(Scene, TheDispatcherRunsOtherThreadsWorkOnTheNextFrame) {
  std::string order;
  // The dispatcher is fetched on the main thread, before the new one starts. Joining ahead of the
  // frame makes sure that both pieces of work are queued.
  std::thread([&, dispatcher = Dispatcher::Main()] {
    dispatcher.Enqueue([&] { Dispatcher::Main().Enqueue([&] { order += 'b'; }); });
    dispatcher.Enqueue([&] { order += 'a'; });
  }).join();
  RunFrame();
  // Work queued while the queue is being run waits for the following frame, so b comes second
  // although its outer task was queued first.
  EXPECT_EQ(order, "a");
  RunFrame();
  EXPECT_EQ(order, "ab");
}

}  // namespace
}  // namespace plumfall
