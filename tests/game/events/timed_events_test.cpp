/*
 * Checks the event records on their own, then the EventManager against a loopback server whose
 * reply each test chooses. Start already makes the first fetch, so a reply or a local-event
 * setting has to be in place before it. Time moves by hand, often between Quit and Start, and the
 * number of requests the server saw tells whether the two hours between fetches were kept. The
 * request interval and the local-event mode are static settings of the manager, shared by its
 * instances, so SetUp sets the mode anew for each test.
 */
#include <filesystem>

#include "base/calendar.h"
#include "base/format.h"
#include "core/events/game_event.h"
#include "core/storage/save_load_util.h"
#include "events_test.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

// An event that started `startedAgo` ms ago (negative: starts later), active for `activeMs`.
std::string EventJson(std::string_view id, int64_t start, int64_t activeMs, int collection = 7, int limitDaily = 0) {
  // The end times are lengths counted from startTime, not clock times: an event active for one
  // hour gets endActiveTime 3,600,000 and endPreviewTime 7,200,000, as the preview adds an hour.
  // Doubled braces are Format's way to write one brace, and eventlanguage is itself JSON inside a
  // string, hence the escaped quotes.
  return Format(R"({{"id":"{}","name":2,"position":3,"idCollection":{},"startTime":{},"startActiveTime":0,)"
                R"("endActiveTime":{},"endPreviewTime":{},"limitDaily":{},"gifts":[{{"typeGift":0,"data":[)"
                R"({{"require":5,"data":[{{"dataTypeResource":{{"type":"GOLD","id":0}},"amount":50}}]}}]}}],)"
                R"("languages":[{{"languageCode":"default","eventlanguage":"{{\"title\":\"Race\"}}"}}]}})",
                id, collection, start, activeMs, activeMs + kMsPerHour, limitDaily);
}

std::string ListJson(const std::vector<std::string>& events) {
  // A list longer than its opening bracket already holds an event and needs a comma first. No
  // events give "[]".
  std::string list = "[";
  for (const std::string& event : events) list += (list.size() > 1 ? "," : "") + event;
  return list + "]";
}

class TimedEvents : public EventsTest {
 protected:
  void SetUp() override {
    // With the local events left out, StoredIds lists just what the server sent.
    EventManager::SetStateRequestLocalEvent(EventManager::kLeaveLocal);
    server.Route(kListPath, Answer("[]"));
  }

  [[nodiscard]] std::vector<std::string> StoredIds() const {
    // The ids come in stored order, which the tests compare as well.
    std::vector<std::string> ids;
    for (const DB_Event& event : Events().GetAllDBEvent()) ids.push_back(event.id);
    return ids;
  }

  static bool HasStateFile(std::string_view id) {
    return SaveLoadUtil::LoadData<DataEventUser>(EventManager::UserFileName(id)).has_value();
  }
};

TEST(EventRecords, ThePhaseFollowsTheClockAndAFutureStartIsClosed) {
  DB_Event event{.startTime = 1000, .startActiveTime = 100, .endActiveTime = 500, .endPreviewTime = 800};
  // Each bound belongs to the phase that begins there. From a start at 1000 the event is active
  // from 1100 to 1499, in its end preview from 1500 to 1799, and closed from 1800.
  const std::vector<std::pair<int64_t, EEventStatus>> cases = {
      {999, EEventStatus::Close},   {1000, EEventStatus::StartPreview}, {1100, EEventStatus::Active},
      {1499, EEventStatus::Active}, {1500, EEventStatus::EndPreview},   {1800, EEventStatus::Close}};
  for (const auto& [now, status] : cases) EXPECT_EQ(event.StatusAt(now), status) << now;
  // Without a start preview the event is active from its very first millisecond.
  event.startActiveTime = 0;
  EXPECT_EQ(event.StatusAt(1000), EEventStatus::Active);
  event.EndEvent();
  EXPECT_EQ(event.StatusAt(1000), EEventStatus::Close);
}

