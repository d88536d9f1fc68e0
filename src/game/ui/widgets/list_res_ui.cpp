/*
 * Binds lines to pooled cells, hides those that the type filters reject, and shows the rest at
 * once or through a staggered sequence.
 */
#include "game/ui/widgets/list_res_ui.h"

#include <algorithm>

#include "core/util/master_helper.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr float kRevealStagger = 0.15f;
constexpr float kPopSeconds = 0.25f;

bool Lists(const std::vector<RES_type>& types, RES_type type) { return std::ranges::find(types, type) != types.end(); }

}  // namespace

void ListResUI::Init(const std::vector<DataResource>& items, bool isAnim) {
  // A reveal still under way belongs to the earlier lines and would switch on cells that this call
  // may hide.
  sequence_.Kill();
  if (!holdRes) holdRes = Object();
  // An earlier call without visible cells may have switched it off.
  if (!items.empty()) holdRes->SetActive(true);

  std::vector<Handle<ResUI>> shown;
  MasterHelper::InitListObj(items, resPf, listRes_, *holdRes, [&](ResUI& cell, int index) {
    const DataResource& line = items[static_cast<size_t>(index)];
    if (!Shows(line.dataTypeResource.type)) return cell.Object().SetActive(false);
    if (!isAnim) cell.Object().SetActive(true);
    cell.Init(line);
    shown.emplace_back(cell);
  });
  if (shown.empty() && isOffOnNotData) holdRes->SetActive(false);
  if (isAnim) Reveal(shown);
}

bool ListResUI::Shows(RES_type type) const {
  // ignoreType wins: a type on both lists is hidden.
  return !Lists(ignoreType, type) && (onlyType.empty() || Lists(onlyType, type));
}

void ListResUI::Reveal(const std::vector<Handle<ResUI>>& cells) {
  sequence_ = MakeSequence(this);
  float step = 0;
  for (const Handle<ResUI>& cell : cells) {
    // Cells start at 0, 0.15 and 0.3 s, so three of them are done at 0.3 + 0.25 = 0.55 s. Filtered
    // cells take no turn and leave no gap.
    sequence_.InsertCallback(kRevealStagger * step++, [cell] {
      cell->Object().SetActive(true);
      TweenScale(cell->Object(), 1, kPopSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled();
    });
  }
  sequence_.SetUnscaled();
}

}  // namespace plumfall
