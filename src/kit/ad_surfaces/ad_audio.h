#pragma once
// Short audio ads with a small banner, one provider per audio-ad service. The registry picks the next provider in a
// configured order and lets an ad play only when it is switched on, enough time has passed since the last, and enough
// interstitials were shown. The services are not bound in this build: a provider's show only logs.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "kit/ads/manager/show_ledger.h"

namespace plumfall {

enum class AdAudioType { Odeeo = 0, Audiomob = 1 };

class BaseAdAudio : public Component {
 public:
  // The provider's AdAudioType.
  int typeAdAudio = 0;

  virtual void onAwake() = 0;
  virtual void onStart() = 0;
  // The consent form was shown, or will not be.
  virtual void onShowCmpNative() = 0;
  virtual void onCMPOK(const std::string& iABTCv2String) = 0;
  virtual void onUpdate() = 0;
  // Inside an interface area.
  virtual BaseAdAudio* show(GameObject* cv, GameObject* rectTf) = 0;
  virtual BaseAdAudio* show(int xOffset, int yOffset, int size) = 0;
  virtual BaseAdAudio* updatePos(GameObject* cv, GameObject* rectTf) = 0;
  virtual void hideAds() = 0;
  virtual void close() = 0;
  // Whether it may show now.
  [[nodiscard]] virtual bool isShow() { return true; }

 protected:
  BaseAdAudio() = default;
};

// A provider whose service is not bound: its shows only log, under the provider's name.
class UnboundAdAudio : public BaseAdAudio {
 public:
  int stateShowAd = 0;

  void onStart() override {}
  void onShowCmpNative() override {}
  void onCMPOK(const std::string& /*iABTCv2String*/) override {}
  void onUpdate() override {}
  BaseAdAudio* show(GameObject* cv, GameObject* rectTf) override;
  BaseAdAudio* show(int xOffset, int yOffset, int size) override;
  BaseAdAudio* updatePos(GameObject* /*cv*/, GameObject* /*rectTf*/) override { return this; }
  void close() override {}

 protected:
  explicit UnboundAdAudio(const char* logName) : logName_(logName) {}

 private:
  const char* logName_;
};

class OdeeoAd final : public UnboundAdAudio {
 public:
  // The service reported its start-up.
  bool isInit = false;

  OdeeoAd() : UnboundAdAudio("Odeeo") {}
  void onAwake() override { typeAdAudio = static_cast<int>(AdAudioType::Odeeo); }
  void hideAds() override;

  void initAd() {}
  void SubscribePlacement(const std::string& /*placementId*/) {}
  void OnInitializationFinished();
  void OnInitializationFailed(int errorParam, const std::string& error);
};

class AudiomobAd final : public UnboundAdAudio {
 public:
  // Audiomob ads shown in this run.
  static inline AppStatic<int> CountShow;

  // The interface's event system, which the ad's banner takes over. Set before the registry is created.
  Handle<GameObject> eventSys;

  AudiomobAd() : UnboundAdAudio("AudiomobAd") {}
  void onAwake() override { typeAdAudio = static_cast<int>(AdAudioType::Audiomob); }
  void hideAds() override;
  // Below the registry's show limit.
  [[nodiscard]] bool isShow() override;

  void OnInitialized() {}
  void OnInitializationFailed(int /*errorParam*/, const std::string& /*error*/) {}
  void _show() {}
  void _showWithPos(int /*xOffset*/, int /*yOffset*/, int /*size*/) {}
};

class AdAudioHelper : public Component {
 public:
  [[nodiscard]] static AdAudioHelper* Instance() { return instance_->Get(); }

  // Set before the registry is created.
  std::vector<Handle<BaseAdAudio>> listAdRes;
  // The Audiomob provider's show limit.
  int CfCountShowAudioMob = 3;

  // These do nothing while there is no registry.
  static void show(GameObject* cv, GameObject* rectTf);
  static void show(int xOffset, int yOffset, int size);
  static void hide();
  static void close();

  // The next provider that may show, or null.
  BaseAdAudio* getAd();
  [[nodiscard]] bool isOverTimeShow() const;
  // For the providers, as an ad starts and ends.
  void onShowAd(BaseAdAudio* ad);
  void onCloseAd(BaseAdAudio* ad);
  void onShowCmp(int state, const std::string& des);

  [[nodiscard]] const std::map<int, Handle<BaseAdAudio>>& listAdUse() const { return listAdUse_; }
  [[nodiscard]] const std::vector<int>& ListTypeAdUse() const { return ListTypeAdUse_; }
  [[nodiscard]] int64_t tShowAd() const { return tShowAd_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void initListAdAu(const std::string& text);
  // Both forms of show pass the same gates; they differ in how many interstitials are needed by default.
  void Show(int interstitialsNeededByDefault, const std::function<void(BaseAdAudio&)>& showOn);
  void ForEachProvider(const std::function<void(BaseAdAudio&)>& action) const;

  static inline AppStatic<Handle<AdAudioHelper>> instance_;

  std::map<int, Handle<BaseAdAudio>> listAdUse_;
  std::vector<int> ListTypeAdUse_;
  // The last show or close, on ShowLedger::Now().
  int64_t tShowAd_ = ShowLedger::kNever;
  int idxShow_ = 0;
};

}  // namespace plumfall
