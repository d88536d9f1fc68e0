#pragma once
// The store of timed events: fetched from the backend at most once per interval, made locally from templates for the
// slots that have a time provider, merged by id and dropped once their window has passed. It also keeps the player's
// state in each event. It asks at the start of the game and again whenever a stored window ends or the fetch falls
// due, so that a game left open or a window restored finds the events that a start at that moment would make; the
// rest starts from the game-event hub, and nothing else reads it yet.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/manager_registry.h"
#include "game/events/event_providers.h"
#include "game/events/event_records.h"
#include "kit/net/single_ton_api.h"

namespace plumfall {

struct DataUser;

// The event list. The reply is a bare JSON array of events.
class API_RequestEvent : public SingleTonApi<API_RequestEvent, std::vector<DB_Event>> {
 public:
  static constexpr int kTimeoutSeconds = 15;

  void RequestData(Callback cb, const DataUser& infor, int timeOut = kTimeoutSeconds);
};

class AbsEventManager : public Component, public IManagerComposition {
 public:
  [[nodiscard]] std::string GetName() const final { return "AbsEventManager"; }

  [[nodiscard]] virtual const std::vector<DB_Event>& GetAllDBEvent() const = 0;
  // Null when no stored event matches.
  [[nodiscard]] virtual const DB_Event* GetDBEvent(const std::string& id, bool isUpdateEvent) = 0;
  [[nodiscard]] virtual const DB_Event* GetDBEvent(EEventName name, EEventPosition position, bool isUpdateEvent) = 0;
  virtual void UpdateEvent() = 0;
  // The result is 1 after a fetch that gave a list, 0 after one that failed, and 2 when none was due.
  virtual void RequestEventOnline(std::function<void(int)> cb, const DataUser& infor) = 0;
  virtual void RequestEventLocal() = 0;
  [[nodiscard]] virtual bool IsClaim(const DB_EventGift& gift) const = 0;
  [[nodiscard]] virtual bool IsDone(const DB_EventGift& gift) const = 0;
  [[nodiscard]] virtual bool IsUnlockVip(const DB_EventGift& gift) const = 0;
  [[nodiscard]] virtual bool IsUnlockVip(const std::string& idEvent) const = 0;
  [[nodiscard]] virtual int GetAmountUsed(const DB_EventGift& gift) const = 0;
  virtual void SetUnlockVip(const std::string& idEvent, bool isUnlock) = 0;
  virtual void SetGiftState(const DB_EventGift& gift, uint8_t stateGift, bool isSetAmountUsed, int amountUsed,
                            bool isAdd) = 0;
  virtual void AddProgress(int idCollection, int v, bool isAdd) = 0;
  virtual void AddProgress(const std::string& id, int v, bool isAdd) = 0;
  [[nodiscard]] virtual int GetProgress(const std::string& id) const = 0;
  virtual void CloseEvent(const std::string& idEvent) = 0;
  virtual void CloseEvent(EEventName name, EEventPosition position) = 0;
};

class EventManager final : public AbsEventManager {
 public:
  static constexpr int LIMIT_ITEM_DAILY = 200;
  static constexpr std::string_view FILE_DATA_EVENT_USER = "daetaevsfentuasaer_";
  static constexpr std::string_view FILE_DATA_EVENT = "dadastuasaer.vade";
  static constexpr std::string_view kLocalPrefix = "Local_";
  static constexpr int kDefaultRequestSeconds = 7200;

  // Local events: leave them alone, create them, or (any other value) end them.
  enum LocalEventState { kLeaveLocal = 0, kCreateLocal = 1 };

  [[nodiscard]] static int64_t LastTimeRequestOnline();
  static void SetTimeRequestEvent(int seconds);
  static void SetStateRequestLocalEvent(int state);
  [[nodiscard]] static std::string UserFileName(std::string_view idEvent);
  // An id names files, so one that could leave the data folder, or is empty, is refused.
  [[nodiscard]] static bool IsSafeEventId(std::string_view id);

