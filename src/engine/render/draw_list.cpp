/*
 * Turns a frame's drawables into one list of vertices, indices and batches in window pixels, y
 * pointing down. Clear has to come first in a frame, because it takes the window's size and builds
 * the two space transforms; Add then sets up state, clip and transform for one drawable and lets
 * it draw. The shape methods drop what is too faint or out of sight, ask a cache for a texture
 * region and end in AddTriangles, which extends the last batch or opens a new one.
 */
#include "engine/render/draw_list.h"

#include <array>

#include "engine/render/screen.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/text/glyph_cache.h"

namespace plumfall {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, in the corner order of AddQuad.
constexpr std::array kQuadIndices{0, 1, 2, 2, 3, 0};
// Half a step of an 8-bit channel: any alpha below it would round to 0.
constexpr float kFaintest = 0.5f / 255;
// A sprite stretched along one axis gets at most this much more detail than its other axis needs.
constexpr float kMostStretchDetail = 2;
// How far a side picture reaches under its neighbour, as a fraction of its width, so that no seam shows between their
// soft edges; and the most that one side shows, however wide the window.
constexpr float kSideOverlap = 0.002f;
constexpr int kMostSides = 8;
// Its min.x is greater than its max.x, so the texture runs from right to left.
constexpr Rect kMirroredRect{{1, 0}, {0, 1}};

Vec2 FractionOf(const Rect& rect, Vec2 point) {
  return {InverseLerp(rect.min.x, rect.max.x, point.x), InverseLerp(rect.min.y, rect.max.y, point.y)};
}

// The opposite step to FractionOf: fractions of a rectangle become positions in it.
Rect PartOf(const Rect& rect, const Rect& fractions) { return {rect.At(fractions.min), rect.At(fractions.max)}; }

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// The four lines along each axis that cut a rectangle into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, Borders borders, Vec2 scale) {
  // Across 0 to 100 with borders of 20 left and 10 right at scale 0.5, the lines lie at 0, 10, 95
  // and 100.
  return {rect.min, rect.min + Vec2{borders.left, borders.bottom} * scale,
          rect.max - Vec2{borders.right, borders.top} * scale, rect.max};
}

Rect SliceCell(const std::array<Vec2, 4>& lines, int column, int row) {
  return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

void DrawList::Clear() {
  geometry_.vertices.clear();
  geometry_.indices.clear();
  geometry_.batches.clear();
  screen_ = {{}, Screen::Size()};
  // Spaces count y from the bottom, the device from the top. In a window 1080 high, y 0 becomes
  // 1080 and y 1080 becomes 0.
  const Affine topDown = Affine::From({0, screen_.max.y}, 0, {1, -1});
  worldToPixels_ = topDown * SpaceToScreen(Space::World);
  interfaceToPixels_ = topDown * SpaceToScreen(Space::Interface);
}

// Sets every piece of per-drawable state anew, so that a blend, silhouette or transform chosen by
// one drawable cannot leak into the next.
void DrawList::Add(const DrawItem& item) {
  if (item.state.alpha < kFaintest) return;
  state_ = item.state;
  spaceToPixels_ = state_.space == Space::World ? worldToPixels_ : interfaceToPixels_;
  clip_ = screen_;
  if (state_.clip) {
    if (state_.clip->IsEmpty()) return;
    const Rect clip = spaceToPixels_.MapBounds(*state_.clip);
    // Whole pixels, because the batch's clip is compared exactly and neighbouring clips should
    // meet without a partly covered pixel.
    clip_ = clip_.Intersection({Rounded(clip.min), Rounded(clip.max)});
  }
  blend_ = Blend::Normal;
  silhouette_ = false;
  // Multiplies by spaceToPixels_, which therefore has to be chosen above.
  SetTransform(item.drawable->Object().LocalToWorld());
  item.drawable->Draw(*this);
}

float DrawList::PixelsPerUnit() const { return std::max(toPixels_.xAxis.Length(), toPixels_.yAxis.Length()); }

// Also turns away rectangles whose size comes out infinite or not a number, and transforms
// squashed flat, which would cover no pixels.
bool DrawList::IsVisible(const Rect& rect) const {
  const Rect pixels = toPixels_.MapBounds(rect);
  return std::isfinite(pixels.Width() + pixels.Height()) && toPixels_.IsInvertible() && pixels.Overlaps(clip_);
}

void DrawList::AddRect(const Rect& rect, Color color) { AddSprite({}, rect, color); }

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Rect& visible) {
  const Rect part = PartOf(rect, visible);
  if (color.a < kFaintest || part.IsEmpty() || !IsVisible(part)) return;
  // Measured on the whole rectangle, not on the visible part, so that a bar that fills up keeps
  // the same level of detail throughout.
  const TextureRegion region = RegionFor(sprite, rect.Size());
  // An empty sprite goes on without a texture and becomes plain colour. A real sprite that has no
  // texture is left out instead, or it would show as a solid block.
  if (!sprite || region.texture) AddQuad(region, part, visible, color);
}

