/*
 * Hands the records of timed events and of the player's state in them to an archive field by
 * field, and rebuilds what the archive does not carry: the stamps on gift steps, the parsed texts
 * and the lookup maps. Init therefore has to follow a load before lookups by kind, language or
 * step id give anything. An event's phase is worked out from its start and three offsets. Player
 * state grows on demand: setters create the entry they need, while getters answer zero or false
 * for a missing one and create nothing.
 */
#include "game/events/event_records.h"

#include <algorithm>

#include "base/archive.h"
#include "base/log.h"
#include "base/saturating.h"
#include "core/time/mg_time.h"
#include "game/data/find_by.h"

namespace plumfall {

void DB_EventGift::Fields(Archive& a) {
  a.Field("require", require);
  a.Field("limitAmount", limitAmount);
  a.ArrayField("data", data);
}

void DB_EventGift::Init(const std::string& idEvent_, int16_t idGift_, EEventGiftName type_) {
  idEvent = idEvent_;
  idGift = idGift_;
  type = type_;
}

// A null source leaves this step as it was. Otherwise the old resources are replaced by fresh ones
// before each is filled, so none of their former contents remain.
void DB_EventGift::CopyData(const DB_EventGift* from) {
  if (!from) return;
  require = from->require;
  limitAmount = from->limitAmount;
  idEvent = from->idEvent;
  idGift = from->idGift;
  type = from->type;
  data.assign(from->data.size(), {});
  for (size_t i = 0; i < data.size(); ++i) data[i].CopyData(from->data[i]);
}

void GroupEventGift::Fields(Archive& a) {
  a.Field("typeGift", typeGift);
  a.ArrayField("data", data);
}

// The id is the step's position in the track, so inserting a step ahead of others shifts the ids
// of all that follow.
void GroupEventGift::Init(const std::string& idEvent) {
  for (size_t i = 0; i < data.size(); ++i) data[i].Init(idEvent, static_cast<int16_t>(i), typeGift);
}

void GroupEventGift::CopyData(const GroupEventGift* from) {
  if (!from) return;
  typeGift = from->typeGift;
  data.assign(from->data.size(), {});
  for (size_t i = 0; i < data.size(); ++i) data[i].CopyData(&from->data[i]);
}

void DB_EventLang::Fields(Archive& a) {
  a.Field("languageCode", languageCode);
  a.Field("eventlanguage", eventlanguage);
}

void DB_EventLang::Init() {
  dicLanguage.clear();
  // An empty text is no error: the map stays empty and nothing is logged.
  if (eventlanguage.empty()) return;
  const std::optional<Json> texts = Json::Parse(eventlanguage);
  if (!texts || !texts->IsObject()) {
    LogWarning("CheckErr: Parse Event Lang Err!");
    return;
  }
  for (const auto& [key, value] : texts->Members()) {
    if (!value.IsString()) {
      LogWarning("CheckErr: Parse Event Lang Err!");
      return;
    }
    dicLanguage[key] = *value.AsString();
  }
}

void DB_Event::Fields(Archive& a) {
  a.Field("id", id);
  a.Field("eventName", eventName);
  a.Field("name", name);
  a.Field("position", position);
  a.Field("idCollection", idCollection);
  a.Field("startTime", startTime);
  a.Field("startActiveTime", startActiveTime);
  a.Field("endActiveTime", endActiveTime);
  a.Field("endPreviewTime", endPreviewTime);
  a.Field("limitDaily", limitDaily);
  a.Field("timeAction", timeAction);
  a.Field("otherData", otherData);
  a.ArrayField("gifts", gifts);
  a.ArrayField("languages", languages);
}

void DB_Event::initGift() {
  dicGift.clear();
  for (const GroupEventGift& track : gifts) {
    // The map holds a copy, and only that copy is stamped. The track in gifts keeps its unstamped
    // steps, and a later change there does not reach dicGift until this runs again.
    auto [entry, isNew] = dicGift.try_emplace(track.typeGift, track);
    if (isNew) entry->second.Init(id);
  }
}

void DB_Event::initLangs() {
  dicLangs.clear();
  for (const DB_EventLang& texts : languages) {
    // Checked before the copy is parsed, so a repeated language costs no parse and cannot log a
    // warning for a text that would be dropped.
    if (dicLangs.contains(texts.languageCode)) continue;
    DB_EventLang parsed = texts;
    parsed.Init();
    dicLangs.emplace(texts.languageCode, std::move(parsed));
  }
}

// Each bound belongs to the next phase. With start 1000 and offsets 100, 500 and 600, 1099 is
// StartPreview, 1100 is Active, 1500 is EndPreview and 1600 is Close. An offset no greater than an
// earlier one skips its phase. The sums saturate, so a huge offset stays at the limit instead of
// overflowing.
EEventStatus DB_Event::StatusAt(int64_t now) const {
  if (now < startTime) return EEventStatus::Close;
  if (now < SaturatingAdd(startTime, startActiveTime)) return EEventStatus::StartPreview;
  if (now < SaturatingAdd(startTime, endActiveTime)) return EEventStatus::Active;
  if (now < SaturatingAdd(startTime, endPreviewTime)) return EEventStatus::EndPreview;
  return EEventStatus::Close;
}

// The offsets need not rise, so the largest one decides: with 100, 500 and 0 the event is Active
// until 500 after its start and then closes without an end preview. The zero in the list keeps
// negative offsets from giving a moment before the start.
int64_t DB_Event::ClosesAt() const {
  return SaturatingAdd(startTime, std::max({int64_t{0}, startActiveTime, endActiveTime, endPreviewTime}));
}

void DB_Event::Update() { status = StatusAt(MGTime::GetUtcTime()); }

// The status field keeps its old value until Update runs, though StatusAt answers from the new
// offsets at once.
void DB_Event::EndEvent() {
  startActiveTime = 0;
  endActiveTime = 0;
  endPreviewTime = 0;
}

void GroupDB_Event::Fields(Archive& a) {
  a.Field("name", name);
  a.ArrayField("groupData", groupData);
}

void WrapGroupDB_Event::Fields(Archive& a) {
  a.Field("name", name);
  a.Field("type", type);
  a.ArrayField("data", data);
}

void StateGiftEvent::Fields(Archive& a) {
  a.Field("id", id);
  a.Field("state", state);
  a.Field("amountUsed", amountUsed);
}

void DataEventGiftUser::Fields(Archive& a) {
  a.Field("type", type);
  a.ArrayField("state", state);
}

void DataEventGiftUser::Init() {
  dicState.clear();
  // With a repeated id the first entry wins, and later ones stay in the list but are out of reach
  // of the lookups.
  for (size_t i = 0; i < state.size(); ++i) dicState.try_emplace(state[i].id, i);
}

void DataEventPack::Fields(Archive& a) {
  a.Field("type", type);
  a.Field("purchase", purchase);
}

void DataEventGuildBoss::Fields(Archive& a) {
  a.Field("dameAttack", dameAttack);
  a.ArrayField("countAttackBossDaily", countAttackBossDaily);
}

void DataEventUser::Fields(Archive& a) {
  a.Field("id", id);
  a.Field("idCollection", idCollection);
  a.Field("unlockVip", unlockVip);
  a.Field("progress", progress);
  a.Field("hasView", hasView);
  a.Field("collectDaily", collectDaily);
  a.Field("lastTimeWatchAds", lastTimeWatchAds);
  a.ArrayField("purchaseEvent", purchaseEvent);
  a.ArrayField("giftState", giftState);
  a.Field("guildBoss", guildBoss);
}

// Has to run after giftState is loaded and before any setter. With an empty index, SetDefaultGift
// would append a second track of a kind already stored, and the next Init would index the first
// one and lose sight of the new state.
void DataEventUser::Init() {
  dicGiftState.clear();
  for (size_t i = 0; i < giftState.size(); ++i) {
    giftState[i].Init();
    dicGiftState.try_emplace(giftState[i].type, i);
  }
}

const StateGiftEvent* DataEventUser::FindStep(EEventGiftName typeGift, int16_t idGift) const {
  const auto track = dicGiftState.find(typeGift);
  if (track == dicGiftState.end()) return nullptr;
  const DataEventGiftUser& steps = giftState[track->second];
  const auto step = steps.dicState.find(idGift);
  return step == steps.dicState.end() ? nullptr : &steps.state[step->second];
}

// SetDefaultGift guarantees both keys, so neither at can throw. The reference points into a vector
// and holds only until another step or track is added.
StateGiftEvent& DataEventUser::Step(EEventGiftName typeGift, int16_t idGift) {
  SetDefaultGift(typeGift, idGift);
  DataEventGiftUser& steps = giftState[dicGiftState.at(typeGift)];
  return steps.state[steps.dicState.at(idGift)];
}

bool DataEventUser::IsClaim(EEventGiftName typeGift, int16_t idGift) const {
  const StateGiftEvent* step = FindStep(typeGift, idGift);
  return step && step->state == StateGiftEvent::kClaimed;
}

int DataEventUser::GetAmountUsed(EEventGiftName typeGift, int16_t idGift) const {
  const StateGiftEvent* step = FindStep(typeGift, idGift);
  return step ? step->amountUsed : 0;
}

void DataEventUser::SetDefaultGift(EEventGiftName typeGift, int16_t idGift) {
  // The size is read before the push, so it is the position the new track is about to take: with
  // two tracks stored, the new one is indexed as 2 and lands there. An existing kind keeps its
  // position. Steps below follow the same order.
  auto [track, isNewTrack] = dicGiftState.try_emplace(typeGift, giftState.size());
  if (isNewTrack) giftState.push_back({.type = typeGift});
  DataEventGiftUser& steps = giftState[track->second];
  auto [step, isNewStep] = steps.dicState.try_emplace(idGift, steps.state.size());
  if (isNewStep) steps.state.push_back({.id = idGift});
}

void DataEventUser::SetGiftState(EEventGiftName typeGift, int16_t idGift, uint8_t state) {
  Step(typeGift, idGift).state = state;
}

void DataEventUser::SetAmountUsed(EEventGiftName typeGift, int16_t idGift, int v, bool isAdd) {
  int& amount = Step(typeGift, idGift).amountUsed;
  amount = isAdd ? SaturatingAdd(amount, v) : v;
}

int DataEventUser::GetCountAttackGuildBossDaily(int16_t bossId) const {
  if (!guildBoss) return 0;
  const auto* entry = FindBy(guildBoss->countAttackBossDaily, &KeyValue<int16_t, int>::Key, bossId);
  return entry ? entry->Value : 0;
}

void DataEventUser::SetCountAttackGuildBossDaily(int16_t bossId, int v, bool isAdd) {
  if (!guildBoss) guildBoss.emplace();
  auto& counts = guildBoss->countAttackBossDaily;
  if (auto* entry = FindBy(counts, &KeyValue<int16_t, int>::Key, bossId)) {
    entry->Value = isAdd ? SaturatingAdd(entry->Value, v) : v;
  } else {
    // A boss without an entry counts from zero, so adding and setting both store v.
    counts.push_back({.Value = v, .Key = bossId});
  }
}

// Even setting zero creates the guild boss record, which is then part of what Fields hands over.
void DataEventUser::SetDameAttackBossGuild(int v, bool isAdd) {
  if (!guildBoss) guildBoss.emplace();
  guildBoss->dameAttack = isAdd ? SaturatingAdd(guildBoss->dameAttack, v) : v;
}

int DataEventUser::GetPurchasePackEvent(PackType type) const {
  const DataEventPack* pack = FindBy(purchaseEvent, &DataEventPack::type, type);
  return pack ? pack->purchase : 0;
}

void DataEventUser::SetPurchasePackEvent(PackType type, int16_t purchase, bool isAdd) {
  if (DataEventPack* pack = FindBy(purchaseEvent, &DataEventPack::type, type)) {
    pack->purchase = isAdd ? static_cast<int16_t>(pack->purchase + purchase) : purchase;
  } else {
    purchaseEvent.push_back({.type = type, .purchase = purchase});
  }
}

}  // namespace plumfall
