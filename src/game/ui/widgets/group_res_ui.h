#pragma once
// Tooltips that list rewards beside something that was tapped. The next press anywhere closes them.

#include <vector>

#include "game/ui/widgets/list_res_ui.h"

namespace plumfall {

// Opens wherever its anchor is.
class GroupResUI2 : public Component {
 public:
  // Stores the lines and opens the tooltip.
  void Initialized(std::vector<DataResource> lines);
  void ClickPreview();
  void SetOffset(Vec2 offset) { offsetPreview = offset; }
  virtual void SetAnchorPreview(GameObject& anchor);

  std::vector<DataResource> items;
  // The panel that opens.
  Handle<GameObject> holder;
  // What it points at; this object when absent.
  Handle<GameObject> anchorPreview;
  Handle<ListResUI> listResUI;
  // In canvas units.
  Vec2 offsetPreview;

 private:
  virtual void Place() {}
  void OnUpdate() override;

  Tween twScale_;
};

// Also keeps its row inside the visible area, while its arrow stays on the anchor.
class GroupResUI : public GroupResUI2 {
 public:
  void SetAnchorPreview(GameObject& anchor) override { anchorPreview = anchor; }

  Handle<GameObject> arrow;
  // The visible area; the canvas when absent.
  Handle<GameObject> rectView;
  Vec2 offsetArrow;

 private:
  void Place() override;
};

}  // namespace plumfall
