#pragma once
// The language gate and the age gate: shown once after the splash, when the remote configuration asks for them.

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumfall {

class Button;
class Text;

// Opens the first gate that is due under that parent. False when none is.
bool OpenDueGate(GameObject& holder);
// Has the language gate's native ad loaded during the splash, if there may be a gate.
void PreloadGateAd();

// A gate closes once, however often it is asked to.
class GateWrapper : public Component {
 public:
  void onClose();

  // May be absent.
  Handle<Button> btClose;

 protected:
  void OnStart() override;
  virtual void OnClosed() = 0;

 private:
  bool isCallAction_ = false;
};

class WrapperChoiseLang : public GateWrapper {
 public:
  static constexpr const char* kPath = "Popup/UIChooseLanguage";

 private:
  void OnClosed() override;
};

class WrapperChoiseAge : public GateWrapper {
 public:
  static constexpr const char* kPath = "Popup/UIChooseAge";

  // In seconds. The gate closes by itself only if this is above 5.
  int TimeAutoClose = -1;

 private:
  void OnStart() override;
  void OnClosed() override;
};

// A choice takes effect at once, so the gate itself shows what was picked.
class ChooseLanguageCtr : public Component {
 public:
  struct Choice {
    std::string code;
    Handle<Button> button;
    Handle<GameObject> tick;
  };

  Handle<Button> DoneBtn;
  // The first stands for every language that is not listed.
  std::vector<Choice> choices;

 private:
  void OnCreate() override;
  void MarkCurrent();
};

class ChooseAgeCtr : public Component {
 public:
  void PreClick() { Step(-1); }
  void NextClick() { Step(1); }

  Handle<Text> Agetxt;
  Handle<Button> ConfirmBtn;
  Handle<Button> LeftBtn;
  Handle<Button> RightBtn;
  int minValue = 1;
  int maxValue = 99;
  int currValue = 18;

 private:
  void OnStart() override;
  void Step(int years);
};

void BuildLanguageGate(GameObject& root);
void BuildAgeGate(GameObject& root);

}  // namespace plumfall
