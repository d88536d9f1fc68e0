#pragma once
// The x-cup's popup: a chest that sits, opens and shows the x2 badge that doubles league points for a while.

#include "game/ui/popup_ui.h"

namespace plumfall {

class Figure;

// Plays the clips "Idle", "Open" and "Idle_open" of its figure.
class VisualChest : public Component {
 public:
  static constexpr float kMixSeconds = 0.2f;

  void Initialized(Action startOpen, Action endOpen);
  void Show();
  void Open();
  void Hide() const { Object().SetActive(false); }

  Handle<Figure> figure;

 protected:
  void OnDisable() override;

 private:
  Action onStartOpen;
  Action onEndOpen;
};

class UIRankingReceiveXCup : public PopupUI {
 public:
  // The chest opens this long after the popup shows.
  static constexpr float kOpenDelay = 2.4f;

  void Show(Action closeCallback) override;
  void OnEndOpenStartGift() const;
  void OnEndOpeningGift() const {}

  Handle<GameObject> objX2Leagues;
  Handle<VisualChest> visualChest;
  Handle<GameObject> fxOpenchest;
};

}  // namespace plumfall
