#pragma once
// The player's window on the race: a join page, the board with the five racers on their lanes, and the page that hands
// out the reward of a top-three place. The controller shows the page that the race's state calls for.

#include <vector>

#include "base/math.h"
#include "core/resources/data_resource.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class EventRaceManager;
class GoldenText;
class GroupResUI;
class Image;
class ListResUI;
class Text;
struct DataUserEventRace;
class PopupEventRaceController;

// One racer on the board.
class RaceObj : public Component {
 public:
  void Initialize(const DataUserEventRace& racer, bool isPlayer);

  Handle<Text> txtName;
  Handle<GoldenText> txtGoldenName;
  Handle<Image> avatar;
};

class PopupJoinEventRace : public Component {
 public:
  void Show(PopupEventRaceController& controller, Action onClickClose);
  void Hide();

  Handle<Button> btnJoin;
  Handle<Button> btnClose;
  Handle<Text> decsText;

 private:
  void OnCreate() override;

  Action onClickClose_;
  Handle<PopupEventRaceController> controller_;
};

class PopupEventRace : public Component {
 public:
  static constexpr float kSearchDrop = 500;
  static constexpr float kEntryDrop = 1000;

  void Show(PopupEventRaceController& controller, Action onClickClose);
  void Hide();
  void onClickRankInfor(int index);

  // One per rewarded place.
  std::vector<Handle<Button>> btnRankInfor;
  Handle<Button> btnClose;
  Handle<Button> btnCloseNotiJoinTop;
  Handle<GroupResUI> groupRes;
  Handle<Text> txtTime;
  Handle<Text> txtDescription;
  // A racer, made for each one.
  Template raceObjPf;
  Handle<GameObject> holderUser;
  // Its children mark the lanes, one per racer in track order.
  Handle<GameObject> startPositionHolder;
  Handle<GameObject> notiFinishEvent;
  Handle<GameObject> notiJoinTop;
  // The track's length in layout units, and the direction in which the racers advance along it.
  float raceLength = 600;
  Vec2 raceAxis{0, 1};
  // What the race-over notice's animation lasts.
  float notiFinishSeconds = 0.8f;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  void FindUsers();
  void ShowUsers();
  void CheckResult();
  void FillRacers(const std::function<void(RaceObj&, int)>& setUp);
  [[nodiscard]] Vec2 LaneStart(int index) const;

  Handle<EventRaceManager> raceManager_;
  std::vector<Handle<RaceObj>> raceObjList_;
  float raceSpace_ = 0;
  std::vector<Vec2> startPosition_;
  Action onClickClose_;
  Handle<PopupEventRaceController> controller_;
};

class PopupReceiveGiftEventRace : public Component {
 public:
  void Show(PopupEventRaceController& controller);
  void Hide();

  Handle<ListResUI> listResUI;
  Handle<Button> btnClaim;
  Handle<Text> txtDes;
  Handle<GameObject> winFx;

 private:
  void OnCreate() override;

  Handle<EventRaceManager> raceManager_;
  std::vector<DataResource> gifts_;
  Handle<PopupEventRaceController> controller_;
};

class PopupEventRaceController : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;

  void ShowPopupJoinEvent();
  void JoinEvent();
  void ShowPopupClaimGift();
  void OnClaimGift(const std::vector<DataResource>& gifts);

  [[nodiscard]] EventRaceManager* RaceManager() const { return raceManager_.Get(); }

  Handle<PopupJoinEventRace> popupJoinEvent;
  Handle<PopupEventRace> popupEventRace;
  Handle<PopupReceiveGiftEventRace> popupReceiveGift;

 private:
  void HideAllPages();

  Handle<EventRaceManager> raceManager_;
};

// The race's description, with the goal of 15 levels in its placeholder and a capital first letter.
void ShowRaceDescription(Text& text);

}  // namespace plumfall
