#pragma once
// What the timed-event manager asks per slot and per kind: when a local event of a slot runs, and whether an event
// wants the player's attention. Each factory is filled from an explicit list of providers.

#include <cstdint>

#include "core/events/event_kinds.h"
#include "core/util/factory_base.h"

namespace plumfall {

struct DB_Event;
struct DataEventUser;

// Times in milliseconds. `startTime` is absolute; the other three are lengths from it.
struct LocalEventTimes {
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t startPreview = 0;
  int64_t endPreview = 0;
};

class IGetTimeEventLocal {
 public:
  virtual ~IGetTimeEventLocal() = default;
  [[nodiscard]] virtual EEventPosition GetEventPosition() const = 0;
  // Days that one alternative of the slot's rotation lasts.
  [[nodiscard]] virtual int GetCycles() const = 0;
  [[nodiscard]] virtual LocalEventTimes GetEventTime(int64_t curTime) const = 0;
};

// A slot whose local event starts when it is made and runs for fixed lengths.
class GetTimeFromNow final : public IGetTimeEventLocal {
 public:
  struct Rule {
    EEventPosition position;
    int cycles;
    int64_t length;
    int64_t startPreview;
    int64_t endPreview;
  };

  explicit GetTimeFromNow(const Rule& rule) : rule_(rule) {}

  [[nodiscard]] EEventPosition GetEventPosition() const override { return rule_.position; }
  [[nodiscard]] int GetCycles() const override { return rule_.cycles; }
  [[nodiscard]] LocalEventTimes GetEventTime(int64_t curTime) const override {
    return {curTime, rule_.length, rule_.startPreview, rule_.endPreview};
  }

 private:
  Rule rule_;
};

class IHasNotiEvent {
 public:
  virtual ~IHasNotiEvent() = default;
  [[nodiscard]] virtual EEventName GetEventName() const = 0;
  // `user` is null while the player has no state in the event.
  [[nodiscard]] virtual bool HasNoti(const DB_Event& event, const DataEventUser* user) const = 0;
};

class FactoryGetTimeEventLocal : public FactoryBase<EEventPosition, IGetTimeEventLocal> {
 public:
  FactoryGetTimeEventLocal();
};

// No kind of event has a badge rule yet, so it stays empty.
class FactoryHasNotiEvent : public FactoryBase<EEventName, IHasNotiEvent> {
 public:
  FactoryHasNotiEvent() = default;
};

}  // namespace plumfall
