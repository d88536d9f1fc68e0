#pragma once
// Rounding, layer masks, names, enumerations, JSON shortcuts, and the filling of list views.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "base/archive.h"
#include "base/type_name.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace plumfall {

template <class T>
struct Implementation {
  std::string name;
  std::unique_ptr<T> (*create)();
};

class MasterHelper {
 public:
  [[nodiscard]] static bool HasLayer(int idxLayerCheck, uint32_t valueAllLayer);
  // Whether every layer of the first mask is in the second.
  [[nodiscard]] static bool HasLayerValue(uint32_t valueLayerCheck, uint32_t valueAllLayer);

  // To that many decimal digits. Round takes a half to the even neighbour.
  [[nodiscard]] static float Round(float value, int indexRound);
  [[nodiscard]] static float Floor(float value, int indexRound);
  [[nodiscard]] static float Ceil(float value, int indexRound);

  // Letters, marks and digits of any script, apostrophes, dots, hyphens, and spaces after the first character.
  [[nodiscard]] static bool ValidateName(std::string_view input);

  // From a member's name or any number.
  template <class TEnum>
  [[nodiscard]] static TEnum CovertToEnum(std::string_view nameOfEnum, TEnum defaulEnum = {}) {
    return ParseEnum<TEnum>(nameOfEnum).value_or(defaulEnum);
  }

  template <class TEnum>
  [[nodiscard]] static TEnum CovertToEnum(int idEnum) {
    return static_cast<TEnum>(idEnum);
  }

  // The default unless a member has that number.
  template <NamedEnum TEnum>
  [[nodiscard]] static TEnum CovertToEnum(int idEnum, TEnum defaulEnum) {
    const auto value = static_cast<TEnum>(idEnum);
    return EnumToText(value) == std::to_string(idEnum) ? defaulEnum : value;
  }

  template <class T>
  [[nodiscard]] static std::string JsonSerializeObject(const T& value) {
    return ToJson(value);
  }

  template <class T>
  [[nodiscard]] static std::optional<T> JsonDeserialize(std::string_view text) {
    return FromJson<T>(text);
  }

  // A place for a breakpoint.
  template <class T>
  static void Debug(const T& /*value*/) {}

  // Those of the candidates that are a T and not abstract, in their order. A program cannot list its own classes, so
  // the caller names them.
  template <class T, class... Candidates>
  [[nodiscard]] static std::vector<Implementation<T>> GetAllTypesThatImplement() {
    std::vector<Implementation<T>> types;
    (AddIfImplements<T, Candidates>(types), ...);
    return types;
  }

  // Binds a list view to `data`, a list or a count. Items of `objs` are reused, missing ones are made under `holdObj`
  // and spare ones hidden. A new item starts hidden: `onSetup(T& item, int index)` shows and fills it.
  // `objPf` is a Template, or a live T, which is hidden and cloned. T is a component or GameObject.
  template <class Data, class Source, class T>
  static void InitListObj(const Data& data, Source&& objPf, std::vector<Handle<T>>& objs, GameObject& holdObj,
                          const std::type_identity_t<std::function<void(T&, int)>>& onSetup) {
    if constexpr (kIsLive<Source, T>) ObjectOf(objPf).SetActive(false);
    const size_t count = CountOf(data);
    for (size_t i = 0; i < count; ++i) {
      if (i == objs.size()) objs.emplace_back();
      if (!objs[i]) objs[i] = MakeItem<T>(objPf, holdObj);
      if (onSetup) onSetup(*objs[i], static_cast<int>(i));
    }
    for (size_t i = count; i < objs.size(); ++i) {
      if (objs[i]) ObjectOf(*objs[i]).SetActive(false);
    }
  }

  // The same, and gives an empty sequence of the holder's for the items' entrance.
  template <class Data, class Source, class T>
  static Sequence InitListObjTween(const Data& data, Source&& objPf, std::vector<Handle<T>>& objs, GameObject& holdObj,
                                   const std::type_identity_t<std::function<void(T&, int)>>& onSetup) {
    const Sequence sequence = MakeSequence(&holdObj);
    InitListObj(data, objPf, objs, holdObj, onSetup);
    return sequence;
  }

 private:
  template <class Source, class T>
  static constexpr bool kIsLive = std::derived_from<std::remove_cvref_t<Source>, T>;

  static GameObject& ObjectOf(GameObject& object) { return object; }
  static GameObject& ObjectOf(const Component& component) { return component.Object(); }

  template <class Data>
  static size_t CountOf(const Data& data) {
    if constexpr (std::integral<Data>) {
      return data > 0 ? static_cast<size_t>(data) : 0;
    } else {
      return std::ranges::size(data);
    }
  }

  template <class T, class Source>
  static T& MakeItem(Source& source, GameObject& holder) {
    GameObject* object = nullptr;
    if constexpr (kIsLive<Source, T>) {
      object = &Clone(ObjectOf(source), &holder);
    } else {
      object = &Instantiate(source, &holder, TypeName<T>());
      object->SetActive(false);
    }
    if constexpr (std::same_as<T, GameObject>) {
      return *object;
    } else {
      return object->Require<T>();
    }
  }

  template <class T, class Candidate>
  static void AddIfImplements(std::vector<Implementation<T>>& types) {
    if constexpr (std::derived_from<Candidate, T> && !std::is_abstract_v<Candidate>) {
      types.push_back({TypeName<Candidate>(), []() -> std::unique_ptr<T> { return std::make_unique<Candidate>(); }});
    }
  }
};

}  // namespace plumfall
