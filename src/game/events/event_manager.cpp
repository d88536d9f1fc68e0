/*
 * Keeps two stores in step: the list of events, saved as one file, and a map of the player's state
 * by event id, saved as one file per event. OnCreate loads both, then OnUpdate runs Request
 * whenever the time worked out by NextLook is reached. Fetched and locally made events both pass
 * through AddEventData, and UpdateEvent then removes those whose status is Close. Removal goes
 * through CloseAt, which also drops the player's state and signals the rest of the game. Methods
 * that change a player's state write its file before they return.
 */
#include "game/events/event_manager.h"

#include <algorithm>
#include <limits>

#include "base/calendar.h"
#include "base/format.h"
#include "base/saturating.h"
#include "base/text.h"
#include "core/events/game_event.h"
#include "core/storage/player_prefs_base.h"
#include "core/storage/save_load_util.h"
#include "core/time/mg_time.h"
#include "game/data/data_manager.h"
#include "game/data/data_user.h"
#include "game/data/data_user_manager.h"
#include "game/data/find_by.h"
#include "game/data/preference.h"
#include "game/data/wall_stamp.h"
#include "kit/startup/app_config.h"

namespace plumfall {
namespace {

constexpr std::string_view kTimeRequestKey = "cf_time_request_event";
constexpr std::string_view kStateLocalKey = "cf_state_request_local_event";
constexpr Preference<int64_t> kLastTimeRequest{"last_time_request_event_online", 0};
constexpr std::string_view kPlatform = "ANDROID";
constexpr bool kCacheStream = true;

enum RequestResult { kFailed = 0, kFetched = 1, kNotDue = 2 };

bool IsLocal(const DB_Event& event) { return event.id.starts_with(EventManager::kLocalPrefix); }

}  // namespace

void API_RequestEvent::RequestData(Callback cb, const DataUser& infor, int timeOut) {
  const auto id = Begin(std::move(cb));
  if (!id) return;
  // The player's texts are percent-encoded, since a "&" or "=" inside one would otherwise split
  // the query into wrong parameters.
  const std::string path =
      Format("/api/event/list?userId={}&country={}&socialId={}&verApp={}&platform={}", PercentEncode(infor.player_uuid),
             PercentEncode(infor.country), PercentEncode(infor.social_id), AppConfig::verapp, kPlatform);
  GetRequest(*id, BackendUrl(path), {.timeout = timeOut});
}

int64_t EventManager::LastTimeRequestOnline() { return kLastTimeRequest.Get(); }

void EventManager::SetTimeRequestEvent(int seconds) { PlayerPrefsBase::setInt(kTimeRequestKey, seconds); }

void EventManager::SetStateRequestLocalEvent(int state) { PlayerPrefsBase::setInt(kStateLocalKey, state); }

// Loading, saving and deleting a state all build the name here. Changing the format would leave
// the files already written unread.
std::string EventManager::UserFileName(std::string_view idEvent) {
  return Format("{}{}.ab", FILE_DATA_EVENT_USER, idEvent);
}

bool EventManager::IsSafeEventId(std::string_view id) {
  return !id.empty() && std::ranges::none_of(id, [](char c) {
    // Where char is signed, the bytes of non-ASCII text are negative and would count as below
    // 0x20. The cast keeps such ids usable.
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
  });
}

void EventManager::OnCreate() {
  if (auto stored = SaveLoadUtil::LoadData<std::vector<DB_Event>>(FILE_DATA_EVENT, kCacheStream)) {
    listEvent_ = std::move(*stored);
  }
  for (DB_Event& event : listEvent_) event.Init();
  // States are looked up through the stored events, so the state file of an event that is no
  // longer listed is not read. An event without a file gets its state from StateOf at the first
  // change.
  for (const DB_Event& event : listEvent_) {
    if (dicDataEventUser_.contains(event.id)) continue;
    if (auto state = SaveLoadUtil::LoadData<DataEventUser>(UserFileName(event.id), kCacheStream)) {
      state->Init();
      dicDataEventUser_.emplace(event.id, std::move(*state));
    }
  }
  GameEvent::OnStartGame->Connect(this, &EventManager::Request);
  GameEvent::OnNewDay->Connect(this, &EventManager::OnNewDay);
  GameEvent::OnSyncData->Connect(this, [](const DataUser&) {});
}

// Both look times start at 0, so the first update asks at once unless Request has already run.
void EventManager::OnUpdate() {
  const int64_t now = MGTime::GetUtcTime();
  if (now >= lastLookMs_ && now < nextLookMs_) return;
  Request();
}

void EventManager::Request() {
  lastLookMs_ = MGTime::GetUtcTime();
  // The answer on its way decides when the next fetch is due.
  if (isFetching_) {
    UpdateEvent();
  } else {
    RequestEventOnline({}, DataManager::Require().DataUserManager().GetDataUser());
  }
  RequestEventLocal();
  // Worked out last, because the calls above can change the stored windows, the time of the last
  // fetch and isFetching_.
  nextLookMs_ = NextLook();
}

// With the last fetch at 1,000,000 ms and an interval of 7,200 s, the fetch falls due at 8,200,001
// ms. The extra millisecond matches RequestEventOnline, which still refuses at exactly the
// interval; without it the look would come too early to fetch. The saturating sums keep a huge
// interval in the far future instead of wrapping into the past.
int64_t EventManager::NextLook() const {
  const int64_t interval =
      SaturatingMultiply<int64_t>(PlayerPrefsBase::getInt(kTimeRequestKey, kDefaultRequestSeconds), kMsPerSecond);
  // The fetch is due once more than the interval has passed.
  int64_t next = isFetching_ ? std::numeric_limits<int64_t>::max()
                             : SaturatingAdd(SaturatingAdd(kLastTimeRequest.Get(), interval), int64_t{1});
  for (const DB_Event& event : listEvent_) next = std::min(next, event.ClosesAt());
  return next;
}

// Resets the daily counts only; progress and claimed gifts carry over to the next day.
void EventManager::OnNewDay() {
  for (auto& [id, state] : dicDataEventUser_) {
    state.collectDaily = 0;
    if (state.guildBoss) state.guildBoss->countAttackBossDaily.clear();
    SaveEventUser(id);
  }
}

void EventManager::RequestEventOnline(std::function<void(int)> cb, const DataUser& infor) {
  const int64_t interval =
      SaturatingMultiply<int64_t>(PlayerPrefsBase::getInt(kTimeRequestKey, kDefaultRequestSeconds), kMsPerSecond);
  if (MsSinceStamp(kLastTimeRequest) <= interval) {
    UpdateEvent();
    if (cb) cb(kNotDue);
    return;
  }
  // Set before the call, so that an answer delivered inside it would still leave the flag cleared.
  isFetching_ = true;
  API_RequestEvent::Instance()->RequestData(
      Guarded([this, cb = std::move(cb)](const std::vector<DB_Event>* list) { OnRequestDone(list, cb); }), infor);
}

// The time is stamped on failure too, so a failed fetch waits a full interval before the next try.
// A null list means failure, while an empty one is a success that adds nothing. New events are
// merged before UpdateEvent, so one that arrives already over is dropped before the list is saved.
// The last line keeps the earlier look time because UpdateEvent may have removed the ended window
// that NextLook would have reported; the next frame then runs Request and can refill its slot.
void EventManager::OnRequestDone(const std::vector<DB_Event>* list, const std::function<void(int)>& cb) {
  kLastTimeRequest.Set(MGTime::GetUtcTime());
  isFetching_ = false;
  if (!list) {
    if (cb) cb(kFailed);
    UpdateEvent();
  } else {
    AddEventData(*list);
    UpdateEvent();
    SaveEvents();
    if (cb) cb(kFetched);
  }
  // A window that ended while the answer was on its way is still due.
  nextLookMs_ = std::min(nextLookMs_, NextLook());
}

// A known id has its whole definition replaced, and if the list repeats an id the last one wins.
// Events missing from the list stay stored until they close.
void EventManager::AddEventData(std::vector<DB_Event> list) {
  for (DB_Event& event : list) {
    if (!IsSafeEventId(event.id)) {
      LogWarning("An event without a usable id was skipped: \"{}\"", EscapeJson(event.id));
      continue;
    }
    event.Init();
    if (DB_Event* stored = FindEvent(event.id)) {
      *stored = std::move(event);
    } else {
      listEvent_.push_back(std::move(event));
    }
  }
}

void EventManager::RequestEventLocal() {
  const int state = PlayerPrefsBase::getInt(kStateLocalKey, kCreateLocal);
  if (state == kLeaveLocal) return;
  if (state == kCreateLocal) {
    // A slot whose event has ended but is still stored would otherwise stay empty until the next request.
    UpdateEvent();
    std::vector<DB_Event> made = requestEventLocal();
    if (made.empty()) return;
    AddEventData(std::move(made));
    UpdateEvent();
    SaveEvents();
    return;
  }
  // EndEvent alone removes nothing; the UpdateEvent after the loop takes out the events whose
  // status has become Close.
  for (DB_Event& event : listEvent_) {
    if (IsLocal(event)) event.EndEvent();
  }
  UpdateEvent();
}

std::vector<DB_Event> EventManager::requestEventLocal() const {
  const int64_t now = MGTime::GetUtcTime();
  const int64_t days = MGTime::MillisecondsToTimeSpan(now).Days();
  std::vector<DB_Event> made;
  for (const WrapGroupDB_Event& group : allDbEventLocal) {
    // One stored local event is enough to hold its slot, so a group is made again only after all
    // its local events have gone.
    const bool isStored = std::ranges::any_of(
        listEvent_, [&](const DB_Event& event) { return IsLocal(event) && event.position == group.type; });
    const IGetTimeEventLocal* clock = fac_GetTimeEventLocal_.GetObj(group.type);
    if (!clock || isStored || group.data.empty()) continue;
    const LocalEventTimes times = clock->GetEventTime(now);
    // At least 1, since the next line divides by it.
    const int64_t cycles = std::max(1, clock->GetCycles());
    // The alternatives take turns by the day number. On day 20,000 with a cycle of 7 days, 20,000
    // / 7 gives 2,857, and with 3 alternatives 2,857 % 3 picks index 1.
    const GroupDB_Event& alternative = group.data[(days / cycles) % static_cast<int64_t>(group.data.size())];
    for (const DB_Event& pattern : alternative.groupData) {
      // The start time is part of the id, so the same template in a later cycle is a new event
      // with a fresh player state. The prefix is what IsLocal recognises.
      const std::string id = Format("{}{}_{}", kLocalPrefix, times.startTime, pattern.id);
      if (FindBy(made, &DB_Event::id, id)) continue;
      std::optional<DB_Event> copy = FromJson<DB_Event>(ToJson(pattern));
      if (!copy) continue;
      copy->id = id;
      copy->startTime = times.startTime;
      copy->startActiveTime = times.startPreview;
      // endPreview is a length, not a moment: with endTime 10,000 and endPreview 1,000, the active
      // part ends at 9,000 and the preview at 10,000.
      copy->endActiveTime = times.endTime - times.endPreview;
      copy->endPreviewTime = times.endTime;
      made.push_back(std::move(*copy));
    }
  }
  return made;
}

// After CloseAt the index stays put, because the next event has moved into that place. The list is
// saved once, after the loop, and only if something closed.
void EventManager::UpdateEvent() {
  bool closed = false;
  for (size_t i = 0; i < listEvent_.size();) {
    listEvent_[i].Update();
    if (listEvent_[i].status != EEventStatus::Close) {
      ++i;
      continue;
    }
    CloseAt(i);
    closed = true;
  }
  if (closed) SaveEvents();
}

// The event is moved out first because its fields are still needed after the erase. It has left
// the list and the map by the time listeners are told, so a lookup from a listener no longer finds
// it. Callers save the list themselves.
void EventManager::CloseAt(size_t index) {
  const DB_Event event = std::move(listEvent_[index]);
  listEvent_.erase(listEvent_.begin() + static_cast<std::ptrdiff_t>(index));
  if (dicDataEventUser_.erase(event.id) > 0) SaveLoadUtil::DeleteFile(UserFileName(event.id));
  GameEvent::OnCloseEvent->Emit(event.id, event.idCollection, event.name, event.position);
}

void EventManager::CloseEvent(const std::string& idEvent) {
  const auto found = std::ranges::find(listEvent_, idEvent, &DB_Event::id);
  if (found == listEvent_.end()) return;
  CloseAt(static_cast<size_t>(found - listEvent_.begin()));
  SaveEvents();
}

// Closes every match, unlike the overload by id, which stops at one.
void EventManager::CloseEvent(EEventName name, EEventPosition position) {
  bool closed = false;
  for (size_t i = 0; i < listEvent_.size();) {
    if (listEvent_[i].name == name && listEvent_[i].position == position) {
      CloseAt(i);
      closed = true;
    } else {
      ++i;
    }
  }
  if (closed) SaveEvents();
}

DB_Event* EventManager::FindEvent(const std::string& id) { return FindBy(listEvent_, &DB_Event::id, id); }

// The update has to come first, since it can erase events. The pointer leads into listEvent_, so
// don't keep it across a call that adds or closes events.
const DB_Event* EventManager::GetDBEvent(const std::string& id, bool isUpdateEvent) {
  if (isUpdateEvent) UpdateEvent();
  return FindEvent(id);
}

const DB_Event* EventManager::GetDBEvent(EEventName name, EEventPosition position, bool isUpdateEvent) {
  if (isUpdateEvent) UpdateEvent();
  const auto found = std::ranges::find_if(
      listEvent_, [&](const DB_Event& event) { return event.name == name && event.position == position; });
  return found == listEvent_.end() ? nullptr : &*found;
}

const DataEventUser* EventManager::UserState(const std::string& id) const {
  const auto found = dicDataEventUser_.find(id);
  return found == dicDataEventUser_.end() ? nullptr : &found->second;
}

// The collection id is used only when the state is made; an existing state keeps the one it has.
DataEventUser& EventManager::StateOf(const std::string& id, int16_t idCollection) {
  auto [entry, isNew] = dicDataEventUser_.try_emplace(id);
  if (isNew) {
    entry->second.id = id;
    entry->second.idCollection = idCollection;
    entry->second.Init();
  }
  return entry->second;
}

bool EventManager::IsClaim(const DB_EventGift& gift) const {
  const DataEventUser* state = UserState(gift.idEvent);
  return state && state->IsClaim(gift.type, gift.idGift);
}

// Without a state the answer is false, even for a gift that requires 0.
bool EventManager::IsDone(const DB_EventGift& gift) const {
  const DataEventUser* state = UserState(gift.idEvent);
  return state && state->progress >= gift.require;
}

bool EventManager::IsUnlockVip(const std::string& idEvent) const {
  const DataEventUser* state = UserState(idEvent);
  return state && state->unlockVip;
}

int EventManager::GetAmountUsed(const DB_EventGift& gift) const {
  const DataEventUser* state = UserState(gift.idEvent);
  return state ? state->GetAmountUsed(gift.type, gift.idGift) : 0;
}

void EventManager::SetUnlockVip(const std::string& idEvent, bool isUnlock) {
  StateOf(idEvent, 0).unlockVip = isUnlock;
  SaveEventUser(idEvent);
}

void EventManager::SetGiftState(const DB_EventGift& gift, uint8_t stateGift, bool isSetAmountUsed, int amountUsed,
                                bool isAdd) {
  DataEventUser& state = StateOf(gift.idEvent, 0);
  state.SetGiftState(gift.type, gift.idGift, stateGift);
  if (isSetAmountUsed) state.SetAmountUsed(gift.type, gift.idGift, amountUsed, isAdd);
  SaveEventUser(gift.idEvent);
}

// One amount can reach several events, and each applies its own daily limit to it.
void EventManager::AddProgress(int idCollection, int v, bool isAdd) {
  const auto collection = static_cast<int16_t>(idCollection);
  for (const DB_Event& event : listEvent_) {
    if (event.idCollection == collection) AddProgressTo(event, v, isAdd);
  }
}

void EventManager::AddProgress(const std::string& id, int v, bool isAdd) {
  if (const DB_Event* event = FindEvent(id)) AddProgressTo(*event, v, isAdd);
}

void EventManager::AddProgressTo(const DB_Event& event, int v, bool isAdd) {
  DataEventUser& state = StateOf(event.id, event.idCollection);
  if (!isAdd) {
    state.collectDaily = static_cast<int16_t>(state.collectDaily + v);
    state.progress = v;
  } else {
    int amount = v;
    // The cap covers gains only. With 190 collected today, a gain of 25 is cut to the 10 left
    // below 200; the next gain finds no room and returns without saving. Negative amounts, and
    // events without a limit, leave collectDaily alone.
    if (v >= 1 && IsLimitCollectDaily(event)) {
      const int room = LIMIT_ITEM_DAILY - state.collectDaily;
      if (room < v) amount = room;
      if (amount < 1) return;
      state.collectDaily = static_cast<int16_t>(state.collectDaily + amount);
    }
    state.progress = SaturatingAdd(state.progress, amount);
  }
  SaveEventUser(event.id);
}

int EventManager::GetProgress(const std::string& id) const {
  const DataEventUser* state = UserState(id);
  return state ? state->progress : 0;
}

std::string EventManager::GetLangValue(const std::string& id, const std::string& keyCode,
                                       const std::string& keyValue) const {
  if (id.empty() || keyCode.empty() || keyValue.empty()) return {};
  const DB_Event* event = FindBy(listEvent_, &DB_Event::id, id);
  if (!event) return {};
  auto texts = event->dicLangs.find(keyCode);
  // The fallback replaces a missing language, not a missing key: a language that is present but
  // lacks the key gives the empty text.
  if (texts == event->dicLangs.end()) texts = event->dicLangs.find(std::string(DB_EventLang::kFallback));
  if (texts == event->dicLangs.end()) return {};
  const auto text = texts->second.dicLanguage.find(keyValue);
  return text == texts->second.dicLanguage.end() ? std::string() : text->second;
}

// Updates the events first, so asking can close an ended event and signal its listeners.
bool EventManager::HasNoti(const std::string& id) {
  if (id.empty()) return false;
  return HasNotiEvent(GetDBEvent(id, true));
}

bool EventManager::HasNotiEvent(const DB_Event* e) const {
  if (!e) return false;
  const IHasNotiEvent* rule = fac_HasNoti_.GetObj(e->name);
  // The rule receives a null state when the player has done nothing in the event yet. A name
  // without a rule never notifies.
  return rule && rule->HasNoti(*e, UserState(e->id));
}

void EventManager::SetTimeWatchAds(const std::string& id, int64_t lastTimeWatchAds) {
  const DB_Event* event = FindEvent(id);
  if (!event) return;
  StateOf(id, event->idCollection).lastTimeWatchAds = lastTimeWatchAds;
  SaveEventUser(id);
}

int64_t EventManager::GetLastTimeWatchAds(const std::string& id) const {
  const DataEventUser* state = UserState(id);
  return state ? state->lastTimeWatchAds : 0;
}

int EventManager::GetCollectInDay(const std::string& idEvent) const {
  const DataEventUser* state = UserState(idEvent);
  return state ? state->collectDaily : 0;
}

// Does nothing for an id without a state, so callers make or find the state first.
void EventManager::SaveEventUser(const std::string& id) const {
  if (const DataEventUser* state = UserState(id)) SaveLoadUtil::SaveData(*state, UserFileName(id), kCacheStream);
}

void EventManager::SaveEvents() const { SaveLoadUtil::SaveData(listEvent_, FILE_DATA_EVENT, kCacheStream); }

}  // namespace plumfall
