/*
 * Runs tweens, delayed calls and sequences through simulated time and checks the values they reach
 * and the order of their callbacks. Callbacks append short marks to one string, so a single
 * comparison covers which ran, how often and in what order. Many tests kill a tween, destroy its
 * target or destroy a callback's owner midway, because a tween handle can be used after the tween
 * has ended and must then do nothing.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/log_watch.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

class TweenTest : public StageTest {
 protected:
  // The action refers to the fixture, so it must not run after the test has ended.
  Action Note(std::string text) {
    return [this, text] { notes_ += text; };
  }

  float X() const { return object_.Position().x; }

  GameObject& object_ = GameObject::Create("Object");
  GameObject& owner_ = GameObject::Create("Owner");
  std::string notes_;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Relies on InOutBounce being the last ease: one added behind it would go untested.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    for (float t = 0; t < 1; t += 0.001f) EXPECT_NEAR(Eased(Ease(i), t), Eased(Ease(i), t + 0.001f), 0.05f) << i;
  }
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(EaseTest, CurvePassesThroughItsKeysAndNotBeyond) {
  // The curve peaks at its middle key of 1.2. A smooth curve could easily swing above that between
  // keys, which the loop rules out.
  const Curve curve{{0, 0}, {0.2f, 1.2f}, {1, 1}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1.2f);
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 1);
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.2001f);
  EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 2}}).Evaluate(0.25f), 0.5f);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndEasesOutQuad) {
  const Tween tween = TweenMoveX(object_, 20, 1).SetDelay(0.5f).OnStart(&owner_, Note("s"));
  tween.OnComplete(&owner_, Note("c"));
  RunSeconds(0.25f);
  // Moved during the delay, so the tween must set out from x = 10 and not from 0. Halfway through,
  // the ease gives 1 - 0.5 * 0.5 = 0.75, and 10 + 0.75 * 10 = 17.5.
  object_.SetPosition({10, 3});
  RunSeconds(0.75f);
  EXPECT_NEAR(X(), 17.5f, 1e-3f);
  RunSeconds(0.5f);
  EXPECT_EQ(object_.Position(), (Vec2{20, 3}));
  EXPECT_EQ(notes_, "sc");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartTurnRoundOrGoOn) {
  for (const auto& [type, midway, end] :
       {std::tuple{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}}) {
    notes_.clear();
    TweenMoveX(object_, 4, 4)
        .From(0)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(2, type)
        .OnStepComplete(&owner_, Note("."));
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), midway, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(X(), end);
    EXPECT_EQ(notes_, "..");
  }
}

TEST_F(TweenTest, KillsByTargetOrIdWithOrWithoutCompleting) {
  TweenMoveX(object_, 5, 1).SetId(owner_).OnComplete(&owner_, Note("move"));
  TweenRotate(object_, 90, 1).SetLoops(kLoopForever).SetId(owner_).OnComplete(&owner_, Note("spin"));
  const Tween scale = TweenScale(object_, 2, 1).SetId("grow").OnComplete(&owner_, Note("scale"));
  // The move jumps to its end and reports it. The endless spin has no end to jump to, so it is
  // killed without its callback.
  KillTweens(owner_, KillMode::Complete);
  // An empty handle matches nothing, so the scale tween plays on.
  KillTweens(Handle<GameObject>());
  EXPECT_EQ(X(), 5);
  EXPECT_TRUE(scale.IsPlaying());

  PauseTweens("grow");
  RunSeconds(2);
  // A paused tween still counts as tweening. Once it is killed, Play cannot bring it back, and the
  // scale stays at 1.
  EXPECT_TRUE(IsTweening(object_));
  KillTweens(object_);
  scale.Play();
  RunSeconds(2);
  EXPECT_EQ(object_.LocalScale().x, 1);
  EXPECT_EQ(notes_, "move");
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndSkipsCallbacksOfAnOwnerThatIsGone) {
  GameObject& doomed = GameObject::Create("Doomed");
  const Tween tween = TweenMove(doomed, {1, 1}, 1).OnComplete(&owner_, Note("target"));
  // The owner of the callback dies, not the target, so the move still reaches 1 and just the note
  // is left out.
  TweenMoveX(object_, 1, 1).OnComplete(&doomed, Note("owner"));
  MakeSequence(&doomed).Append(TweenScale(object_, 2, 1).SetDelay(0.5f)).AppendCallback(Note("sequence"));
  doomed.Destroy();
  RunSeconds(2);
  // Calls on a tween that has ended have no effect and raise no error.
  tween.SetEase(Ease::InQuad).Complete();
  EXPECT_EQ(notes_, "");
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(object_.LocalScale().x, 1);
}

TEST_F(TweenTest, CallbacksMayKillMakeAndThrow) {
  TweenMoveX(object_, 1, 1).OnComplete(&owner_, Note("a")).OnUpdate(&owner_, [&] {
    // Completes the tween from inside its own update. The second kill then finds nothing, so the
    // note is written once.
    KillTweens(object_, KillMode::Complete);
    KillTweens(object_);
  });
  DelayedCall(&owner_, 0.1f, TimeMode::Unscaled, [&] {
    // These calls are added while the running pass is still busy with the one that makes them.
    // They survive the exception that follows, so b is still noted.
    for (int i = 0; i < 100; ++i) DelayedCall(&owner_, 0, TimeMode::Unscaled, nullptr);
    DelayedCall(&owner_, 0, TimeMode::Unscaled, Note("b"));
    throw std::runtime_error("spilt");
  });
  // Would throw on each frame of the second if it went on. Together with the delayed call, two
  // logged errors show that the first failure ends it.
  TweenNumber(&owner_, 0.0f, 1, 1, [](float) { throw std::runtime_error("spilt"); });
  RunSeconds(1);
  EXPECT_EQ(notes_, "ab");
  EXPECT_EQ(TakeLoggedErrors("spilt"), 2);
}

TEST_F(TweenTest, TheEndHookRunsOnceHoweverATweenEnds) {
  GameObject& gone = GameObject::Create("Gone");
  const Tween completes = TweenMoveX(object_, 1, 0.5f).OnComplete(&owner_, Note("c")).OnEnd(&owner_, Note("1"));
  TweenMoveX(gone, 1, 5).OnComplete(&owner_, Note("never")).OnEnd(&owner_, Note("2"));
  const Tween abandoned = TweenScale(object_, 2, 5).OnEnd(&owner_, Note("3"));
  const Tween finished = TweenNumber(&owner_, 0.0f, 1, 5, [](float) {}).OnEnd(&owner_, Note("4"));
  const Sequence sequence = MakeSequence(&owner_).Append(TweenMoveY(object_, 1, 5).OnEnd(&owner_, Note("5")));
  RunSeconds(0.5f);
  EXPECT_EQ(notes_, "c1") << "after OnComplete";

  abandoned.Kill();
  finished.Complete();
  finished.Kill();
  EXPECT_EQ(notes_, "c134") << "a kill calls it at once";
  gone.Destroy();
  // Killing a sequence does not reach its inner tween at once. The inner tween notices in the next
  // pass, as does the tween whose target was destroyed.
  sequence.Kill();
  RunSeconds(0.1f);
  EXPECT_EQ(notes_, "c13452") << "a lost sequence or target in the next pass";
  completes.Kill();
  RunSeconds(1);
  EXPECT_EQ(notes_, "c13452");
}

TEST_F(TweenTest, OnlyUnscaledCallsAndTweensRunWhileTimeStandsStill) {
  Time::SetScale(0);
  DelayedCall(&owner_, 0.5f, TimeMode::Unscaled, Note("call"));
  DelayedCall(&owner_, 0.5f, TimeMode::Scaled, Note(" held"));
  TweenMoveX(object_, 1, 0.5f);
  TweenScale(object_, 2, 0.5f).SetUnscaled();
  RunSeconds(0.5f);
  EXPECT_EQ(notes_, "call");
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object_.LocalScale().x, 2);
}

TEST_F(TweenTest, SequenceKeepsItsOrderEvenWithinOneFrame) {
  MakeSequence(&owner_).OnComplete(&owner_, Note("empty "));
  const Tween sequence = MakeSequence(&owner_)
                             .Append(TweenMoveX(object_, 2, 1).OnComplete(&owner_, Note("a")))
                             .Join(TweenScale(object_, 3, 2))
                             .AppendInterval(1)
                             .AppendCallback(Note("c"))
                             .Append(TweenMoveX(object_, 1, 1).SetRelative())
                             .InsertCallback(1.5f, Note("b"))
                             .OnComplete(&owner_, Note("!"));
  // The move and the joined scale start together and last until 2, the interval until 3, where c
  // stands, and the last move until 4. The inserted b falls at 1.5, after a.
  EXPECT_EQ(sequence.Duration(), 4);
  RunFrames(1);
  sequence.Complete();
  EXPECT_EQ(notes_, "empty abc!");
  // The relative move starts from where the first one ended: 2 + 1 = 3.
  EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, SequenceLoopsAndRunsBackwards) {
  for (const auto& [type, midway, end, notes] :
       {std::tuple{LoopType::Restart, 1, 10, "..!"}, {LoopType::Yoyo, 6, 0, ".!"}}) {
    notes_.clear();
    // The first move has no set start and reads it from the object, so each round begins at 0
    // again.
    object_.SetPosition({});
    MakeSequence(&owner_)
        .Append(TweenMoveX(object_, 2, 1).SetEase(Ease::Linear))
        .AppendCallback(Note("."))
        .Append(MakeSequence(&owner_).Append(TweenMoveX(object_, 10, 1).SetEase(Ease::Linear)))
        .SetLoops(2, type)
        .OnComplete(&owner_, Note("!"));
    // One pass takes 2 seconds, so the second is half a second in. Restart is halfway from 0 to 2.
    // Yoyo runs back from 10 to 2 and is halfway, at 6. On the way back the callback in the middle
    // is not called, hence a single dot.
    RunSeconds(2.5f);
    EXPECT_NEAR(X(), midway, 1e-3f);
    RunSeconds(2);
    EXPECT_EQ(X(), end);
    EXPECT_EQ(notes_, notes);
  }
}

TEST_F(TweenTest, JumpsPathsPunchesAndShakesStrayAndEndExactly) {
  const Vec2 home{1, 1};
  const std::vector<std::function<Tween()>> kinds{
      [&] { return TweenJump(object_, home, 2, 1, 1); },
      [&] {
        return TweenPath(object_, {home, {1, 3}, home}, 1).SetEase(Ease::Linear);
      },
      [&] {
        return TweenPunchPosition(object_, {0, 2}, 1, 2);
      },
      [&] {
        return TweenShakePosition(object_, {2, 2}, 1, 2);
      },
  };
  object_.SetPosition(home);
  for (const auto& start : kinds) {
    start();
    RunSeconds(0.5f);
    // Each kind is 2 units from home at half time: the jump at its peak, the path at its middle
    // point.
    EXPECT_NEAR(Distance(object_.Position(), home), 2, 0.01f);
    RunSeconds(0.5f);
    // Compared exactly, so no rounding error may be left behind at the end.
    EXPECT_EQ(object_.Position(), home);
  }
}

TEST_F(TweenTest, ReachesColoursAlphasLargeCountsAndTheNearestAngle) {
  auto& graphic = object_.Add<HitArea>();
  auto& group = object_.Add<CanvasGroup>();
  int count = 0;
  TweenColor(graphic, kBlack, 1).Complete();
  TweenFade(graphic, 0.5f, 1).Complete();
  TweenFade(group, 0, 1).Complete();
  // A float has 24 significant bits and would round this number to 2,000,000,000, so the odd last
  // digit shows that counting is not done in floats.
  TweenCount(&owner_, 0, 2'000'000'001, 1, [&](int value) { count = value; }).Complete();
  TweenRotateShortest(object_, 350, 1).Complete();
  EXPECT_EQ(graphic.color, kBlack.WithAlpha(0.5f));
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(count, 2'000'000'001);
  // From 0 to 350 the short way is 10 degrees backwards, and the angle is left at -10.
  EXPECT_EQ(object_.Rotation(), -10);
}

// The action is taken by value and so lives in the coroutine until it is called. The object is
// held by reference and has to exist when the routine starts.
Routine MoveThen(GameObject& object, Action then) {
  co_await TweenMoveX(object, 1, 1).WaitForEnd();
  then();
}

TEST_F(TweenTest, RoutineWaitsForATween) {
  owner_.Add<Component>().StartRoutine(MoveThen(object_, Note("done")));
  RunSeconds(0.9f);
  EXPECT_EQ(notes_, "");
  RunSeconds(0.2f);
  EXPECT_EQ(notes_, "done");
}

}  // namespace
}  // namespace plumfall
