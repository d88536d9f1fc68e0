#pragma once
// Collects a frame's shapes as batches of triangles, leaving out those that cannot be seen.

#include <span>
#include <vector>

#include "base/color.h"
#include "engine/assets/sprite.h"
#include "engine/render/device/device.h"
#include "engine/render/drawable.h"

namespace plumfall {

class GlyphCache;
class SpriteCache;

inline constexpr Rect kWholeRect{{0, 0}, {1, 1}};

struct Vertex {
  Vec2 position;
  Color color;
  // A fraction of the sprite, from its bottom left.
  Vec2 uv;
};

struct Slicing {
  // The drawn size of one unit of border. Borders that still do not fit shrink until their two ends meet, each axis
  // by its own factor, so that a thin bar keeps the full length of its round ends.
  float borderScale = 1;
  bool fillCenter = true;
  // The fraction of the rectangle to draw; the rest is cut off, not squeezed.
  Rect visible = kWholeRect;
};

// The drawn size of one unit of border along each axis of a sliced sprite of that size.
[[nodiscard]] Vec2 FittedBorderScale(const Borders& borders, Vec2 size, float borderScale);

// Positions are in the space of the object being drawn. The inherited alpha and clip apply by themselves. An empty
// sprite draws as plain colour.
class DrawList {
 public:
  DrawList(SpriteCache& sprites, GlyphCache& glyphs) : sprites_(sprites), glyphs_(glyphs) {}

  void AddRect(const Rect& rect, Color color);
  // Stretches the sprite over the rectangle and draws the `visible` fraction of it.
  void AddSprite(const Sprite& sprite, const Rect& rect, Color color = kWhite, const Rect& visible = kWholeRect);
  void AddSliced(const Sprite& sprite, const Rect& rect, Color color = kWhite, const Slicing& slicing = {});
  // Covers the window with a backdrop wherever the drawable is (see BackdropRect), carried on by its side picture.
  void AddBackdrop(const Sprite& picture, Color color = kWhite, Vec2 pivot = {0.5f, 0.5f});
  // Lays a backdrop's side picture beside the rectangle that the backdrop fills, out to both edges of what can be seen:
  // mirrored next to it, then upright, and so on, so that every seam joins two images of one edge.
  void AddSides(const Sprite& side, const Rect& beside, Color color = kWhite);
  // Three indices to a triangle. `spriteSize` is how large the whole sprite would be in this mesh.
  void AddMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite& sprite = {},
               Vec2 spriteSize = {});
  // One character with its pen position on the baseline, thickened all round by `growth`.
  void AddGlyph(char32_t character, Vec2 pen, float fontSize, float growth, Color color);

  // These three last until the next drawable. The transform leads into the world or the canvas.
  void SetTransform(const Affine& localToSpace) { toPixels_ = spaceToPixels_ * localToSpace; }
  void SetBlend(Blend blend) { blend_ = blend; }
  // Draws sprites as their shape alone, in the given colour.
  void SetSilhouette(bool silhouette) { silhouette_ = silhouette; }

  [[nodiscard]] const DrawState& State() const { return state_; }
  // How many pixels one unit covers under the current transform, along its longer axis.
  [[nodiscard]] float PixelsPerUnit() const;
  [[nodiscard]] bool IsVisible(const Rect& rect) const;

  // For the renderer.
  void Clear();
  void Add(const DrawItem& item);
  [[nodiscard]] const Geometry& Result() const { return geometry_; }

 private:
  [[nodiscard]] TextureRegion RegionFor(const Sprite& sprite, Vec2 drawnSize);
  [[nodiscard]] DeviceVertex ToDevice(const Vertex& vertex, const TextureRegion& region) const;
  void AddQuad(const TextureRegion& region, const Rect& rect, const Rect& uv, Color color);
  void AddTriangles(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> indices);

  SpriteCache& sprites_;
  GlyphCache& glyphs_;
  Geometry geometry_;
  DrawState state_;
  Affine worldToPixels_;
  Affine interfaceToPixels_;
  Affine spaceToPixels_;
  Affine toPixels_;
  Rect screen_;
  Rect clip_;
  Blend blend_ = Blend::Normal;
  bool silhouette_ = false;
};

}  // namespace plumfall
