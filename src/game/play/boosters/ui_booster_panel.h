#pragma once
// The booster bar. It announces a booster on the notice bus, and charges one only when the mode reports it finished.

#include <functional>
#include <optional>
#include <vector>

#include "base/math.h"
#include "base/signal.h"
#include "core/events/notice.h"
#include "engine/scene/component.h"
#include "game/data/game_types.h"

namespace plumfall {

class Button;
class Text;
class UIBoosterPanel;
class UIBuyMoreBooster;

class UIBoosterButton : public Component {
 public:
  // Whether the booster was ever used or presented, so that its unlock popup is no longer due.
  [[nodiscard]] static bool HasShownUnlock(EBoosterType type);
  static void MarkUnlockShown(EBoosterType type);

  void Initialize(UIBoosterPanel& panel);
  // While a booster of the row is in use, a press cancels it.
  void SetActiveCancer(bool status);
  // A stock that was never stored is 1.
  void Refresh();
  // What a press does: cancels, offers to buy, or starts the booster.
  void UseBooster();

  EBoosterType boosterType = EBoosterType::BOMB;
  // Its unlock level gates the button.
  EFeature feature = EFeature::BOMB;
  Handle<Button> button;
  Handle<GameObject> holdAmount;
  Handle<Text> amountText;
  Handle<Text> levelUnlockText;
  Handle<GameObject> adIcon;
  Handle<GameObject> objActive;
  Handle<GameObject> cancerIcon;
  Handle<GameObject> unlock;

 private:
  [[nodiscard]] bool UpdateBoosterAvailability() const;
  void Charge();

  Handle<UIBoosterPanel> boosterPanel_;
  int amount_ = 0;
  bool isUsingBooster_ = false;
};

// A question with a yes and a no, which stops the pointer until it is answered.
class UIBoosterConfirmPanel : public Component {
 public:
  void Active(std::string content, std::function<void(bool)> callBack);
  void Confirm() { Answer(true); }
  void Deny() { Answer(false); }

  Handle<Text> decsText;
  Handle<Button> yesButton;
  Handle<Button> noButton;

 private:
  void OnCreate() override;
  void Answer(bool yes);

  std::function<void(bool)> callBack_;
};

// Dims everything around the play area while a booster waits for its fruit.
class BoosterBackGround : public Component {
 public:
  // Laid over the play area.
  Handle<GameObject> rect;
  // Says what to do.
  Handle<Text> hintText;

 private:
  void OnEnable() override { Place(); }
  void OnUpdate() override { Place(); }
  void Place() const;
};

// Its subscriptions end with it.
class UIBoosterPanel : public Component {
 public:
  void Initialize();
  void Refresh();
  // `complete` runs when the mode reports the booster finished. It may be empty. Its callers ask first whether the
  // attempt is decided.
  void UseBooster(EBoosterType boosterType, Action complete);
  void SetStatusBoosters(bool status);
  // A clear or a shake has been announced and is not over: the bar cannot call it back.
  [[nodiscard]] bool IsAtWork() const;
  // Pauses play and offers to sell one of that button's booster.
  void OpenShop(UIBoosterButton& button);
  // For the frame that decides the attempt: the shop and the clear's question close, having sold and started nothing.
  void Settle();
  // Null when the row has no such button.
  [[nodiscard]] UIBoosterButton* GetBoosterButton(EBoosterType boosterType) const;

  // Anchored positions of the row: out of view, and in place.
  Vec2 startPosition;
  Vec2 inPosition;
  Handle<UIBoosterConfirmPanel> confirmPanel;
  std::vector<Handle<UIBoosterButton>> boosterButtons;
  Handle<BoosterBackGround> boosterBackGround;

 private:
  void Finish(NoticeValue data);
  void Cancer(NoticeValue);
  void Start(EBoosterType boosterType);
  void RefreshCount(NoticeValue) { Refresh(); }
  void OnBoosterPurchased(NoticeValue data);
  void ClearDevoz();

  Action complete_;
  // The booster announced to the board, until it is finished or cancelled.
  std::optional<EBoosterType> started_;
  Handle<UIBuyMoreBooster> shop_;
};

}  // namespace plumfall
