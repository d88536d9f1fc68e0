/*
 * Plays clips on a small puppet and compares the pose of its arm, and the notes taken from its
 * events, with values worked out from the keys. Clip positions are offsets from the rest pose,
 * where the arm stands at x = 100. Time moves only through RunSeconds.
 */
#include "engine/animation/figure.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "support/log_watch.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

void BuildPuppet(GameObject& root) {
  GameObject& arm = root.AddChild("arm");
  arm.SetLocalPosition({100, 0});
  arm.Add<CanvasGroup>();
  root.AddChild("lids").SetActive(false);
  auto& figure = root.Add<Figure>();
  figure.AddClip("Wave", 1).Move("arm", {{0, 0}, {1, {10, 0}, Ease::Linear}}).Event(0, "go").Event(0.5f, "half");
  figure.AddClip("Reach", 1).Move("arm", {{0, {50, 0}}}).Fade("arm", {{0, 0.5f}}).Show("lids", {{0, 1}, {0.5f, 0}});
  figure.AddClip("Idle", 2).Sway("arm", 10);
}

class FigureTest : public StageTest {
 protected:
  void SetUp() override {
    // An event adds its name and a finished clip adds its name with a mark, so one string shows
    // the order of both.
    figure_.OnEvent.Connect(&figure_, [this](const FigureEvent& event) { notes_ += event.name + " "; });
    figure_.OnComplete.Connect(&figure_, [this](const FigureEvent& event) { notes_ += event.clip + "! "; });
  }

  Figure& figure_ = Instantiate<Figure>(BuildPuppet, nullptr, "Puppet");
  // The arm is the first child that BuildPuppet adds. This member must stay below figure_, which
  // it is initialised from.
  GameObject& arm_ = figure_.Object().Child(0);
  std::string notes_;
};

TEST_F(FigureTest, ClipPlayedOnceHoldsItsLastPoseUntilTheTrackIsCleared) {
  EXPECT_EQ(figure_.Play("Wave"), 1);
  RunSeconds(3);
  EXPECT_EQ(notes_, "go half Wave! ");
  EXPECT_EQ(arm_.Position().x, 110);
  figure_.ClearTrack(0);
  EXPECT_EQ(arm_.Position().x, 100);
}

TEST_F(FigureTest, LoopReportsEveryRoundAndAQueuedClipWaitsForItsEnd) {
  figure_.Play("Wave", Repeat::Loop);
  RunSeconds(1.25f);
  // The second round is a quarter done, and a quarter of the way to 10 is 2.5.
  EXPECT_NEAR(arm_.Position().x, 102.5f, 0.01f);
  EXPECT_EQ(notes_, "go half Wave! go ");
  figure_.Queue("Idle", Repeat::Loop);
  RunSeconds(1.25f);
  EXPECT_EQ(notes_, "go half Wave! go half Wave! ");
  // Idle began when the second round ended at 2 seconds. Half a second is a quarter of its
  // two-second sway, so the arm is at the full 10 degrees.
  EXPECT_NEAR(arm_.Rotation(), 10, 0.01f);
  EXPECT_EQ(arm_.Position().x, 100);
}

TEST_F(FigureTest, HigherTrackWinsAndFadesInAndOut) {
  figure_.Play("Wave");
  RunSeconds(1);
  figure_.Play("Reach", Repeat::Once, 1, 0.5f);
  figure_.QueueEmpty(1);
  RunSeconds(0.25f);
  // Reach is half faded in, so the arm lies midway between 110 from Wave and 150 from Reach.
  EXPECT_NEAR(arm_.Position().x, 130, 0.01f);
  RunSeconds(0.1f);
  EXPECT_TRUE(figure_.Object().Child(1).ActiveSelf());
  RunSeconds(0.4f);
  EXPECT_EQ(arm_.Require<CanvasGroup>().alpha, 0.5f);
  RunSeconds(0.3f);
  // Reach has ended and the queued empty entry has released the track, so the held pose of Wave
  // shows again.
  EXPECT_EQ(arm_.Position().x, 110);
  EXPECT_EQ(arm_.Require<CanvasGroup>().alpha, 1);
}

TEST_F(FigureTest, CompletionHandlerMayStartTheNextClip) {
  figure_.OnComplete.Connect(&figure_, [this](const FigureEvent&) {
    figure_.ClearTracks();
    figure_.Play("Idle", Repeat::Loop);
  });
  figure_.Queue("Wave", Repeat::Once, 0, 0.5f);
  // Wave waits half a second and lasts one, so it ends at 1.5 seconds, between the two checks.
  RunSeconds(1.4f);
  EXPECT_EQ(figure_.CurrentClip(), "Wave");
  RunSeconds(0.2f);
  EXPECT_EQ(figure_.CurrentClip(), "Idle");
}

TEST_F(FigureTest, CloneOfAStoppedFigureMovesItsOwnPartsFromTheSameRestPose) {
  figure_.Play("Wave");
  RunSeconds(0.5f);
  figure_.SetEnabled(false);
  GameObject& copy = Clone(figure_.Object(), nullptr);
  copy.Require<Figure>().SetEnabled(true);
  RunSeconds(1);
  // Had the copy taken the stopped pose at 105 as its rest pose, it would end at 115.
  EXPECT_EQ(copy.Child(0).Position().x, 110);
  EXPECT_NEAR(arm_.Position().x, 105, 0.01f);
}

TEST_F(FigureTest, UnknownClipOrPartIsReportedOnce) {
  figure_.Play("Dance");
  figure_.AddClip("Wag", 1).Sway("tail", 5);
  figure_.Play("Wag");
  RunSeconds(1);
  // One error is for the clip and one for the part, although Wag looks for its tail during a whole
  // second.
  EXPECT_EQ(TakeLoggedErrors("Puppet has no"), 2);
}

}  // namespace
}  // namespace plumfall
