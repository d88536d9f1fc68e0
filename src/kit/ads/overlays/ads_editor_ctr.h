#pragma once
// Placeholder ad screens for where no network runs, and an overlay that waits for an interstitial to be ready.

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class Button;
class Image;
class Text;

// It shows and hides its parent along with itself.
class LoadingAdsCtr : public Component {
 public:
  static constexpr int kTimedOut = 0;
  static constexpr int kReady = 1;
  using onSHowPgr = std::function<void(int state)>;

  // A call while it waits replaces the callback and does not restart the time-out.
  void showPgr(std::string placement, onSHowPgr cb);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  Routine TimeOut();
  void Finish(int state);
  void SetShown(bool shown);

  std::string placement_;
  onSHowPgr cb_;
};

struct FullEditorCtr : Component {
  Handle<Button> bt;
  Handle<Image> img;
  Handle<Text> txt;
};

struct GiftEditorCtr : Component {
  Handle<Text> txt;
};

class AdsEditorCtr : public Component {
 public:
  static constexpr char kPath[] = "Popup/AdsEditor";

  void showFullEditor() { ShowPanel(true); }
  void showGiftEditor() { ShowPanel(false); }

  // Holds the two panels.
  Handle<GameObject> adsEditor;
  Handle<FullEditorCtr> fullEditor;
  Handle<GiftEditorCtr> giftEditor;
  Handle<LoadingAdsCtr> loadingAdsCtr;

 private:
  void ShowPanel(bool isFull);
};

void BuildAdsEditor(GameObject& root);

}  // namespace plumfall
