#pragma once
// A row or grid of reward cells.

#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "game/ui/widgets/res_ui.h"

namespace plumfall {

class ListResUI : public Component {
 public:
  // With isAnim the cells appear one after another.
  void Init(const std::vector<DataResource>& items, bool isAnim = false);
  // The pool. Cell i serves line i, also when that line is filtered out.
  [[nodiscard]] const std::vector<Handle<ResUI>>& ListRes() const { return listRes_; }

  // Builds one cell.
  Template resPf;
  // The cells' parent; this object when absent.
  Handle<GameObject> holdRes;
  std::vector<RES_type> ignoreType;
  // Empty lets every type through.
  std::vector<RES_type> onlyType;
  // Hides holdRes while no cell is shown.
  bool isOffOnNotData = false;

 private:
  void OnDisable() override { sequence_.Kill(); }
  [[nodiscard]] bool Shows(RES_type type) const;
  void Reveal(const std::vector<Handle<ResUI>>& cells);

  std::vector<Handle<ResUI>> listRes_;
  Sequence sequence_;
};

}  // namespace plumfall
