#pragma once
// The promotion on screen: a tile, a row of tiles and a rotating button. They stay hidden until there is a remote list.

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/theme/widget.h"
#include "kit/promotion/promo_game_ob.h"

namespace plumfall {

class Button;
class Image;

// A button that cycles through one game's pictures.
class PromoGame : public Component {
 public:
  void intitGame(Handle<Button> button, Handle<Image> picture, PromoGamePtr game);
  void intitGame(PromoGamePtr game);
  // With an empty sprite it fetches the first picture itself, and is activated when that arrives.
  void show(const Sprite& first = {});
  void onclickOtherGame();

  Handle<Button> uiBt;
  Handle<Image> uiImg;
  Sprite spDefault;

 private:
  void OnEnable() override;
  void OnDestroy() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<PromoGame>(*this); }
  void Relink(const CloneMap& map) override;

  void Fetch(size_t index);
  void OnPicture(size_t index, const Sprite& picture);
  void loadNextImgs();
  Routine aniGame();

  PromoGamePtr gameOb_;
  // A real picture is on show.
  bool isLoadOk_ = false;
  bool isani_ = false;
  // Counts the showings, so that a picture asked for by an earlier one is dropped.
  int showing_ = 0;
};

// Takes the next games of the list each time that it is enabled.
class ListOtherGame : public Component {
 public:
  void showListOther();

  // Shown or hidden with the whole row.
  Handle<GameObject> obList;
  // The first tile, from which the others are copied.
  Handle<PromoGame> obPref;
  Sprite spGameDef;
  int numOfItem = 3;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

  std::vector<Handle<PromoGame>> listGames_;
  bool isStart_ = false;
};

// Shows a game whose picture is already cached, and moves on to the next when it is enabled 90 seconds later.
class WrapperBtOtherGame : public Component {
 public:
  void showPromoGame();

  Handle<PromoGame> gameOther;

 private:
  void OnStart() override;
  void OnEnable() override;

  PromoGamePtr ChooseGame();

  // The steady clock's seconds at the last change, so that a clock set back cannot hold one game there; empty for
  // never.
  std::optional<double> timeShoPromogame_;
  PromoGamePtr gameProCurr_;
  bool isfirst_ = true;
};

// For screens: the rotating button, 170 across, and the row of three under a caption, 620 by 250.
ui::Widget<WrapperBtOtherGame> AddPromoButton(GameObject& parent);
ui::Widget<ListOtherGame> AddPromoRow(GameObject& parent);

}  // namespace plumfall
