#pragma once
// The splash: a timed bar, behind which the main scene is loaded. The splash phase ends once that scene is in place.

#include <memory>

#include "engine/scene/component.h"

namespace plumfall {

class Image;
class Text;
struct SceneLoad;

class SplashLoadingCtr : public Component {
 public:
  static constexpr const char* kPath = "Popup/PopupSplashLoading";
  static constexpr int kMainScene = 1;
  // The share of the time that the bar takes to reach 90 %.
  static constexpr float perStep = 0.75f;
  static constexpr float kMarkerTravel = 585;

  // A duration is kept between 2 seconds and a minute.
  void showLoading(float time);
  // The elapsed time stays, so the bar jumps.
  void updateTimeSplash(int newTime);
  void onGetConfig() {}
  // Stretches the bar to 20 seconds without a jump, then races it to its end.
  Routine sssttt();

  Handle<Image> imgFill;
  Handle<Text> txtFill;
  // The marker that rolls along the bar.
  Handle<GameObject> rect;

 private:
  void OnUpdate() override;

  void SetDuration(float seconds);
  void AdjustSpeed();
  [[nodiscard]] float Fill() const;
  // Gives the percentage shown.
  int ShowProgress();
  void EndBar();
  void BeginLoad();
  Routine AwaitScene();
  void Finish();

  float toTimeWait_ = 2;
  float timeRun_ = 0;
  // The speed of the bar's clock.
  float kTime_ = 1;
  bool isLoadNext_ = false;
  std::shared_ptr<SceneLoad> asyncLoadNext_;
};

void BuildSplash(GameObject& root);

}  // namespace plumfall
