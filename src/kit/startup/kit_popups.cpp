/*
 * Makes popups from templates on first use, stores their handles, and raises and activates the
 * stored object on later calls. The rate popup and the connection check first consult stored state
 * and may open nothing. The update prompt bypasses Show, as it has its own parent and its own
 * component to present it.
 */
#include "kit/startup/kit_popups.h"

#include "base/log.h"
#include "base/text.h"
#include "core/resources/game_res.h"
#include "engine/scene/templates.h"
#include "kit/startup/popups/notice_popups.h"
#include "kit/startup/popups/popup_rate_ctl.h"
#include "kit/startup/sdk_manager.h"
#include "platform/network.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

// A new player may play without a network.
bool IsEarlyInTheGame() {
  // Both limits must hold. With the defaults, the tenth start or level 50 is enough to end the
  // exemption.
  return Prefs().GetInt(SDKManager::kStartCountKey) < Prefs().GetInt("cf_count_open_checkcon", 10) &&
         GameRes::LevelCommon() < Prefs().GetInt("cf_lv_checkcon", 50);
}

}  // namespace

GameObject& KitPopups::Show(Handle<GameObject>& popup, const char* path) const {
  // The handle is a reference to the caller's member, so the new object is remembered for the next
  // call.
  if (!popup) popup = Templates::Instantiate(path, holder.Get());
  popup->SetAsLastSibling();
  popup->SetActive(true);
  return *popup;
}

bool KitPopups::showRate() {
  LogInfo("aaaaa showRate0");
  if (PopupRateCtl::IsAnswered()) return false;
  LogInfo("aaaaa showRate1");
  Show(ratePopControl_, PopupRateCtl::kPath);
  return true;
}

bool KitPopups::isShowRate(int level) {
  // Whole entries are compared, so level 2 does not match "22". The outer commas add at most empty
  // pieces, which equal no number.
  return std::ranges::count(Split(Prefs().GetString("mem_lv_showrate", ",4,22,41,"), ','), std::to_string(level)) > 0;
}

bool KitPopups::checkConnection(const std::string& title, const std::string& msg) {
  if (IsNetworkReachable() || IsEarlyInTheGame()) return true;
  showPopupNotConnection(title, msg);
  return false;
}

void KitPopups::showPopupNotConnection(const std::string& title, const std::string& msg) {
  Show(PopupLoseConnection_, PopupNoConnectionCtr::kPath).Require<PopupNoConnectionCtr>().show(title, msg);
}

void KitPopups::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                           const std::string& title, const std::string& des) {
  if (!updateGameController_) updateGameController_ = Templates::Instantiate(UpdatePrompt::kPath, canvasUpdate.Get());
  // Nothing here activates or raises the prompt; a repeated call only runs showUpdate again.
  updateGameController_->Require<UpdatePrompt>().showUpdate(verup, status, gameid, link, title, des);
}

void KitPopups::showNotSupportIAP() { Show(notSupportIap_, kNoPurchasesPopupPath); }

}  // namespace plumfall
