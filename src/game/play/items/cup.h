#pragma once
// A cup that swallows the first fruit of its type to touch it, and then goes.

#include "engine/scene/templates.h"
#include "game/data/game_types.h"
#include "game/play/items/base_item.h"

namespace plumfall {

class Devoz;
class SpriteRenderer;
struct Contact;

class Cup final : public BaseItem {
 public:
  static constexpr std::string_view kTag = "Cup";

  // Also shows that fruit on the cup.
  void SetDevozType(DevozType type);
  [[nodiscard]] DevozType CupDevozType() const { return devozType_; }

  Template fxMergeTemplate;
  Handle<SpriteRenderer> devozSprite;

 private:
  void OnCreate() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<Cup>(*this); }
  void Relink(const CloneMap& map) override;
  void OnContact(const Contact& contact);
  void Swallow(Handle<Devoz> fruit, Vec2 target) const;

  DevozType devozType_ = DevozType::Size1;
  bool hasCaught_ = false;
};

}  // namespace plumfall
