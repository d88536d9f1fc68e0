#pragma once
// Buttons that open a pack's popup, and are there only while it can be bought.

#include <string>

#include "engine/scene/component.h"
#include "game/data/pack_types.h"

namespace plumfall {

class AbsIAPManager;
class Button;
class DB_Pack;
class Text;

class UIButtonPackInMain : public Component {
 public:
  Handle<Button> button;
  PackType packType = PackType::StarterPack;

 protected:
  // It looks again after every purchase, and whenever a pack's window is begun or ended.
  void OnStart() override;
  virtual void setStatus();
  void FollowNotice(std::string_view name);

  Handle<AbsIAPManager> iapManager;
  std::string where = LogBuyPack::main;
};

// Gone while ads are removed in any way.
class BtnRemoveAdsFull : public UIButtonPackInMain {
 public:
  BtnRemoveAdsFull();

 private:
  void OnStart() override;
  void setStatus() override;
};

// With the pack's name and, for a timed pack, its countdown.
class PackBtn : public UIButtonPackInMain {
 public:
  Handle<Text> txtTime;
  Handle<Text> txtTitle;

 private:
  void setStatus() override;
  void OnFixedUpdate() override;

  const DB_Pack* data_ = nullptr;
};

// There during a weekend that has not been bought.
class BtnWeekendPack : public UIButtonPackInMain {
 public:
  BtnWeekendPack() { packType = PackType::WeekendPack; }

  Handle<Text> textTime;

 private:
  void OnStart() override;
  void setStatus() override;
  void OnUpdate() override;
};

// A holder of pack buttons, which hides itself for good once they are all hidden.
class GroupPackage : public Component {
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void setStatusAds() const;
};

}  // namespace plumfall
