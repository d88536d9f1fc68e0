/*
 * Gives out sprites as light handles on shared sources. A named sprite comes from the map of
 * packaged sprites, or is loaded and put there; one made from a picture gets a source of its own
 * that never enters the map. Sprites of one name thus share a source and compare equal while it
 * stays loaded.
 */
#include "engine/assets/sprite.h"

#include <map>

#include "base/app_static.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite_source.h"

namespace plumfall {
namespace {

AppStatic<std::map<std::string, std::shared_ptr<const SpriteSource>, std::less<>>> packagedSprites;

}  // namespace

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
  if (!source_ && !name.empty()) Assets::ReportMissing("sprite", name);
}

Sprite::Sprite(Picture picture) {
  if (picture.IsEmpty()) return;
  auto source = std::make_shared<SpriteSource>();
  source->size = {static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
  source->picture = std::move(picture);
  source_ = std::move(source);
}

Sprite Sprite::Find(std::string_view name) {
  Sprite sprite;
  if (const auto known = packagedSprites->find(name); known != packagedSprites->end()) {
    sprite.source_ = known->second;
  } else if (!name.empty()) {
    sprite.source_ = SpriteSource::Load(name);
    // Failures are not kept, so an unknown name is looked up again each time.
    if (sprite) packagedSprites->emplace(name, sprite.source_);
  }
  return sprite;
}

std::string Sprite::Name() const { return source_ ? source_->name : std::string(); }

Vec2 Sprite::Size() const { return source_ ? source_->size : Vec2{}; }

Borders Sprite::Border() const { return source_ ? source_->borders : Borders{}; }

Sprite Sprite::Side() const { return source_ && !source_->side.empty() ? Sprite(source_->side) : Sprite(); }

float Sprite::AlphaAt(Vec2 fraction) const {
  if (!source_) return 0;
  // Finer than a finger, and quick enough to draw for each question.
  constexpr float kProbePixels = 96;
  // A 200 by 100 sprite is drawn as 96 by 48.
  const SpritePixels pixels = source_->Rasterize(kProbePixels / std::max(Size().x, Size().y));
  const auto cell = [](float along, int count) {
    // A fraction of 1 would land one past the last cell, hence the upper limit.
    return std::min(static_cast<int>(Clamp01(along) * count), count - 1);
  };
  const Picture& picture = pixels.picture;
  // Fractions count from the bottom and rows from the top, so y is flipped.
  const Vec2 point = Vec2{fraction.x, 1 - fraction.y} * pixels.extent;
  return picture.At(cell(point.x, picture.Width()), cell(point.y, picture.Height())).a / 255.0f;
}

void UnloadUnusedSprites() {
  // A count of 1 means that the map alone holds the source.
  std::erase_if(*packagedSprites, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace plumfall
