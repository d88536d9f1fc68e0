#pragma once
// The definitions of fruits, board objects, boosters and avatars, and the packaged containers that hold them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/assets/sprite.h"
#include "engine/render/effects/gradient.h"
#include "engine/scene/templates.h"
#include "game/data/game_types.h"

namespace plumfall {

class Archive;

struct ItemObjectSO {
  virtual ~ItemObjectSO() = default;
  virtual void Fields(Archive& a);

  // The thing's template, or null when none is registered at assetPath.
  [[nodiscard]] const Template* GetObject() const { return Templates::Find(assetPath); }
  // Makes the thing from that template and gives its T.
  template <class T>
  T* Instantiate(GameObject* parent) const {
    return Templates::Instantiate<T>(assetPath, parent);
  }

  // Unique within the item type.
  int itemID = 0;
  std::string itemName;
  std::string desc;
  ItemType itemType = ItemType::Devoz;
  Sprite icon;
  std::string assetPath;

 protected:
  ItemObjectSO() = default;
};

// How an effect colours its particles. The modes with one colour or gradient use the Max one.
struct ParticleColor {
  enum class Mode { Color, Gradient, TwoColors, TwoGradients, RandomColor };

  void Fields(Archive& a);
  // The colour at a fraction of the effect's length, for a particle whose own random number, 0 to 1, is `blend`.
  [[nodiscard]] Color At(float time, float blend) const;

  Mode mode = Mode::Color;
  Gradient gradientMin;
  Gradient gradientMax;
  Color colorMin;
  Color colorMax;
};

struct DevozSkinData {
  void Fields(Archive& a);

  Sprite devozSkin;
  float spriteScale = 0;
  Color fxColor;
};

// A fruit.
struct DevozItemObjectSO : ItemObjectSO {
  void Fields(Archive& a) override;

  DevozType devozType = DevozType::Size1;
  Color color;
  ParticleColor bombColor;
  // A quarter of the merge effect's scale in the adventure.
  float fxScale = 0;
  // Paid for the fruit when it is still on the board of a won level.
  int coin = 0;
  // A quarter of the merge effect's scale in the classic and ranking modes.
  float scale = 0;
  // The scale at which it waits to be dropped.
  float nextDevozScale = 0;
  Vec3 scaleOnCup;
  // By theme number.
  std::vector<DevozSkinData> devozSkins;
  // One for each particle system of the merge effect.
  std::vector<Gradient> gradients;
};

struct ItemBoosterObjectSO : ItemObjectSO {
  void Fields(Archive& a) override;

  EBoosterType boosterType = EBoosterType::BOMB;
};

struct ItemAvatarObjectSO : ItemObjectSO {};

// A board object that goals and the editor's palette can name.
struct InteractObjectSO : ItemObjectSO {};

struct IceItemObjectSO : ItemObjectSO {
  void Fields(Archive& a) override;

  // The template of what the ice encloses.
  std::string inIceObject;
};

class ItemObjectContainerSO {
 public:
  // The packaged containers, each read once per run. The fruits are in the order of their sizes.
  [[nodiscard]] static const ItemObjectContainerSO& Fruits();
  [[nodiscard]] static const ItemObjectContainerSO& Items();
  [[nodiscard]] static const ItemObjectContainerSO& Boosters();
  [[nodiscard]] static const ItemObjectContainerSO& Avatars();

  // For reading only. Each definition names its class in "kind"; "include" names a container whose definitions come
  // first.
  void Fields(Archive& a);

  // The first definition with that id and type; null when there is none or it is not a T.
  template <class T = ItemObjectSO>
  [[nodiscard]] const T* GetItemObject(int id, ItemType itemType) const {
    return dynamic_cast<const T*>(Find(id, itemType));
  }

  // The first definition of that fruit, or null.
  [[nodiscard]] const DevozItemObjectSO* GetDevoz(DevozType type) const;

  std::vector<Sprite> sprs;
  std::vector<std::shared_ptr<const ItemObjectSO>> container;

 private:
  [[nodiscard]] const ItemObjectSO* Find(int id, ItemType itemType) const;
};

}  // namespace plumfall
