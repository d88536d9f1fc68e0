/*
 * Binds a line to a cell: ResUI picks one of its visuals, which stores the line, writes the amount
 * and passes the line on for its pictures. Visuals start hidden and only the chosen one is shown.
 */
#include "game/ui/widgets/res_ui.h"

#include "base/text.h"
#include "core/resources/db_sprite_resource_so.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plumfall {

void VisualResGeneral::Init(const DataResource& line, const Sprite& bgDf, const Sprite& iconDf) {
  const DB_SpriteResourceSO& table = *DB_SpriteResourceSO::Instance();
  if (bg) bg->sprite = bgDf ? bgDf : table.BgOf(line);
  if (icon) icon->sprite = iconDf ? iconDf : table.IconOf(line);
}

void ResUIBase::Show() {
  if (!std::exchange(isSetup_, true)) SetUp();
  Object().SetActive(true);
}

void ResGeneralUI::Init(const DataResource& line, Action onClickRes) {
  data_ = line;
  onClick_ = std::move(onClickRes);
  VisualTextAmount(line.amount);
  visual->Init(line, line.bg, line.icon);
}

void ResGeneralUI::VisualTextAmount(int value) {
  // An amount of 0 drops xValue and endValue too, so no lone prefix remains.
  if (txtValue) txtValue->text = value < 1 ? "" : xValue + GroupThousands(value) + endValue;
}

void ResGeneralUI::OnClickRes() const {
  if (onClick_) onClick_();
}

void ResUI::Init(const DataResource& line, Action onClickRes) {
  HideVisualsOnce();
  data_ = line;
  if (ResUIBase* chosen = GetVisual()) {
    chosen->Init(line, std::move(onClickRes));
    chosen->Show();
  }
}

// Order matters: a visual that accepts every line, such as ResGeneralUI, hides those after it and
// so belongs last.
ResUIBase* ResUI::GetVisual() const {
  if (!data_ || visual.empty()) return nullptr;
  for (const Handle<ResUIBase>& candidate : visual) {
    if (candidate->CanVisual(*data_)) return candidate.Get();
  }
  return visual.front().Get();
}

void ResUI::HideVisualsOnce() {
  // Init may come before OnCreate; the flag keeps the later call from hiding the visual that Init
  // has shown.
  if (std::exchange(isInit_, true)) return;
  for (const Handle<ResUIBase>& candidate : visual) candidate->Hide();
}

}  // namespace plumfall
