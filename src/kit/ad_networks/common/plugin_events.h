#pragma once
// What a Java ad plug-in reports, and its way from the plug-in's threads to listeners on the main thread. An event is
// named by a format and a stage.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/signal.h"

namespace plumfall {

class AdCallbackQueue;

// The plug-ins' own numbers.
enum class PluginAdType {
  Banner = 0,
  Collapsible = 1,
  Rect = 2,
  NativeFull = 3,
  Interstitial = 4,
  Rewarded = 5,
  NativeCollapsible = 6,
  AppOpen = 7,
  None = 8,
  MultiNativeFull = 9,
  BannerNative = 10,
  Count,
};

// For a banner, Showed is its opening and Dismissed its closing. No plug-in reports FinishShow.
enum class AdStage {
  Loaded,
  LoadFail,
  FailedToShow,
  Showed,
  Click,
  Impression,
  Dismissed,
  FinishShow,
  Reward,
  Paid,
  Count,
};

// Each plug-in and stage fills the fields that it has.
struct PluginAdEvent {
  std::string placement;
  std::string adsId;
  std::string err;

  int precisionType = 0;
  std::string currencyCode;
  int64_t valueMicros = 0;

  // From a plug-in that mediates other networks.
  std::string netName;
  std::string format;
  std::string adPlacement;
  std::string netPlacement;
  double value = 0;
};

// The events of one bridge. Main thread only; other threads post through an inlet.
class PluginEvents {
 public:
  using Handler = std::function<void(const PluginAdEvent&)>;
  class Inlet;

  void Subscribe(const Tracked* owner, PluginAdType type, AdStage stage, Handler handler);
  void Unsubscribe(const Tracked* owner);

  [[nodiscard]] std::shared_ptr<Inlet> OpenInlet() const;

 private:
  template <class Cell>
  using Table = std::array<Cell, static_cast<size_t>(PluginAdType::Count) * static_cast<size_t>(AdStage::Count)>;
  using Listeners = Table<Signal<const PluginAdEvent&>>;
  using Flags = Table<std::atomic<bool>>;

  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
  // All that other threads may know of the listeners.
  std::shared_ptr<Flags> isHeard_ = std::make_shared<Flags>();
};

// Safe on any thread, also after the application has quit.
class PluginEvents::Inlet {
 public:
  // Queues the event, unless nobody listens to it now. Those who listen when the queue runs get it.
  void Post(PluginAdType type, AdStage stage, PluginAdEvent event) const;
  // Drops everything posted from now on.
  void Close() { isOpen_ = false; }

 private:
  friend class PluginEvents;

  std::weak_ptr<AdCallbackQueue> queue_;
  std::weak_ptr<const Listeners> listeners_;
  std::shared_ptr<const Flags> isHeard_;
  std::atomic<bool> isOpen_ = true;
};

using PluginInlet = std::shared_ptr<PluginEvents::Inlet>;

}  // namespace plumfall
