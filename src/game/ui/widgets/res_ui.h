#pragma once
// The cell that shows one line of a reward or a price, and the visuals that it chooses from.

#include <optional>
#include <string>
#include <vector>

#include "core/resources/data_resource.h"
#include "engine/scene/component.h"

namespace plumfall {

class Image;
class Text;

// The pictures of a line.
class VisualResUIBase : public Component {
 public:
  // A sprite that is given takes the place of the sprite table's.
  virtual void Init(const DataResource& line, const Sprite& bgDf, const Sprite& iconDf) = 0;
  [[nodiscard]] virtual Handle<Image> BG() const = 0;
  [[nodiscard]] virtual Handle<Image> Icon() const = 0;
};

class VisualResGeneral : public VisualResUIBase {
 public:
  void Init(const DataResource& line, const Sprite& bgDf, const Sprite& iconDf) override;
  [[nodiscard]] Handle<Image> BG() const override { return bg; }
  [[nodiscard]] Handle<Image> Icon() const override { return icon; }

  // Either may be absent.
  Handle<Image> bg;
  Handle<Image> icon;
};

// One way to show a line.
class ResUIBase : public Component {
 public:
  [[nodiscard]] virtual Handle<Text> TextValue() const = 0;
  virtual void Init(const DataResource& line, Action onClickRes) = 0;
  virtual void Show();
  virtual void Hide() { Object().SetActive(false); }
  [[nodiscard]] virtual bool CanVisual(const DataResource& line) const = 0;
  virtual void VisualTextAmount(int value) = 0;
  [[nodiscard]] virtual Handle<Image> Icon() const = 0;
  [[nodiscard]] virtual const DataResource& GetData() const = 0;

 protected:
  // Before the first showing.
  virtual void SetUp() {}

 private:
  bool isSetup_ = false;
};

// An icon on a background with an amount. It accepts every line.
class ResGeneralUI : public ResUIBase {
 public:
  [[nodiscard]] Handle<Text> TextValue() const override { return txtValue; }
  void Init(const DataResource& line, Action onClickRes) override;
  [[nodiscard]] bool CanVisual(const DataResource&) const override { return true; }
  // An amount below 1 shows no text.
  void VisualTextAmount(int value) override;
  [[nodiscard]] Handle<Image> Icon() const override { return visual->Icon(); }
  [[nodiscard]] const DataResource& GetData() const override { return data_; }
  void OnClickRes() const;

  Handle<VisualResUIBase> visual;
  // May be absent.
  Handle<Text> txtValue;
  // Before and after the amount.
  std::string xValue;
  std::string endValue;

 private:
  DataResource data_;
  Action onClick_;
};

class ResUI : public Component {
 public:
  void Init(const DataResource& line, Action onClickRes = {});
  // The first visual that accepts the line, or else the first. Null until a line is bound.
  [[nodiscard]] ResUIBase* GetVisual() const;
  [[nodiscard]] const std::optional<DataResource>& data() const { return data_; }

  std::vector<Handle<ResUIBase>> visual;

 protected:
  void OnCreate() override { HideVisualsOnce(); }

 private:
  void HideVisualsOnce();

  std::optional<DataResource> data_;
  bool isInit_ = false;
};

}  // namespace plumfall