TEST(EventRecords, OnlyTheFirstTrackOfAKindIsIndexedAndStamped) {
  DB_Event event{.id = "e1"};
  // Two tracks of the same kind: dicGift has one entry per kind, so the second track gets neither
  // an entry nor stamps.
  event.gifts = {{EEventGiftName::Vip, {{.require = 3}, {.require = 9}}}, {EEventGiftName::Vip, {{.require = 4}}}};
  event.Init();
  ASSERT_EQ(event.dicGift.size(), 1u);
  const GroupEventGift& vip = event.dicGift.at(EEventGiftName::Vip);
  EXPECT_EQ(vip.data.at(0).require, 3);
  EXPECT_EQ(vip.data.at(1).idEvent, "e1");
  // idGift is the step's index within its track.
  EXPECT_EQ(vip.data.at(1).idGift, 1);
  EXPECT_EQ(vip.data.at(1).type, EEventGiftName::Vip);
  EXPECT_TRUE(event.gifts.at(1).data.at(0).idEvent.empty());
}

TEST(EventRecords, TextsStopAtTheFirstValueThatIsNotText) {
  // Reading stops at goal, whose value is a number, so "end" is lost although it is text.
  DB_EventLang texts{.languageCode = "en", .eventlanguage = R"({"title":"Sprint","goal":3,"end":"Done"})"};
  texts.Init();
  EXPECT_EQ(texts.dicLanguage, (std::map<std::string, std::string>{{"title", "Sprint"}}));
  texts.eventlanguage = "not json";
  // A second Init drops the texts of the first, even when the new text cannot be parsed.
  texts.Init();
  EXPECT_TRUE(texts.dicLanguage.empty());
  // The first and last places of the message differ only if it was logged at least twice: once for
  // the number and once for the broken text.
  EXPECT_NE(LoggedText().find("CheckErr: Parse Event Lang Err!"),
            LoggedText().rfind("CheckErr: Parse Event Lang Err!"));
}

TEST(EventRecords, AGiftStateCreatesItsTrackAndStepAndSurvivesAReload) {
  DataEventUser user{.id = "e1"};
  // The record has no tracks yet. The call makes the Rank track and its step 2, and state 0 does
  // not count as claimed.
  user.SetGiftState(EEventGiftName::Rank, 2, 0);
  EXPECT_FALSE(user.IsClaim(EEventGiftName::Rank, 2));
  user.SetGiftState(EEventGiftName::Rank, 2, StateGiftEvent::kClaimed);
  // With true the amount is added to the one stored, so 3 and then 4 give 7.
  user.SetAmountUsed(EEventGiftName::Rank, 2, 3, true);
  user.SetAmountUsed(EEventGiftName::Rank, 2, 4, true);
  user.SetGiftState(EEventGiftName::Normal, 0, StateGiftEvent::kClaimed);

  std::optional<DataEventUser> again = FromJson<DataEventUser>(ToJson(user));
  ASSERT_TRUE(again);
  // The index of gift states is not written to the JSON, as the last check shows, so a parsed
  // record needs Init before it is asked for claims.
  again->Init();
  EXPECT_TRUE(again->IsClaim(EEventGiftName::Rank, 2));
  EXPECT_TRUE(again->IsClaim(EEventGiftName::Normal, 0));
  EXPECT_FALSE(again->IsClaim(EEventGiftName::Rank, 1));
  EXPECT_EQ(again->GetAmountUsed(EEventGiftName::Rank, 2), 7);
  EXPECT_EQ(ToJson(*again).find("dicGiftState"), std::string::npos);
}

TEST_F(TimedEvents, TheFetchMergesTheReplyDropsEventsNotYetStartedAndWaitsTwoHours) {
  const int64_t now = platform.Time().NowMs();
  server.Route(kListPath, Answer(ListJson({EventJson("running", now - kMsPerHour, 3 * kMsPerHour),
                                           EventJson("later", now + kMsPerHour, 3 * kMsPerHour)})));
  Start();
  ASSERT_EQ(RequestsTo(kListPath).size(), 1u);
  EXPECT_EQ(StoredIds(), std::vector<std::string>{"running"});
  // The event has no "fr" texts, so the lookup falls back to its "default" ones. A key missing
  // there gives an empty text.
  EXPECT_EQ(Events().GetLangValue("running", "fr", "title"), "Race");
  EXPECT_EQ(Events().GetLangValue("running", "fr", "missing"), "");

  Restart();
  EXPECT_EQ(StoredIds(), std::vector<std::string>{"running"});
  Quit();
  PassMinutes(119);
  Start();
  // Still the first request: neither the restart at once nor the one 119 minutes later was due.
  // Two minutes more make 121, past the limit.
  EXPECT_EQ(RequestsTo(kListPath).size(), 1u);
  Quit();
  PassMinutes(2);
  Start();
  EXPECT_EQ(RequestsTo(kListPath).size(), 2u);
}

