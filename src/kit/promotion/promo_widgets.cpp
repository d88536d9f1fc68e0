/*
 * Puts promoted games on screen and swaps their pictures in as downloads finish. A tile gets its
 * game from intitGame and is started by show; the first picture to reach OnPicture reveals the
 * tile and requests the rest, and a full set starts the cycling routine. The row fills its tiles
 * with a batch of games, while the rotating button picks one game by time. Tiles with the same
 * game share its ListTT, so one tile can change it under another.
 */
#include "kit/promotion/promo_widgets.h"

#include "base/log.h"
#include "core/storage/down_load_util.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/promotion/cross_promotion.h"
#include "kit/promotion/image_loader.h"
#include "kit/startup/sdk_manager.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr float kPictureSeconds = 0.3f;
constexpr float kRestSeconds = 3.5f;
constexpr double kButtonKeepsGameSeconds = 90;

void Trace(int step) { LogInfo("dodev: promo showPromoGame {}", step); }

Sprite CachedFirstPicture(const PromoGameOb& game) {
  Sprite sprite;
  // The callback writes to a local variable, so it has to run before this call returns.
  ImageLoader::loadTexttureFromCache(DownLoadUtil::url2nameData(game.getImg(0), DownloadKind::Image), kPromoIconPixels,
                                     kPromoIconPixels,
                                     [&](const Picture& picture) { sprite = ImageLoader::CreateSprite(picture); });
  return sprite;
}

}  // namespace

void PromoGame::intitGame(Handle<Button> button, Handle<Image> picture, PromoGamePtr game) {
  uiBt = button;
  uiImg = picture;
  intitGame(std::move(game));
}

void PromoGame::intitGame(PromoGamePtr game) {
  gameOb_ = std::move(game);
  isLoadOk_ = false;
  // Raising the count makes pictures still on their way for the old game fail the test in Fetch.
  ++showing_;
  StopAllRoutines();
  // A tile is reused for other games, and without the clearing each reuse would add one more click
  // handler.
  uiBt->onClick.Clear();
  uiBt->onClick.Connect(this, &PromoGame::onclickOtherGame);
}

void PromoGame::show(const Sprite& first) {
  if (!uiImg || !gameOb_ || gameOb_->listImgs().empty()) return;
  ++showing_;
  StopAllRoutines();
  if (first) return OnPicture(0, first);
  uiImg->sprite = spDefault;
  Fetch(0);
}

void PromoGame::Fetch(size_t index) {
  ImageLoader::loadImageTexture(gameOb_->getImg(index), kPromoIconPixels, kPromoIconPixels,
                                Guarded([this, index, showing = showing_](const Picture& picture) {
                                  if (showing == showing_) OnPicture(index, ImageLoader::CreateSprite(picture));
                                }));
}

void PromoGame::OnPicture(size_t index, const Sprite& picture) {
  std::vector<Sprite>& pictures = gameOb_->ListTT;
  if (index == 0) {
    pictures = {picture};
    uiImg->sprite = picture;
    // Set before the activation, because OnEnable reports an impression only when this is true.
    isLoadOk_ = true;
    Object().SetActive(true);
    return loadNextImgs();
  }
  // Another tile of the same game may have emptied the list meanwhile.
  (index < pictures.size() ? pictures[index] : pictures.emplace_back()) = picture;
  // With three addresses the list starts as one picture and two empty slots. The routine starts
  // once both are filled, and isani_ keeps it from starting twice.
  if (std::ranges::count(pictures, Sprite()) == 0 && !std::exchange(isani_, true)) StartRoutine(aniGame());
}

void PromoGame::loadNextImgs() {
  isani_ = false;
  gameOb_->ListTT.resize(gameOb_->listImgs().size());
  for (size_t index = 1; index < gameOb_->listImgs().size(); ++index) Fetch(index);
}

