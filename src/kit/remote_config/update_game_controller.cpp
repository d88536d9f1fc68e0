/*
 * Shows the update popup with the texts it is given and keeps the status, package id and link
 * until the button is pressed. The button prefers the link and falls back to the store page of the
 * package.
 */
#include "kit/remote_config/update_game_controller.h"

#include "base/unicode.h"
#include "engine/ui/text.h"
#include "kit/device/game_helper.h"
#include "kit/language/mutil_language.h"
#include "kit/startup/app_config.h"

namespace plumfall {
namespace {

// Far more than the popup has room for; fitting a longer text would only stall the frame.
constexpr size_t kLongestText = 400;

bool IsGiven(const std::string& text) {
  constexpr size_t kShortestText = 4;
  return CharacterCount(text) >= kShortestText;
}

void ReplaceIfGiven(Text& element, const std::string& text) {
  // A text under 4 characters leaves the element as it was, so the template's wording remains.
  if (IsGiven(text)) MutilLanguage::setTextWithKey(&element, "", FirstCharacters(text, kLongestText));
}

}  // namespace

void UpdateGameController::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                                      const std::string& title, const std::string& des) {
  if (verup < AppConfig::verapp) return;
  btClose->SetActive(status != update_status::kForced);
  SetShown(true);
  ReplaceIfGiven(*txtTitle, title);
  ReplaceIfGiven(*txtDes, des);
  statusUpdate_ = status;
  gameidUpdate_ = gameid;
  linkUpdate_ = link;
}

void UpdateGameController::onClickUpdate() {
  // Only the optional prompt closes here; with any other status it is still open when the player
  // comes back.
  if (statusUpdate_ == update_status::kOptional) onclickClose();
  if (IsGiven(linkUpdate_)) return GameHelper::gotoLink(linkUpdate_);
  GameHelper::gotoStore(gameidUpdate_);
}

void UpdateGameController::onclickClose() { SetShown(false); }

void UpdateGameController::SetShown(bool isShown) {
  Object().SetActive(isShown);
  // The parent is switched along with the popup, since an active child of an inactive parent stays
  // invisible.
  if (GameObject* canvas = Object().Parent()) canvas->SetActive(isShown);
}

}  // namespace plumfall