// A day set back puts the stamp of the last fetch ahead of the clock: the two hours start again at the next look.
TEST_F(TimedEvents, AClockSetBackHoldsTheFetchBackNoLongerThanTwoHours) {
  Start();
  // Were the stamp simply waited out, the next fetch would be some 26 hours away. The start below
  // finds it ahead of the clock and counts two hours from there.
  platform.Time().ShiftWallClock(-24.0 * 60 * 60);
  Quit();
  PassMinutes(1);
  Start();
  EXPECT_EQ(RequestsTo(kListPath).size(), 1u);
  Quit();
  PassMinutes(121);
  Start();
  EXPECT_EQ(RequestsTo(kListPath).size(), 2u);

  // The same in a game that keeps running.
  platform.Time().ShiftWallClock(-24.0 * 60 * 60);
  // Gives the running game a look at the changed clock, from which its two hours count. Without it
  // that look would come only after the 121 minutes.
  RunSeconds(1);
  PassMinutes(121);
  ASSERT_TRUE(RunUntil([&] { return RequestsTo(kListPath).size() == 3; }));
}

// A game left running asks as a start would once the two hours have passed, and once only while the answer is on its
// way, also when a window ends meanwhile.
TEST_F(TimedEvents, ARunningGameFetchesWhenTheTwoHoursHavePassedAndOnceAtATime) {
  // Active for 90 minutes plus an hour of preview, the event ends after 150. The steps below add
  // up to 119 + 2 + 30 = 151.
  server.Route(kListPath, Answer(ListJson({EventJson("short", Now(), 90 * kMsPerMinute)})));
  Start();
  PassMinutes(119);
  RunSeconds(1);
  EXPECT_EQ(RequestsTo(kListPath).size(), 1u);

  // The second request gets no answer, so it is still on its way when the event ends.
  server.Route(kListPath, Fault(ServerFault::Stall));
  PassMinutes(2);
  ASSERT_TRUE(RunUntil([&] { return RequestsTo(kListPath).size() == 2; }));
  PassMinutes(30);
  RunSeconds(1);
  EXPECT_TRUE(StoredIds().empty()) << "its window has ended";
  EXPECT_EQ(RequestsTo(kListPath).size(), 2u);
}

TEST_F(TimedEvents, AFailedFetchCountsAsAFetchAndKeepsTheStoredList) {
  const int64_t now = platform.Time().NowMs();
  server.Route(kListPath, Answer(ListJson({EventJson("kept", now, kMsPerDay)})));
  Start();
  // A reply of the wrong shape, an error status and a dropped connection. The three rounds take
  // about six hours, well within the day that the event is active, so it can't drop out by ending.
  for (const ServerReply& reply : {Answer("{\"not\":\"a list\"}"), Answer("", 500), Fault(ServerFault::Close)}) {
    server.Route(kListPath, reply);
    Quit();
    PassMinutes(121);
    Start();
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"kept"});
    // The stamp moves on after a failure too, so the next try waits the full two hours.
    EXPECT_GT(EventManager::LastTimeRequestOnline(), platform.Time().NowMs() - kMsPerMinute);
  }
  EXPECT_EQ(RequestsTo(kListPath).size(), 4u);
}

