/*
 * Fills item definitions and their containers from an Archive and finds them again by type or id.
 * An accessor such as Fruits gets its container from PackagedTable; the container's Fields reads a
 * list of entries, and AnyDefinition turns the kind of each into the matching class, which then
 * reads its own fields from the same record. Colour lists become gradients on the way in. The
 * lookups scan from the front, so the order of the entries decides between duplicates.
 */
#include "game/data/item_objects.h"

#include "game/data/record_fields.h"

namespace plumfall {
namespace {

// A gradient is authored as a list of evenly spaced colours.
using AuthoredGradient = std::vector<std::string>;

// Spreads the colours evenly from 0 to 1, each at its index divided by the number of gaps: three
// colours land at 0, 0.5 and 1. An empty list gives a default Gradient.
Gradient ToGradient(const AuthoredGradient& colors) {
  if (colors.empty()) return {};
  // At least 1, so that a single colour lands at 0 / 1 = 0 instead of dividing zero by zero. The
  // return above keeps an empty list away from the unsigned subtraction, which would wrap.
  const auto spans = static_cast<float>(std::max<size_t>(colors.size() - 1, 1));
  std::vector<Gradient::Stop> stops;
  for (const std::string& color : colors) {
    // The size is taken before the push, so it is the index of this colour.
    stops.push_back({static_cast<float>(stops.size()) / spans, ParseColor(color)});
  }
  return Gradient(std::move(stops));
}

// For data that is converted before it is stored. The value starts out zero or empty, which is
// what the caller gets if Field leaves it untouched.
template <class T>
T ReadField(Archive& a, std::string_view name) {
  T value{};
  a.Field(name, value);
  return value;
}

// The match is exact, and any other text is logged and gives null, so the caller has to check. A
// new definition class needs a line here before a table can name it.
std::shared_ptr<ItemObjectSO> NewDefinition(std::string_view kind) {
  if (kind == "fruit") return std::make_shared<DevozItemObjectSO>();
  if (kind == "object") return std::make_shared<InteractObjectSO>();
  if (kind == "ice") return std::make_shared<IceItemObjectSO>();
  if (kind == "booster") return std::make_shared<ItemBoosterObjectSO>();
  if (kind == "avatar") return std::make_shared<ItemAvatarObjectSO>();
  LogError("\"{}\" is not a kind of item definition", kind);
  return nullptr;
}

// One entry of a mixed list. The kind is read first because it decides which class reads the rest;
// with an unknown kind the pointer stays null.
struct AnyDefinition {
  void Fields(Archive& a) {
    definition = NewDefinition(ReadField<std::string>(a, "kind"));
    if (definition) definition->Fields(a);
  }

