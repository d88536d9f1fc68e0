#pragma once
// The ad at the start of a run: waits for one to load, and tries to show it once the splash is over.

namespace plumfall {

class AdsHelper;
class SDKManager;

class FirstOpenAd {
 public:
  explicit FirstOpenAd(SDKManager& manager) : manager_(manager) {}

  // Decides whether to wait for an ad at all.
  void Begin();
  void Update();
  // The single attempt at the end of the splash.
  void checShowFirst();
  // True when an ad is on its way and the game has been paused for it.
  bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
  // The Java side has shown its own, so no further attempt is made.
  void onFirstAdShow();

  // Polling may lead to an attempt.
  bool isAllowShowFirstOpen = true;

 private:
  void AdvanceWait(const AdsHelper& ads);
  void PollInterstitial(int showType, bool timeIsUp);
  void PollAppOpenAd(int showType, bool timeIsUp);
  void AdvanceLeadIn();
  void Attempt(const char* reason);
  void GiveUp();
  void EndWait();

  SDKManager& manager_;
  // Seconds of waiting so far, and at the last poll.
  float tcheckFirstShow_ = 0;
  float tpreCheck_ = -1;
  // Cleared once the Java side has shown its ad.
  bool isAdsShowFirsted_ = true;
  // The overlay's lead-in before an interstitial, and its seconds so far.
  bool stateShowFirstAds_ = false;
  float timeCount4ShowFirstAds_ = 0;
};

}  // namespace plumfall
