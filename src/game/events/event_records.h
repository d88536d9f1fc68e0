#pragma once
// A timed event as the backend sends it and as it is stored, the templates of local events, and the player's state in
// one event. Times are UTC milliseconds; an event's phase ends are offsets from its start.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/event_kinds.h"
#include "core/resources/data_resource.h"
#include "core/util/key_value.h"
#include "game/data/pack_types.h"

namespace plumfall {

class Archive;

enum class EEventStatus { StartPreview = 0, Active = 1, EndPreview = 2, Close = 3 };
enum class EEventGiftName { Normal = 0, Vip = 1, Rank = 2, FirstVip = 3 };

// One step of a gift track. The last three members are stamped after loading.
struct DB_EventGift {
  void Fields(Archive& a);
  void Init(const std::string& idEvent, int16_t idGift, EEventGiftName type);
  void CopyData(const DB_EventGift* from);

  int require = 0;
  int limitAmount = 0;
  std::vector<DataResource> data;

  std::string idEvent;
  int16_t idGift = 0;
  EEventGiftName type = EEventGiftName::Normal;
};

struct GroupEventGift {
  void Fields(Archive& a);
  // Stamps every step with the event, its index and this track's kind.
  void Init(const std::string& idEvent);
  void CopyData(const GroupEventGift* from);

  EEventGiftName typeGift = EEventGiftName::Normal;
  std::vector<DB_EventGift> data;
};

// The texts of one language. `eventlanguage` is a JSON object of text key to text, carried inside a string.
struct DB_EventLang {
  static constexpr std::string_view kFallback = "default";

  void Fields(Archive& a);
  // Copies the pairs up to the first that is not text; a text that is not an object copies none.
  void Init();

  std::string languageCode;
  std::string eventlanguage;
  std::map<std::string, std::string> dicLanguage;
};

struct DB_Event {
  void Fields(Archive& a);
  void Init() {
    initGift();
    initLangs();
  }
  // The first track of each kind is indexed and stamped; later ones of that kind are left alone.
  void initGift();
  // The first text set of each language.
  void initLangs();
  // The phase at now. An event that has not started yet is Close, like one that has ended.
  void Update();
  // Closes the event at the next update once its start has passed.
  void EndEvent();

  [[nodiscard]] EEventStatus StatusAt(int64_t now) const;
  // The first moment at which StatusAt gives Close once the event has started.
  [[nodiscard]] int64_t ClosesAt() const;

  std::string id;
  std::string eventName;
  EEventName name = EEventName::Bulleyes;
  EEventPosition position = EEventPosition::Daily;
  int16_t idCollection = 0;
  int64_t startTime = 0;
  int64_t startActiveTime = 0;
  int64_t endActiveTime = 0;
  int64_t endPreviewTime = 0;
  int limitDaily = 0;
  int64_t timeAction = 0;
  std::string otherData;
  std::vector<GroupEventGift> gifts;
  std::vector<DB_EventLang> languages;

  std::map<EEventGiftName, GroupEventGift> dicGift;
  std::map<std::string, DB_EventLang> dicLangs;
  EEventStatus status = EEventStatus::Close;
};

// One alternative of a slot's rotation: the events that it creates together.
struct GroupDB_Event {
  void Fields(Archive& a);

  std::string name;
  std::vector<DB_Event> groupData;
};

// The templates of the local events of one slot.
struct WrapGroupDB_Event {
  void Fields(Archive& a);

  std::string name;
  EEventPosition type = EEventPosition::Daily;
  std::vector<GroupDB_Event> data;
};

struct StateGiftEvent {
  static constexpr uint8_t kClaimed = 1;

  void Fields(Archive& a);

  int16_t id = 0;
  uint8_t state = 0;
  int amountUsed = 0;
};

struct DataEventGiftUser {
  void Fields(Archive& a);
  void Init();

  EEventGiftName type = EEventGiftName::Normal;
  std::vector<StateGiftEvent> state;
  // Positions in `state`, so that the index survives the list growing.
  std::map<int16_t, size_t> dicState;
};

struct DataEventPack {
  void Fields(Archive& a);

  PackType type = PackType::StarterPack;
  int16_t purchase = 0;
};

struct DataEventGuildBoss {
  void Fields(Archive& a);

  int dameAttack = 0;
  std::vector<KeyValue<int16_t, int>> countAttackBossDaily;
};

// The player's state in one event.
struct DataEventUser {
  void Fields(Archive& a);
  void Init();

  [[nodiscard]] bool IsClaim(EEventGiftName typeGift, int16_t idGift) const;
  [[nodiscard]] int GetAmountUsed(EEventGiftName typeGift, int16_t idGift) const;
  void SetDefaultGift(EEventGiftName typeGift, int16_t idGift);
  void SetGiftState(EEventGiftName typeGift, int16_t idGift, uint8_t state);
  void SetAmountUsed(EEventGiftName typeGift, int16_t idGift, int v, bool isAdd);

  [[nodiscard]] int GetCountAttackGuildBossDaily(int16_t bossId) const;
  void SetCountAttackGuildBossDaily(int16_t bossId, int v, bool isAdd);
  [[nodiscard]] int GetDameAttackBossGuild() const { return guildBoss ? guildBoss->dameAttack : 0; }
  void SetDameAttackBossGuild(int v, bool isAdd);
  [[nodiscard]] int GetPurchasePackEvent(PackType type) const;
  void SetPurchasePackEvent(PackType type, int16_t purchase, bool isAdd);

  std::string id;
  int16_t idCollection = 0;
  bool unlockVip = false;
  int progress = 0;
  uint8_t hasView = 0;
  int16_t collectDaily = 0;
  int64_t lastTimeWatchAds = 0;
  std::vector<DataEventPack> purchaseEvent;
  std::vector<DataEventGiftUser> giftState;
  std::optional<DataEventGuildBoss> guildBoss;

  // Positions in `giftState`.
  std::map<EEventGiftName, size_t> dicGiftState;

 private:
  [[nodiscard]] const StateGiftEvent* FindStep(EEventGiftName typeGift, int16_t idGift) const;
  StateGiftEvent& Step(EEventGiftName typeGift, int16_t idGift);
};

}  // namespace plumfall
