#pragma once
// The presenter behind every ad stand-in: it fills loads, puts test ads on screen and lends the thread on which a
// plug-in calls back. Tests steer each network through its script. Main thread only.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/signal.h"
#include "desktop/ads/test_ad.h"

namespace plumfall {

class BannerStrip;
class GameObject;
class WorkerThread;

enum class LoadOutcome { Fill, Fail, Stall };
// A refused show answers false; a failed one answers true and then fails; a stalled one is never heard of again.
enum class ShowOutcome { Present, Refuse, Fail, Stall };

struct TestAdScript {
  LoadOutcome load = LoadOutcome::Fill;
  ShowOutcome show = ShowOutcome::Present;
  // These ad units never fill.
  std::set<std::string> emptyUnits;
  // Added to the wait for every answer.
  float lateSeconds = 0;
};

enum class CallbackThread { Main, Worker };

class TestAds : public Tracked {
 public:
  static constexpr float kRewardSeconds = 3;

  struct Showing {
    std::string network;
    AdFormat format;
    friend bool operator==(const Showing&, const Showing&) = default;
  };

  [[nodiscard]] static TestAds& Get();

  TestAds();
  ~TestAds() override;

  // What a network's script is when it is first asked for.
  TestAdScript initialScript;

  [[nodiscard]] TestAdScript& Script(const std::string& network) {
    return scripts_.try_emplace(network, initialScript).first->second;
  }
  // The ads that have appeared in this run.
  [[nodiscard]] const std::vector<Showing>& History() const { return history_; }

  // Answers on the main thread, in the next frame at the earliest.
  void Load(const std::string& network, const std::string& unitId, std::function<void(bool isFilled)> done);
  // The ad is modal and suspends play. One may open over another.
  [[nodiscard]] bool ShowFullScreen(TestAdRequest request);
  // For the banner kinds. The ad stays until its object is destroyed; a native collapsible one also goes when closed.
  GameObject& ShowBanner(TestAdRequest request);
  // Notes an ad that the game draws itself.
  void Record(const std::string& network, AdFormat format) { history_.push_back({network, format}); }
  [[nodiscard]] size_t NextTurn() { return turn_++; }

  void SetCallbackThread(CallbackThread thread);
  // Runs the actions in order, on that thread.
  void CallBack(Action action);
  // On the main thread and on real time, in the next frame at the earliest.
  void Later(Action action, float seconds = 0);

 private:
  struct Timer {
    Action action;
    float secondsLeft = 0;
  };

  void RunTimers();
  void Present(const TestAdRequest& request);

  std::map<std::string, TestAdScript> scripts_;
  std::vector<Showing> history_;
  std::vector<Timer> timers_;
  size_t turn_ = 0;
  Handle<BannerStrip> strip_;
  std::unique_ptr<WorkerThread> worker_;
};

}  // namespace plumfall
