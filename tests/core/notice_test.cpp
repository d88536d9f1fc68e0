/*
 * Exercises three ways of passing notices: topics that forward each value, reactive values that
 * remember the last one, and badges whose test result is kept until the next post. Listener
 * records what it hears and can then run an action in the middle of a delivery, which is how the
 * tests change subscriptions while a notice is under way.
 */
#include "core/core_test.h"
#include "core/events/master_observer.h"
#include "core/events/noti_event_dispatcher.h"
#include "core/events/observer.h"

namespace plumfall {
namespace {

enum class Fruit { Plum, Peach };

struct Listener : Tracked {
  void Hear(NoticeValue value) {
    heard.push_back(value);
    if (then) then();
  }
  void HearBadge(bool isDue) { Hear(isDue); }

  std::vector<NoticeValue> heard;
  Action then;
};

using Heard = std::vector<NoticeValue>;
using NoticeTest = CoreTest;

TEST_F(NoticeTest, APayloadReadsOnlyAsItsOwnType) {
  EXPECT_EQ(NoticeValue(Fruit::Peach).As<Fruit>(), Fruit::Peach);
  EXPECT_FALSE(NoticeValue(1).As<Fruit>());
  EXPECT_FALSE(NoticeValue().As<int>());
  // The type takes part in the comparison, so the number 1 is not equal to true.
  EXPECT_NE(NoticeValue(1), NoticeValue(true));
}

TEST_F(NoticeTest, ObserversAreASetNotifiedOverACopy) {
  Listener first, second, late;
  // The first listener is added twice but must hear each notice once.
  for (Listener* each : {&first, &first, &second}) Observer::AddObserver("topic", each, &Listener::Hear);
  // Runs during the first notice. The second listener still hears 1 although it has just been
  // removed, and the late one hears only 2, because the delivery walks a copy of the list.
  first.then = [&] {
    Observer::RemoveObserver("topic", &first, &Listener::Hear);
    Observer::RemoveObserver("topic", &second, &Listener::Hear);
    Observer::AddObserver("topic", &late, &Listener::Hear);
  };
  Observer::Notify("topic", 1);
  Observer::Notify("topic", 2);
  EXPECT_EQ(first.heard, Heard{1});
  EXPECT_EQ(second.heard, Heard{1});
  EXPECT_EQ(late.heard, Heard{2});
}

TEST_F(NoticeTest, AReactiveValueDeliversAtOnceThenChangesAndForcedRepeats) {
  Listener steady, once;
  // Sent before anyone asks for the value, so the 5 is remembered and the fallback -1 is not used.
  MasterObserver::Notify("gold", 5);
  ReactiveValue& gold = MasterObserver::GetObservable("gold", -1);
  // Unsubscribes during the delivery that Subscribe itself makes, so this listener hears 5 once.
  once.then = [&] { gold.Unsubscribe(&once); };
  for (Listener* each : {&once, &steady}) gold.Subscribe(each, [each](NoticeValue value) { each->Hear(value); });
  // An equal value is dropped unless the last argument forces it, so the steady listener hears 5,
  // 5, 6.
  MasterObserver::Notify("gold", 5, false);
  MasterObserver::Notify("gold", 5, true);
  MasterObserver::Notify("gold", 6, false);
  EXPECT_EQ(once.heard, Heard{5});
  EXPECT_EQ(steady.heard, (Heard{5, 5, 6}));
}

TEST_F(NoticeTest, ABadgeIsTestedOncePerPost) {
  constexpr ENotiEvent kGift = ENotiEvent::Noti_DailyGift;
  NotiEventDispatcher& badges = NotiEventDispatcher::Require();
  EXPECT_FALSE(badges.GetResult(kGift));
  int tests = 0;
  // True only on its first run, so two true results in a row show that the first was kept.
  badges.RegisterCallback(kGift, [&] { return ++tests == 1; });
  EXPECT_TRUE(badges.GetResult(kGift) && badges.GetResult(kGift));
  // A post discards the kept result but does not run the test. That waits for the next GetResult,
  // which brings the count to 2.
  badges.PostEvent(kGift);
  EXPECT_EQ(tests, 1);
  EXPECT_FALSE(badges.GetResult(kGift));

  Listener dot;
  badges.RegisterListener(kGift, &dot, &Listener::HearBadge);
  // Three posts within a frame lead to one test and one delivery when the frame runs.
  for (int i = 0; i < 3; ++i) badges.PostEventNoti(kGift);
  EXPECT_TRUE(dot.heard.empty());
  RunFrame();
  EXPECT_EQ(dot.heard, Heard{false});
  EXPECT_EQ(tests, 3);
}

}  // namespace
}  // namespace plumfall
