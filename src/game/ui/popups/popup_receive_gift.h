#pragma once
// Presents a granted reward. Grant through GameEvent::OnReceiveResource, which opens this and credits on its close.

#include <vector>

#include "engine/scene/templates.h"
#include "game/ui/popup_ui.h"
#include "game/ui/widgets/res_ui.h"

namespace plumfall {

class Button;

// One way to present a reward.
class AbsVisualShowGift : public Component {
 public:
  [[nodiscard]] virtual bool CanVisual(ETypeReceiveGiftt type) const = 0;
  // onClose runs once, when the visual is hidden.
  virtual void Show(Action onClose, const std::vector<DataResource>& gifts) = 0;
  virtual void Hide() = 0;
};

// Pops up a cell for each line and counts its amount. It accepts every type.
class VisualShowGiftGeneral : public AbsVisualShowGift {
 public:
  static constexpr float kCellSize = 280;

  [[nodiscard]] bool CanVisual(ETypeReceiveGiftt) const override { return true; }
  void Show(Action onClose, const std::vector<DataResource>& gifts) override;
  void Hide() override;

  // Builds one cell.
  Template resUI;
  // The cells are centred in it, and scaled to suit their number.
  Handle<GameObject> holder;
  // Stands in for the cells until they appear. May be absent.
  Handle<GameObject> wrapping;
  Handle<Button> btnClose;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void LayOutCells(const std::vector<DataResource>& gifts);
  void PopCell(ResUI& cell, const DataResource& gift);

  Action onClose_;
  std::vector<Handle<ResUI>> listResUI_;
};

// Never cached: each grant has an instance, and so a close callback, of its own.
class PopupReceiveGift : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  // With no visual for the type the popup closes, so that the reward is still credited.
  void VisualShowGift(ETypeReceiveGiftt typePopup, const std::vector<DataResource>& gifts);

  std::vector<Handle<AbsVisualShowGift>> visualShowGifts;
};

}  // namespace plumfall
