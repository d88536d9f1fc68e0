#pragma once
// Presents a fruit that the player has reached for the first time. Closing it asks for an interstitial.

#include "engine/assets/sprite.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Figure;
class Image;

class UINewDevozPopup : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Hide() override;
  void SetIcon(Sprite fruit);

  Handle<Button> closeButton;
  Handle<Image> devozImage;
  // Has the clips "Show" and "Idle".
  Handle<Figure> skeletonGraphic;
};

}  // namespace plumfall
