/*
 * Maps the sorting mode's fruit records to named archive fields and looks a record up by its fruit
 * type.
 */
#include "game/prototypes/devoz_sort/devoz_container_so.h"

#include <algorithm>

#include "game/data/record_fields.h"

namespace plumfall::devoz_sort {

void DevozInfo::Fields(Archive& a) {
  a.Field("assetPath", assetPath);
  a.Field("devozType", devozType);
  ColorField(a, "color", color);
  a.Field("scale", scale);
}

void DevozContainerSO::Fields(Archive& a) { a.ArrayField("container", container); }

DevozInfo DevozContainerSO::GetDevoz(DevozType type) const {
  const auto found = std::ranges::find(container, type, &DevozInfo::devozType);
  // A miss has type Size1, scale 0 and a fully transparent colour, whatever type was asked for.
  return found == container.end() ? DevozInfo{} : *found;
}

}  // namespace plumfall::devoz_sort
