#pragma once
// Opens the kit's own popups. Each is made at its first use and kept.

#include <string>

#include "base/handle.h"

namespace plumfall {

class GameObject;

// The component on the root of the update prompt's template, which belongs to the remote configuration.
class UpdatePrompt {
 public:
  static constexpr const char* kPath = "Popup/PopupUpdate";

  virtual ~UpdatePrompt() = default;
  virtual void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                          const std::string& title, const std::string& des) = 0;
};

class KitPopups {
 public:
  // False once the player has answered it.
  bool showRate();
  // Whether the rate popup is meant for that level.
  [[nodiscard]] static bool isShowRate(int level);

  // True when play may go on; otherwise it opens the no-connection popup.
  bool checkConnection(const std::string& title, const std::string& msg);
  void showPopupNotConnection(const std::string& title, const std::string& msg);

  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                  const std::string& des);
  void showNotSupportIAP();

  // The parent of the wait overlay, the gates and every popup but the update prompt.
  Handle<GameObject> holder;
  Handle<GameObject> canvasUpdate;

 private:
  GameObject& Show(Handle<GameObject>& popup, const char* path) const;

  Handle<GameObject> ratePopControl_;
  Handle<GameObject> PopupLoseConnection_;
  Handle<GameObject> updateGameController_;
  Handle<GameObject> notSupportIap_;
};

}  // namespace plumfall