  std::shared_ptr<ItemObjectSO> definition;
};

}  // namespace

// The part common to all kinds. The overrides call it before they read their own fields; avatars
// and board objects have no override and read just these.
void ItemObjectSO::Fields(Archive& a) {
  a.Field("itemID", itemID);
  a.Field("itemName", itemName);
  a.Field("desc", desc);
  a.Field("itemType", itemType);
  SpriteField(a, "icon", icon);
  a.Field("assetPath", assetPath);
}

// Both gradients and both colours are read whatever the mode; At picks the ones that the mode
// needs.
void ParticleColor::Fields(Archive& a) {
  a.Field("mode", mode);
  gradientMin = ToGradient(ReadField<AuthoredGradient>(a, "gradientMin"));
  gradientMax = ToGradient(ReadField<AuthoredGradient>(a, "gradientMax"));
  ColorField(a, "colorMin", colorMin);
  ColorField(a, "colorMax", colorMax);
}

Color ParticleColor::At(float time, float blend) const {
  const auto mix = [blend](Color low, Color high) { return low + (high - low) * blend; };
  switch (mode) {
    case Mode::Color:
      break;
    case Mode::Gradient:
      return gradientMax.At(time);
    case Mode::TwoColors:
      return mix(colorMin, colorMax);
    case Mode::TwoGradients:
      return mix(gradientMin.At(time), gradientMax.At(time));
    case Mode::RandomColor:
      return gradientMax.At(blend);
  }
  // Mode::Color ends here, as would a number outside the enum.
  return colorMax;
}

void DevozSkinData::Fields(Archive& a) {
  SpriteField(a, "devozSkin", devozSkin);
  a.Field("spriteScale", spriteScale);
  ColorField(a, "fxColor", fxColor);
}

void DevozItemObjectSO::Fields(Archive& a) {
  ItemObjectSO::Fields(a);
  a.Field("devozType", devozType);
  ColorField(a, "color", color);
  a.Field("bombColor", bombColor);
  a.Field("fxScale", fxScale);
  a.Field("coin", coin);
  a.Field("scale", scale);
  a.Field("nextDevozScale", nextDevozScale);
  a.Field("scaleOnCup", scaleOnCup);
  a.Field("devozSkins", devozSkins);
  // This appends, so it relies on the fresh object from NewDefinition. An empty inner list still
  // adds a gradient, which keeps the later ones at the index of their particle system.
  for (const auto& colors : ReadField<std::vector<AuthoredGradient>>(a, "gradients")) {
    gradients.push_back(ToGradient(colors));
  }
}

void ItemBoosterObjectSO::Fields(Archive& a) {
  ItemObjectSO::Fields(a);
  a.Field("boosterType", boosterType);
}

void IceItemObjectSO::Fields(Archive& a) {
  ItemObjectSO::Fields(a);
  a.Field("inIceObject", inIceObject);
}

const ItemObjectContainerSO& ItemObjectContainerSO::Fruits() {
  return PackagedTable<ItemObjectContainerSO>("Data/Fruits");
}

const ItemObjectContainerSO& ItemObjectContainerSO::Items() {
  return PackagedTable<ItemObjectContainerSO>("Data/Items");
}

const ItemObjectContainerSO& ItemObjectContainerSO::Boosters() {
  return PackagedTable<ItemObjectContainerSO>("Data/Boosters");
}

const ItemObjectContainerSO& ItemObjectContainerSO::Avatars() {
  return PackagedTable<ItemObjectContainerSO>("Data/Avatars");
}

void ItemObjectContainerSO::Fields(Archive& a) {
  for (const std::string& name : ReadField<std::vector<std::string>>(a, "sprs")) sprs.emplace_back(name);
  if (const auto included = ReadField<std::string>(a, "include"); !included.empty()) {
    // This assignment replaces the whole list, so it must come before the loop that appends this
    // container's own entries. The pointers are copied, so both containers share the definitions;
    // the included sprs are not taken over.
    container = PackagedTable<ItemObjectContainerSO>(included).container;
  }
  for (const AnyDefinition& entry : ReadField<std::vector<AnyDefinition>>(a, "container")) {
    // Entries of an unknown kind are dropped here, which lets Find dereference each pointer
    // without a check.
    if (entry.definition) container.push_back(entry.definition);
  }
}

// Goes by class and not by itemType: the cast gives null for other kinds, so a mixed container can
// be searched too.
const DevozItemObjectSO* ItemObjectContainerSO::GetDevoz(DevozType type) const {
  for (const auto& definition : container) {
    const auto* fruit = dynamic_cast<const DevozItemObjectSO*>(definition.get());
    if (fruit && fruit->devozType == type) return fruit;
  }
  return nullptr;
}

// Both must match, since two item types may use the same id. An included definition stands earlier
// and so hides a later one with the same pair.
const ItemObjectSO* ItemObjectContainerSO::Find(int id, ItemType itemType) const {
  for (const auto& definition : container) {
    if (definition->itemType == itemType && definition->itemID == id) return definition.get();
  }
  return nullptr;
}

}  // namespace plumfall
