#pragma once
// The house app-open ad: a popup that promotes another of the maker's games.

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumfall {

class Button;
class Image;

struct MyOpenAdsOb {
  // "id:7,link:<address>,gid:<game>"; the last part only when there is a game.
  [[nodiscard]] std::string ToString() const;
  bool fromString(std::string_view text);

  int idOb = 0;
  std::string linkAds;
  // A store package id or a web link.
  std::string gameId;
  Sprite texture;
};

class PopupMyOpenAds : public Component {
 public:
  static constexpr char kPath[] = "Popup/PopupMyOpenAds";
  static constexpr int kShown = 1;
  static constexpr int kHidden = 2;

  // The template starts hidden: call this, then activate it. The callback hears of one show and one hide.
  void initAds(MyOpenAdsOb ad, std::function<void(int)> cbShow);
  void onclickAds();
  void onClickClose();

  Handle<Button> btClose;
  Handle<Image> imgContent;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine UnlockClose();

  MyOpenAdsOb myads_;
  std::function<void(int)> cbShow_;
};

void BuildMyOpenAdsPopup(GameObject& root);

}  // namespace plumfall
