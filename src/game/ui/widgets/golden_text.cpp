/*
 * Writes the name to both layers, so their letters match, after setting their size unless
 * isIgnoreChangeFont forbids it.
 */
#include "game/ui/widgets/golden_text.h"

#include "engine/ui/text.h"
#include "game/ui/ui_extention.h"

namespace plumfall {

void GoldenText::Initialize(const std::string& name) const {
  for (const Handle<Text>& layer : {txtVisual, txtMask}) {
    if (!isIgnoreChangeFont) UIExtention::SetSize(*layer, 1);
    layer->text = name;
  }
}

}  // namespace plumfall
