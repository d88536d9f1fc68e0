#pragma once
// The buttons of the editor's two palettes. A press makes the thing that a button stands for, which follows the
// pointer until the release drops it on a tile.

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/editor/grid_draw.h"

namespace plumfall {

class Image;
class UIEditMode;
struct ItemObjectSO;

class UIPaletteButton : public Component, public PressHandler {
 public:
  void Initialize(UIEditMode& screen, const ItemObjectSO& definition);
  void OnSelect();
  // On a tile the thing takes the tile and its resting body; anywhere else it stays, held as it was in the drag.
  void OnDeselect();

  Handle<UIEditMode> levelEditor;
  bool isSelect = false;
  const ItemObjectSO* itemObject = nullptr;
  Handle<Image> iconImg;
  Handle<GameObject> obj;
  Handle<GameObject> levelContainer;

 protected:
  // Makes the thing under the container at that point, or gives null.
  virtual GameObject* MakeInstance(Vec2 worldPoint) = 0;

 private:
  void OnPointerDown(const PointerData& event) override;
  void OnPointerUp(const PointerData& event) override;
  void OnUpdate() override;
  void ChangeRbState(GameObject& thing) const;

  TileHighlight tileSelect_;
};

// Board items.
class UIObjectButton final : public UIPaletteButton {
 private:
  GameObject* MakeInstance(Vec2 worldPoint) override;
};

// Fruits.
class UIDevozButton final : public UIPaletteButton {
 private:
  GameObject* MakeInstance(Vec2 worldPoint) override;
};

}  // namespace plumfall