Vec2 FittedBorderScale(const Borders& borders, Vec2 size, float borderScale) {
  const auto fit = [borderScale](float across, float length) {
    // With borders of 30 and 30, a length of 40 and a scale of 1, the result is 40 / 60, about
    // 0.67: each end takes 20 and they meet in the middle. An axis without borders keeps the
    // scale, which also avoids dividing by zero.
    return across > 0 ? std::min(borderScale, length / across) : borderScale;
  };
  return {fit(borders.left + borders.right, size.x), fit(borders.bottom + borders.top, size.y)};
}

void DrawList::AddBackdrop(const Sprite& picture, Color color, Vec2 pivot) {
  // The backdrop's rectangle is in units of the space, so the object's own transform is dropped.
  // It stays dropped for whatever the drawable adds afterwards.
  SetTransform({});
  const Rect rect = BackdropRect(picture, state_.space, pivot);
  // The sides go first, so that the backdrop covers the strip where they reach under it.
  AddSides(picture.Side(), rect, color);
  AddSprite(picture, rect, color);
}

void DrawList::AddSides(const Sprite& side, const Rect& beside, Color color) {
  if (!side || color.a < kFaintest || !toPixels_.IsInvertible()) return;
  // As tall as the backdrop, with the side picture's own proportions.
  const float width = side.Size().x * beside.Height() / side.Size().y;
  // The clip brought back into local units, to know how far out the tiles have to go.
  const Rect reach = toPixels_.Inverse().MapBounds(clip_);
  if (!(width > 0) || !std::isfinite(reach.Width())) return;
  for (const float outward : {-1.0f, 1.0f}) {
    float edge = outward < 0 ? beside.min.x : beside.max.x;
    for (int count = 0; count < kMostSides && (outward < 0 ? edge > reach.min.x : edge < reach.max.x); ++count) {
      // Steps back before laying the tile. To the right of an edge at 1000 with a width of 500,
      // the step is 1: the first tile spans 999 to 1499, the second 1498 to 1998.
      edge -= outward * width * kSideOverlap;
      const float far = edge + outward * width;
      const Rect tile{{std::min(edge, far), beside.min.y}, {std::max(edge, far), beside.max.y}};
      edge = far;
      // Comes after the edge has moved on, so a hidden tile still takes up its place and its turn
      // in the mirroring.
      if (!IsVisible(tile)) continue;
      const TextureRegion region = RegionFor(side, tile.Size());
      if (region.texture) AddQuad(region, tile, count % 2 == 0 ? kMirroredRect : kWholeRect, color);
    }
  }
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, const Slicing& slicing) {
  if (!sprite.HasBorder()) return AddSprite(sprite, rect, color, slicing.visible);
  const Rect part = PartOf(rect, slicing.visible);
  if (color.a < kFaintest || part.IsEmpty() || !IsVisible(part)) return;

  const Borders borders = sprite.Border();
  const Vec2 scale = FittedBorderScale(borders, rect.Size(), slicing.borderScale);
  // Detail follows the size at which the borders are drawn, not the rectangle, so a wide panel
  // does not ask for a huge texture just because its middle is stretched.
  const TextureRegion region = RegionFor(sprite, sprite.Size() * scale);
  if (!region.texture) return;

  const auto lines = SliceLines(rect, borders, scale);
  // Dividing by the sprite's size turns borders into texture fractions: 20 units of a sprite 100
  // wide become 0.2.
  const auto uvLines = SliceLines(kWholeRect, borders, {1 / sprite.Size().x, 1 / sprite.Size().y});
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      const Rect cell = SliceCell(lines, column, row);
      const Rect shown = cell.Intersection(part);
      // Cells can be empty because the visible part leaves them out, or because shrunken borders
      // meet and leave no middle.
      if (shown.IsEmpty() || (row == 1 && column == 1 && !slicing.fillCenter)) continue;
      // Cuts the texture by the same share as the cell. If a cell from 0 to 20 shows only 10 to
      // 20, the fractions are 0.5 to 1, and a texture span of 0 to 0.2 becomes 0.1 to 0.2.
      const Rect fractions{FractionOf(cell, shown.min), FractionOf(cell, shown.max)};
      AddQuad(region, shown, PartOf(SliceCell(uvLines, column, row), fractions), color);
    }
  }
}

