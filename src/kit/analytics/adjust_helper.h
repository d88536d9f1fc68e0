/*
 * Keeps an event list and start options in a component that other code reaches through Instance().
 * LogEvent has an empty body and reads none of them, so calling it has no effect, with or without
 * the object.
 */
#pragma once
// The place where a second attribution service would plug in. None is connected: events are accepted and dropped.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "platform/attribution_service.h"

namespace plumfall {

enum class AdjustEventName {
  AdsFull,
  AdsGift,
  AdsTotal,
  Inapp,
  LevelFail,
  LevelPass,
  ResGet,
  ResSpend,
  Retention,
  LevelPlay,
};

// Pairs an event's name with its token for each platform; both tokens may be left out.
struct MyAdjustEvent {
  explicit MyAdjustEvent(std::string eventName, std::string android = {}, std::string ios = {})
      : name(std::move(eventName)), TokenAndroid(std::move(android)), TokenIOS(std::move(ios)) {}

  [[nodiscard]] const std::string& getEventToken() const { return TokenAndroid; }

  std::string name;
  std::string TokenAndroid;
  std::string TokenIOS;
};

class AdjustHelper : public Component {
 public:
  [[nodiscard]] static AdjustHelper* Instance() { return instance_->Get(); }
  [[nodiscard]] static bool IsEditor() { return false; }
  // Static, so callers need no null check on Instance().
  static void LogEvent(AdjustEventName /*name*/, const TextParameters& /*parameters*/ = {}) {}

  bool eventBuffering = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
  std::string appTokenAndroid = "{app token}";
  std::string appTokeniOS = "{app token}";
  std::vector<MyAdjustEvent> listEvent{MyAdjustEvent("AdsFull"), MyAdjustEvent("AdsGift"), MyAdjustEvent("AdsTotal")};
  bool isInit = false;

 private:
  void OnCreate() override {
    // The first object created stays the registered one. A later one returns here and leaves the
    // handle alone.
    if (Instance()) return;
    *instance_ = this;
    isInit = false;
  }

  static inline AppStatic<Handle<AdjustHelper>> instance_;
};

}  // namespace plumfall