  [[nodiscard]] const std::vector<DB_Event>& GetAllDBEvent() const override { return listEvent_; }
  [[nodiscard]] const DB_Event* GetDBEvent(const std::string& id, bool isUpdateEvent) override;
  [[nodiscard]] const DB_Event* GetDBEvent(EEventName name, EEventPosition position, bool isUpdateEvent) override;
  void UpdateEvent() override;
  void RequestEventOnline(std::function<void(int)> cb, const DataUser& infor) override;
  void RequestEventLocal() override;
  [[nodiscard]] bool IsClaim(const DB_EventGift& gift) const override;
  [[nodiscard]] bool IsDone(const DB_EventGift& gift) const override;
  [[nodiscard]] bool IsUnlockVip(const DB_EventGift& gift) const override { return IsUnlockVip(gift.idEvent); }
  [[nodiscard]] bool IsUnlockVip(const std::string& idEvent) const override;
  [[nodiscard]] int GetAmountUsed(const DB_EventGift& gift) const override;
  void SetUnlockVip(const std::string& idEvent, bool isUnlock) override;
  void SetGiftState(const DB_EventGift& gift, uint8_t stateGift, bool isSetAmountUsed, int amountUsed,
                    bool isAdd) override;
  void AddProgress(int idCollection, int v, bool isAdd) override;
  void AddProgress(const std::string& id, int v, bool isAdd) override;
  [[nodiscard]] int GetProgress(const std::string& id) const override;
  void CloseEvent(const std::string& idEvent) override;
  void CloseEvent(EEventName name, EEventPosition position) override;

  // The empty text when the event, its language (or the fallback) or the key is missing.
  [[nodiscard]] std::string GetLangValue(const std::string& id, const std::string& keyCode,
                                         const std::string& keyValue) const;
  [[nodiscard]] bool HasNoti(const std::string& id);
  [[nodiscard]] bool HasNotiEvent(const DB_Event* e) const;
  void SetTimeWatchAds(const std::string& id, int64_t lastTimeWatchAds);
  [[nodiscard]] int64_t GetLastTimeWatchAds(const std::string& id) const;
  [[nodiscard]] int GetCollectInDay(const std::string& idEvent) const;
  [[nodiscard]] static bool IsLimitCollectDaily(const DB_Event& dbEvent) { return dbEvent.limitDaily > 0; }

  [[nodiscard]] const std::map<std::string, DataEventUser>& dicDataEventUser() const { return dicDataEventUser_; }

  // Scene data: the templates of local events, one group per slot.
  std::vector<WrapGroupDB_Event> allDbEventLocal;

 private:
  void OnCreate() override;
  // Looks at the clock in every frame, cheaply, for the moment at which a start would find something new.
  void OnUpdate() override;
  // What a start asks for: the fetch when it is due, then the local events.
  void Request();
  // The next moment at which a request could change something: the first stored window to end, or the fetch falling
  // due while none is on its way.
  [[nodiscard]] int64_t NextLook() const;
  void OnNewDay();
  void OnRequestDone(const std::vector<DB_Event>* list, const std::function<void(int)>& cb);

  // Ids that are unsafe are skipped; the player's states are left as they are.
  void AddEventData(std::vector<DB_Event> list);
  [[nodiscard]] std::vector<DB_Event> requestEventLocal() const;
  void CloseAt(size_t index);
  [[nodiscard]] DB_Event* FindEvent(const std::string& id);
  [[nodiscard]] const DataEventUser* UserState(const std::string& id) const;
  // Made with the event's id and collection id when missing.
  DataEventUser& StateOf(const std::string& id, int16_t idCollection);
  void AddProgressTo(const DB_Event& event, int v, bool isAdd);
  void SaveEventUser(const std::string& id) const;
  void SaveEvents() const;

  std::map<std::string, DataEventUser> dicDataEventUser_;
  std::vector<DB_Event> listEvent_;
  FactoryHasNotiEvent fac_HasNoti_;
  FactoryGetTimeEventLocal fac_GetTimeEventLocal_;
  // Wall-clock milliseconds. A clock set back below the last look asks at once.
  int64_t lastLookMs_ = 0;
  int64_t nextLookMs_ = 0;
  bool isFetching_ = false;
};

}  // namespace plumfall
