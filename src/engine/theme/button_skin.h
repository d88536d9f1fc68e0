#pragma once
// Internal to the theme: dresses a button for its tone and its size, so that one builder serves every size.

#include "engine/theme/style.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plumfall::ui {

class ButtonSkin final : public LayoutDriver {
 public:
  enum class Shape { Plate, Round };

  ButtonSkin(Shape shape, Tone tone) : shape_(shape), tone_(tone) {}

  bool ApplyLayout(bool force) override;
  void SetTone(Tone tone);

  // Either may be absent. With both, they stand side by side.
  Handle<Image> icon;
  Handle<Text> label;

 private:
  struct Inputs {
    Vec2 size;
    std::string text;
    bool showsIcon = false;
    bool showsLabel = false;

    friend bool operator==(const Inputs&, const Inputs&) = default;
  };

  void CloneOnto(GameObject& copy) const override { copy.Add<ButtonSkin>(*this); }
  void Relink(const CloneMap& map) override;
  void ChoosePlate() const;
  void PlaceContent() const;

  Shape shape_;
  Tone tone_;
  Inputs applied_;
};

}  // namespace plumfall::ui
