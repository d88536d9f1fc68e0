/*
 * Builds an animal out of a body with two pictures under it, a plain face and a happy one. Clips
 * move the body and choose which picture shows, while a skin replaces the sprites of both, so any
 * clip works with any animal. The parts are found by name, which ties the clips and skins to the
 * names given here.
 */
#include "game/card_sort/animal_figure.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace plumfall {
namespace {

constexpr char kFace[] = "face";
constexpr char kHappy[] = "happy";
constexpr char kBody[] = "body";

// Sets whichever component the part has, so one skin function serves both the world and the
// interface.
void SetPicture(GameObject* part, const std::string& picture) {
  if (!part) return;
  if (auto* renderer = part->Get<SpriteRenderer>()) renderer->sprite = Sprite(picture);
  if (auto* image = part->Get<Image>()) image->sprite = Sprite(picture);
}

void AddPicture(GameObject& part, Space space, float size) {
  if (space == Space::World) {
    part.Add<SpriteRenderer>().size = Vec2{size, size};
  } else {
    part.SetSize({size, size});
    part.Add<Image>(Sprite(), ImageMode::Fit);
  }
}

void AddClips(Figure& figure, float size) {
  // Heights follow the picture: a size of 100 gives a hop of 18, and 28.8 in "Attack".
  const float hop = size * 0.18f;
  // The face and happy tracks mirror each other at 0 and 2.25 s; a key moved in one has to move in
  // the other.
  figure.AddClip("Idle", 2.4f)
      .Pulse(kBody, {1.03f, 0.97f})
      .Show(kFace, {{0, 1}, {2.25f, 0}})
      .Show(kHappy, {{0, 0}, {2.25f, 1}});
  figure.AddClip("Idle2", 0.5f)
      .Move(kBody, {{0, {0, 0}}, {0.25f, {0, hop}, Ease::OutQuad}, {0.5f, {0, 0}, Ease::InQuad}})
      .Scale(kBody, {{0, {1.06f, 0.94f}}, {0.12f, {0.96f, 1.05f}}, {0.4f, 1}, {0.5f, {1.06f, 0.94f}}})
      .Show(kFace, {{0, 0}})
      .Show(kHappy, {{0, 1}});
  figure.AddClip("Jump", 0.6f)
      .Rotate(kBody, {{0, 0}, {0.3f, 12}, {0.6f, -12}})
      .Show(kFace, {{0, 0}})
      .Show(kHappy, {{0, 1}});
  figure.AddClip("Attack", 0.8f)
      .Move(kBody, {{0, {0, 0}}, {0.3f, {0, hop * 1.6f}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::InQuad}})
      .Rotate(kBody, {{0, 0}, {0.3f, -8}, {0.6f, 0}})
      .Show(kFace, {{0, 0}})
      .Show(kHappy, {{0, 1}});
}

}  // namespace

Figure& BuildAnimalFigure(GameObject& root, CardType type, Space space, float size) {
  GameObject& body = root.AddChild(kBody);
  if (space == Space::Interface) body.SetSize({size, size});
  AddPicture(body.AddChild(kFace), space, size);
  AddPicture(body.AddChild(kHappy), space, size);
  auto& figure = root.Add<Figure>();
  AddClips(figure, size);
  // The cast needs the CardType values to run from 0 to kCardTypeCount - 1 without gaps.
  for (int number = 0; number < kCardTypeCount; ++number) {
    const auto animal = static_cast<CardType>(number);
    figure.AddSkin(std::string(CardTypeName(animal)), [animal](GameObject& object) {
      const std::string picture(CardTypePicture(animal));
      SetPicture(object.Find(kFace), picture);
      SetPicture(object.Find(kHappy), picture + "_happy");
    });
  }
  figure.SetSkin(CardTypeName(type));
  figure.Play("Idle", Repeat::Loop, 1);
  return figure;
}

void DressAnimal(Figure& figure, const SkeletonData& data) {
  if (data) figure.SetSkin(CardTypeName(*data));
}

}  // namespace plumfall
