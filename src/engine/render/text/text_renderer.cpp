/*
 * Draws a label from a cached layout, rebuilt only when the text or format differs from the last
 * draw; a new paint alone reuses it.
 */
#include "engine/render/text/text_renderer.h"

#include "engine/render/draw_list.h"

namespace plumfall {

void TextRenderer::Draw(DrawList& list) const {
  if (text != laidOutText_ || format != laidOutFormat_) {
    layout_ = TextLayout(text, format);
    laidOutText_ = text;
    laidOutFormat_ = format;
  }
  const float unit = SpriteUnit(list.State().space);
  list.SetTransform(Object().LocalToWorld() * Affine::From({}, 0, {unit, unit}));
  layout_.Draw(list, {}, paint);
}

}  // namespace plumfall
