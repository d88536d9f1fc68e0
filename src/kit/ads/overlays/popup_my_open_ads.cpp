/*
 * Runs the house ad popup: it reports showing and hiding to one callback, holds the close button
 * for three seconds, and sends a tap on to the promoted game. initAds has to run before
 * activation, because OnEnable reports through the callback stored there. A tap hides the popup
 * first and then reads the stored ad to pick its target.
 */
#include "kit/ads/overlays/popup_my_open_ads.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/device/game_helper.h"

namespace plumfall {
namespace {

constexpr float kCloseLockSeconds = 3;
constexpr size_t kShortestRecord = 11;

}  // namespace

std::string MyOpenAdsOb::ToString() const {
  return Format("id:{},link:{}{}{}", idOb, linkAds, gameId.empty() ? "" : ",gid:", gameId);
}

bool MyOpenAdsOb::fromString(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, ',');
  if (text.size() < kShortestRecord || pieces.size() < 2) return false;
  for (const std::string& piece : pieces) {
    // Cuts at the first colon only, so "link:x:y" gives "x:y".
    const std::string value = piece.substr(piece.find(':') + 1);
    if (piece.starts_with("id:")) idOb = ParseInt(value).value_or(idOb);
    if (piece.starts_with("link:")) linkAds = value;
    if (piece.starts_with("gid:")) gameId = value;
  }
  return true;
}

void PopupMyOpenAds::initAds(MyOpenAdsOb ad, std::function<void(int)> cbShow) {
  myads_ = std::move(ad);
  cbShow_ = std::move(cbShow);
  if (myads_.texture) imgContent->sprite = myads_.texture;
}

void PopupMyOpenAds::OnEnable() {
  StartRoutine(UnlockClose());
  // Calls a copy, since the callback may hide the popup and so make OnDisable take cbShow_ while
  // it still runs.
  if (const auto callback = cbShow_) callback(kShown);
}

Routine PopupMyOpenAds::UnlockClose() {
  btClose->SetInteractable(false);
  // An app-open ad stops the game's time.
  co_await WaitUnscaled(kCloseLockSeconds);
  btClose->SetInteractable(true);
}

void PopupMyOpenAds::OnDisable() { TakeAndCall(cbShow_, kHidden); }

void PopupMyOpenAds::onclickAds() {
  onClickClose();
  if (myads_.gameId.empty()) return;
  myads_.gameId.starts_with("http") ? GameHelper::gotoLink(myads_.gameId) : GameHelper::gotoStore(myads_.gameId);
}

void PopupMyOpenAds::onClickClose() { Object().SetActive(false); }

}  // namespace plumfall