void DrawList::AddMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite& sprite,
                       Vec2 spriteSize) {
  if (vertices.empty() || indices.empty()) return;
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.position);
  if (!IsVisible(bounds)) return;
  // A zero spriteSize means that the sprite spans the mesh's bounds.
  const TextureRegion region = RegionFor(sprite, spriteSize == Vec2{} ? bounds.Size() : spriteSize);
  if (!sprite || region.texture) AddTriangles(region, vertices, indices);
}

void DrawList::AddGlyph(char32_t character, Vec2 pen, float fontSize, float growth, Color color) {
  const float reach = 2 * (fontSize + growth);
  // A rough box around the pen is enough here, and testing it first spares the cache a lookup for
  // characters out of sight.
  if (color.a < kFaintest || !(fontSize > 0) || !IsVisible(Rect::Around(pen, {reach, reach}))) return;
  // The cache works with growth as a fraction of the font size, and its bounds are scaled by the
  // font size below: a bound of 0.5 at size 40 lies 20 units from the pen.
  const CachedGlyph& glyph = glyphs_.Get(character, fontSize * PixelsPerUnit(), growth / fontSize);
  if (!glyph.region.texture) return;
  AddQuad(glyph.region, {pen + glyph.bounds.min * fontSize, pen + glyph.bounds.max * fontSize}, kWholeRect, color);
}

TextureRegion DrawList::RegionFor(const Sprite& sprite, Vec2 drawnSize) {
  if (!sprite) return {};
  const float across = std::abs(drawnSize.x) * toPixels_.xAxis.Length() / sprite.Size().x;
  const float down = std::abs(drawnSize.y) * toPixels_.yAxis.Length() / sprite.Size().y;
  // The larger of the two scales, held to kMostStretchDetail times the smaller. A sprite of 100 by
  // 100 drawn over 400 by 100 pixels needs 4 and 1, and gets 2; drawn over 300 by 300 it gets 3.
  const float scale = std::min(std::max(across, down), std::min(across, down) * kMostStretchDetail);
  return sprites_.Get(sprite, scale, silhouette_);
}

DeviceVertex DrawList::ToDevice(const Vertex& vertex, const TextureRegion& region) const {
  // SDL refuses a whole batch for one texture position outside 0 to 1, however slightly.
  const Vec2 uv = region.area.At({vertex.uv.x, 1 - vertex.uv.y});
  return {toPixels_.MapPoint(vertex.position),
          Pixel::From(vertex.color.WithAlpha(vertex.color.a * state_.alpha)),
          {Clamp01(uv.x), Clamp01(uv.y)}};
}

void DrawList::AddQuad(const TextureRegion& region, const Rect& rect, const Rect& uv, Color color) {
  // Up the left side first, then down the right.
  const std::array<Vertex, 4> corners{{{rect.min, color, uv.min},
                                       {{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}},
                                       {rect.max, color, uv.max},
                                       {{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}}}};
  AddTriangles(region, corners, kQuadIndices);
}

// Looks only at the last batch, since joining an earlier one would change what covers what:
// textures A, B, A make three batches.
void DrawList::AddTriangles(const TextureRegion& region, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  std::vector<Batch>& batches = geometry_.batches;
  if (batches.empty() || batches.back().texture != region.texture || batches.back().blend != blend_ ||
      batches.back().clip != clip_) {
    batches.push_back({.texture = region.texture,
                       .blend = blend_,
                       .clip = clip_,
                       .firstVertex = static_cast<int>(geometry_.vertices.size()),
                       .firstIndex = static_cast<int>(geometry_.indices.size())});
  }
  Batch& batch = batches.back();
  // Indices count from the batch's first vertex. With one quad already in the batch, a second
  // quad's 0, 1, 2 become 4, 5, 6, so vertexCount must not be raised until this is done.
  for (const int index : indices) geometry_.indices.push_back(batch.vertexCount + index);
  for (const Vertex& vertex : vertices) geometry_.vertices.push_back(ToDevice(vertex, region));
  batch.vertexCount += static_cast<int>(vertices.size());
  batch.indexCount += static_cast<int>(indices.size());
}

}  // namespace plumfall