Routine PromoGame::aniGame() {
  // A copy, since another tile of the same game can clear or resize the shared list while this
  // routine waits.
  const std::vector<Sprite> pictures = gameOb_->ListTT;
  while (true) {
    for (const Sprite& picture : pictures) {
      uiImg->sprite = picture;
      co_await WaitSeconds(kPictureSeconds);
    }
    co_await WaitSeconds(kRestSeconds);
  }
}

void PromoGame::onclickOtherGame() {
  if (!gameOb_) return;
  CrossPromotion::Instance().onClickPromoGame(gameOb_);
  if (SDKManager* manager = SDKManager::Instance()) manager->onClickAd();
}

void PromoGame::OnEnable() {
  if (isLoadOk_) CrossPromotion::Instance().onImpression.Emit(gameOb_->appid);
}

void PromoGame::OnDestroy() {
  // The flag is set only after OnPicture has used gameOb_, so the pointer is not null here.
  if (std::exchange(isLoadOk_, false)) gameOb_->ListTT.clear();
}

void PromoGame::Relink(const CloneMap& map) {
  // CloneOnto copies the handles as they are, so without this a copy would drive the button and
  // image of its original.
  map.Relink(uiBt);
  map.Relink(uiImg);
}

void ListOtherGame::OnCreate() {
  obPref->uiImg->sprite = spGameDef;
  listGames_ = {obPref};
  for (int i = 1; i < numOfItem; ++i) {
    listGames_.emplace_back(Clone(obPref->Object(), obPref->Object().Parent()).Require<PromoGame>());
  }
}

void ListOtherGame::OnStart() {
  showListOther();
  isStart_ = true;
}

void ListOtherGame::OnEnable() {
  if (isStart_) showListOther();
}

void ListOtherGame::showListOther() {
  const std::vector<PromoGamePtr> games = CrossPromotion::getListGamePromo(numOfItem);
  for (size_t i = 0; i < listGames_.size(); ++i) {
    PromoGame& tile = *listGames_[i];
    const bool hasGame = i < games.size();
    // This clears isLoadOk_ before the tile is activated, so no impression is reported for a
    // picture that has not come.
    if (hasGame) tile.intitGame(games[i]);
    tile.Object().SetActive(hasGame);
    if (hasGame) tile.show();
  }
  obList->SetActive(!games.empty());
}

void WrapperBtOtherGame::OnStart() {
  isfirst_ = false;
  showPromoGame();
}

void WrapperBtOtherGame::OnEnable() {
  if (!isfirst_) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
  Trace(0);
  gameOther->Object().SetActive(false);
  PromoGamePtr game = ChooseGame();
  if (!game) return;
  Trace(2);
  if (!ImageLoader::IsCached(game->getImg(0))) return;

  Sprite picture = CachedFirstPicture(*game);
  if (picture) {
    gameProCurr_ = game;
  } else if (const PromoGamePtr other = CrossPromotion::getGameHasIcon()) {
    gameProCurr_ = game = other;
    picture = CachedFirstPicture(*game);
  }
  gameOther->intitGame(game);
  gameOther->show(picture);
}

PromoGamePtr WrapperBtOtherGame::ChooseGame() {
  const double now = Clock().MonotonicSeconds();
  if (!timeShoPromogame_) {
    Trace(10);
    PromoGamePtr first = CrossPromotion::Instance().getGamePromo();
    if (!first) return nullptr;
    Trace(100);
    timeShoPromogame_ = now;
    return first;
  }
  Trace(11);
  // After a change at 1000 s, a call at 1089 s keeps the current game and one at 1090 s asks for
  // the next.
  if (now - *timeShoPromogame_ < kButtonKeepsGameSeconds) {
    Trace(1103);
    return gameProCurr_;
  }
  Trace(110);
  PromoGamePtr next = CrossPromotion::Instance().nextGamePromo();
  Trace(next ? 1100 : 1101);
  // The time is left as it was, so the next call asks for a new game again.
  if (!next) return gameProCurr_;
  timeShoPromogame_ = now;
  return next;
}

}  // namespace plumfall