TEST_F(TimedEvents, AReceivedEventReplacesItsNamesakeInPlaceAndKeepsTheProgress) {
  const int64_t now = platform.Time().NowMs();
  server.Route(kListPath, Answer(ListJson({EventJson("a", now, kMsPerDay, 7), EventJson("b", now, kMsPerDay, 8)})));
  Start();
  // Given a number, AddProgress goes by idCollection: 7 is event "a". Given a text, it goes by
  // event id.
  Events().AddProgress(7, 12, true);
  // The reply leaves out "b", which stays: a fetch adds and replaces but does not remove. Progress
  // belongs to the event id, so it outlives the change of collection from 7 to 9.
  server.Route(kListPath, Answer(ListJson({EventJson("a", now, 2 * kMsPerDay, 9)})));
  Quit();
  PassMinutes(121);
  Start();
  EXPECT_EQ(StoredIds(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Events().GetAllDBEvent().at(0).idCollection, 9);
  EXPECT_EQ(Events().GetProgress("a"), 12);
}

TEST_F(TimedEvents, AnIdThatCouldNameAFileOutsideTheDataFolderIsSkipped) {
  const int64_t now = platform.Time().NowMs();
  // Escapes are read twice, by C++ and then by the JSON parser: the second id arrives with one
  // backslash and the third with a tab character.
  server.Route(kListPath, Answer(ListJson({EventJson("../../escape", now, kMsPerDay),
                                           EventJson("a\\\\b", now, kMsPerDay), EventJson("tab\\there", now, kMsPerDay),
                                           EventJson("", now, kMsPerDay), EventJson("fine", now, kMsPerDay)})));
  Start();
  EXPECT_EQ(StoredIds(), std::vector<std::string>{"fine"});
  EXPECT_TRUE(WasLogged("An event without a usable id was skipped"));
}

TEST_F(TimedEvents, TheQueryCarriesEachValueEncodedInItsPlace) {
  Start();
  // No interval, so that a request may follow right after the one made by Start.
  EventManager::SetTimeRequestEvent(0);
  Pass(1);
  DataUser user = User();
  // Unencoded, the "&" and "=" in this id would add a parameter of their own to the query, and the
  // "#" in the country would cut it short.
  user.player_uuid = "id&admin=1";
  user.country = "fr#x";
  user.social_id = "a b/c?";
  int result = -1;
  Events().RequestEventOnline([&](int code) { result = code; }, user);
  Settle();
  RunFrame();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(RequestsTo(kListPath).back().query,
            "userId=id%26admin%3D1&country=fr%23x&socialId=a%20b%2Fc%3F&verApp=18&platform=ANDROID");
  // Puts the shared setting back and also makes the next request too early. That one is refused
  // with 2 within the call itself, without a frame being run.
  EventManager::SetTimeRequestEvent(EventManager::kDefaultRequestSeconds);
  Events().RequestEventOnline([&](int code) { result = code; }, user);
  EXPECT_EQ(result, 2);
}

TEST_F(TimedEvents, DailyProgressIsCappedAndANewDayReopensTheCap) {
  const int64_t now = platform.Time().NowMs();
  server.Route(
      kListPath,
      Answer(ListJson({EventJson("capped", now, 5 * kMsPerDay, 7, 1), EventJson("free", now, 5 * kMsPerDay, 8, 0)})));
  Start();
  // The 190 count towards the day as well, which leaves room for 10 more under the cap of 200.
  Events().AddProgress("capped", 190, false);
  struct Case {
    int add, progress, collected;
  };
  // Of the 20 only 10 count, and of the 5 none. Taking 4 away lowers the progress but not the
  // day's count, so spending does not make room under the cap.
  for (const Case& c : {Case{20, 200, 200}, Case{5, 200, 200}, Case{-4, 196, 200}}) {
    Events().AddProgress(7, c.add, true);
    EXPECT_EQ(Events().GetProgress("capped"), c.progress) << c.add;
    EXPECT_EQ(Events().GetCollectInDay("capped"), c.collected) << c.add;
  }
  // A limitDaily of 0 means no cap.
  Events().AddProgress("free", 500, true);
  EXPECT_EQ(Events().GetProgress("free"), 500);

  // The signal alone starts the new day, as the clock has not moved. The count returns to 0 and
  // the progress stays at 196, so the next 20 give 216.
  GameEvent::OnNewDay->Emit();
  EXPECT_EQ(Events().GetCollectInDay("capped"), 0);
  Events().AddProgress(7, 20, true);
  Restart();
  EXPECT_EQ(Events().GetProgress("capped"), 216);
  EXPECT_EQ(Events().GetCollectInDay("capped"), 20);
}

TEST_F(TimedEvents, ClosingAnEventDeletesThePlayersStateAndTellsTheHub) {
  const int64_t now = platform.Time().NowMs();
  server.Route(kListPath, Answer(ListJson({EventJson("short", now, kMsPerHour, 7)})));
  Start();
  Events().AddProgress("short", 3, true);
  Events().SetTimeWatchAds("short", 42);
  // An id that is not in the list is ignored and leaves no file behind.
  Events().SetTimeWatchAds("unknown", 42);
  EXPECT_TRUE(HasStateFile("short"));
  EXPECT_FALSE(HasStateFile("unknown"));

  std::vector<std::string> closed;
  GameEvent::OnCloseEvent->Connect(nullptr, [&](const std::string& id, int collection, EEventName, EEventPosition) {
    closed.push_back(Format("{}:{}", id, collection));
  });
  // An hour active and an hour of preview end after two hours, and the extra second goes past
  // that.
  platform.Time().Advance(2 * 3600 + 1);
  // No frame has run since the clock moved: the lookup itself finds the event over, closes it,
  // deletes the player's state and emits the signal.
  EXPECT_EQ(Events().GetDBEvent("short", true), nullptr);
  EXPECT_EQ(closed, std::vector<std::string>{"short:7"});
  EXPECT_FALSE(HasStateFile("short"));
  EXPECT_EQ(Events().GetProgress("short"), 0);
}

TEST_F(TimedEvents, EachLocalSlotGetsTodaysAlternativeOnceAndMayBeEnded) {
  // Replaces the mode that SetUp chose, and has to come before Start, which makes the local
  // events.
  EventManager::SetStateRequestLocalEvent(EventManager::kCreateLocal);
  Start();
  const auto todays = [&](EEventPosition slot) {
    const WrapGroupDB_Event& group = *std::ranges::find(Events().allDbEventLocal, slot, &WrapGroupDB_Event::type);
    // The days since the epoch pick the alternative in turn: with three of them, day 20,000 gives
    // index 2.
    const int64_t day = platform.Time().NowMs() / kMsPerDay;
    return group.data.at(day % group.data.size()).groupData.at(0).id;
  };
  const std::string start = std::to_string(platform.Time().NowMs());
  // A local id is the prefix, the start time in ms and the template's id, so a later start gives
  // the same template a new id.
  const std::vector<std::string> first = {"Local_" + start + "_" + todays(EEventPosition::BlockRace),
                                          "Local_" + start + "_" + todays(EEventPosition::BallonRise)};
  EXPECT_EQ(StoredIds(), first);
  const DB_Event& race = Events().GetAllDBEvent().at(0);
  EXPECT_EQ(race.status, EEventStatus::Active);
  EXPECT_EQ(race.endActiveTime, 15 * kMsPerHour);
  EXPECT_EQ(race.endPreviewTime, 20 * kMsPerHour);
  EXPECT_EQ(race.dicGift.at(EEventGiftName::Normal).data.at(0).idEvent, first.at(0));

  Quit();
  PassMinutes(60);
  Start();
  EXPECT_EQ(StoredIds(), first);

  // The start that finds them over makes new ones, while its fetch is still on its way.
  Quit();
  // With the hour above this makes 21 hours, past the 20 at which the preview ends.
  PassMinutes(20 * 60);
  Start();
  const auto madeAt = [&](int64_t start) {
    return std::vector<std::string>{Format("Local_{}_{}", start, todays(EEventPosition::BlockRace)),
                                    Format("Local_{}_{}", start, todays(EEventPosition::BallonRise))};
  };
  // The start time is read from the event, as the clock may have moved on slightly since it was
  // made.
  const int64_t later = Events().GetAllDBEvent().at(0).startTime;
  EXPECT_GE(later, platform.Time().NowMs() - kMsPerSecond);
  EXPECT_EQ(StoredIds(), madeAt(later));

  // Asked for without a frame between, the ended ones give way too.
  platform.Time().ShiftWallClock(20.0 * 60 * 60);
  // The shift equals the events' whole length, and an event is already closed at its end bound.
  Events().RequestEventLocal();
  EXPECT_EQ(StoredIds(), madeAt(platform.Time().NowMs()));

  EventManager::SetStateRequestLocalEvent(2);
  Restart();
  // In this mode a start makes no local events and also drops the stored ones that are still
  // running.
  EXPECT_TRUE(StoredIds().empty());
}

}  // namespace
}  // namespace plumfall
