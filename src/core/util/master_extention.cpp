/*
 * Copies anchors, position, size and pivot from one rectangle to another, with the anchors set
 * first.
 */
#include "core/util/master_extention.h"

namespace plumfall {

void MasterExtention::CopyRectTransform(Transform& rect, const Transform& from) {
  rect.SetAnchors(from.AnchorMin(), from.AnchorMax());
  rect.SetAnchoredPosition(from.AnchoredPosition());
  rect.SetSizeDelta(from.SizeDelta());
  rect.SetPivot(from.Pivot());
}

}  // namespace plumfall
