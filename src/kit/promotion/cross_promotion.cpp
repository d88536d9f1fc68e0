#include "kit/promotion/cross_promotion.h"

#include "base/json.h"
#include "base/log.h"
#include "kit/device/game_helper.h"
#include "kit/promotion/image_loader.h"
#include "kit/promotion/promo_store.h"
#include "kit/startup/kit_reports.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

using Games = std::vector<PromoGamePtr>;

constexpr const char* kVersionKey = "mem_ver_gamepromo";
constexpr const char* kNextOnButtonKey = "mem_game_will_promo";
constexpr const char* kNextInSlotKey = "mem_game_will_ntpromo";
constexpr const char* kRowStartKey = "mem_idx_promo_ed";
constexpr PromoClickLog kButtonClicks("mem_game_promo_click");
constexpr PromoClickLog kSlotClicks("mem_game_ntpromo_click");

constexpr size_t kShortestPackageId = 5;
constexpr size_t kShortestLink = 11;
constexpr size_t kIconsPreloaded = 5;
// For this long after the first request, every native slot shows the same game.
constexpr double kSameNativeGameSeconds = 10;

// The size of the list when no game matches.
template <class Test>
size_t IndexWhere(const Games& games, Test test) {
  const auto found = std::ranges::find_if(games, [&](const PromoGamePtr& game) { return test(*game); });
  return static_cast<size_t>(found - games.begin());
}

size_t IndexOfPackage(const Games& games, const std::string& pkg) {
  return IndexWhere(games, [&](const PromoGameOb& game) { return game.pkg == pkg; });
}

// With no package id noted as next, it is every game's turn.
bool IsDue(const PromoGameOb& game, const std::string& next) {
  return next.size() < kShortestPackageId || game.pkg == next;
}

bool IsUnclicked(const PromoGameOb& game) { return !kButtonClicks.Has(game); }

void downLoadIconPromoGame(const Games& games, const std::string& startPkg) {
  const size_t start = IndexOfPackage(games, startPkg);
  for (size_t i = 0; i < std::min(kIconsPreloaded, games.size()); ++i) {
    const std::string& icon = games[(start + i) % games.size()]->getImgs();
    if (!ImageLoader::IsCached(icon)) ImageLoader::loadImageTexture(icon, kPromoIconPixels, kPromoIconPixels);
  }
}

PromoGamePtr ChooseForButton(const Games& games) {
  const std::string next = Prefs().GetString(kNextOnButtonKey);
  const size_t due = IndexWhere(games, [&](const PromoGameOb& game) { return IsUnclicked(game) && IsDue(game, next); });
  if (due == games.size()) {
    const size_t first = IndexWhere(games, IsUnclicked);
    return first < games.size() ? games[first] : nullptr;
  }
  if (games.size() > 1) {
    size_t following = due;
    do {
      following = (following + 1) % games.size();
    } while (!IsUnclicked(*games[following]));
    Prefs().SetString(kNextOnButtonKey, games[following]->pkg);
  }
  return games[due];
}

PromoGamePtr ChooseForSlot(const Games& games, MyAdNativeOrient orient) {
  const std::string next = Prefs().GetString(kNextInSlotKey);
  const auto fits = [&](const PromoGameOb& game) {
    return !(orient == MyAdNativeOrient::Horizontal ? game.imgH : game.imgV).empty();
  };
  const auto isFresh = [&](const PromoGameOb& game) { return fits(game) && !kSlotClicks.Has(game); };

  size_t chosen = IndexWhere(games, [&](const PromoGameOb& game) { return isFresh(game) && IsDue(game, next); });
  if (chosen == games.size()) chosen = IndexWhere(games, isFresh);
  if (chosen == games.size()) {
    kSlotClicks.Clear();
    Prefs().SetString(kNextInSlotKey, "");
    chosen = IndexWhere(games, fits);
  }
  if (chosen == games.size()) return nullptr;
  Prefs().SetString(kNextInSlotKey, games[(chosen + 1) % games.size()]->pkg);
  return games[chosen];
}

void OpenPage(const PromoGameOb& game) {
  if (game.link_.size() >= kShortestLink) {
    GameHelper::gotoLink(game.link_);
  } else {
    GameHelper::gotoStore(game.pkg);
  }
}

}  // namespace

void CrossPromotion::parserPromo(std::string_view remoteList) {
  if (remoteList.empty()) return;
  LogInfo("dodev: fir cf_game_promo");
  const Json remote = Json::Parse(remoteList).value_or(Json());
  if (!remote["games"].IsArray() || !std::ranges::all_of(remote["games"].Items(), &Json::IsObject)) {
    LogWarning("The remote promotion list is not an object with a list of games");
    return;
  }

  if (const int version = remote["ver"].AsInt().value_or(0); Prefs().GetInt(kVersionKey) < version) {
    gamePromoCurr_ = nullptr;
    Prefs().SetInt(kVersionKey, version);
    ClearPromoGames();
    Prefs().SetString(kNextOnButtonKey, "");
    Prefs().SetString(kNextInSlotKey, "");
  }

  const Games stored = LoadPromoGames();
  Games games;
  for (const Json& data : remote["games"].Items()) games.push_back(getGameObFromData(data));
  const auto isNew = [&](const PromoGamePtr& game) { return IndexOfPackage(stored, game->pkg) == stored.size(); };
  if (std::ranges::none_of(games, isNew)) return;
  StorePromoGames(games);
  nextGamePromo();
}

void CrossPromotion::checkOvertimePromoClick() { kButtonClicks.Expire(GameHelper::CurrentTimeMilisReal(), kMsPerDay); }

PromoGamePtr CrossPromotion::getGamePromo() {
  if (gamePromoCurr_) return gamePromoCurr_;
  checkOvertimePromoClick();
  const Games games = LoadPromoGames();
  gamePromoCurr_ = ChooseForButton(games);
  if (gamePromoCurr_) downLoadIconPromoGame(games, gamePromoCurr_->pkg);
  return gamePromoCurr_;
}

PromoGamePtr CrossPromotion::nextGamePromo() {
  gamePromoCurr_ = nullptr;
  return getGamePromo();
}

PromoGamePtr CrossPromotion::getGameHasIcon() {
  checkOvertimePromoClick();
  Games games = LoadPromoGames();
  std::erase_if(games, [](const PromoGamePtr& game) { return !ImageLoader::IsCached(game->getImgs()); });
  return games.empty() ? nullptr : games[IndexWhere(games, IsUnclicked) % games.size()];
}

Games CrossPromotion::getListGamePromo(int count) {
  const Games games = LoadPromoGames();
  if (games.empty() || count < 1) return {};
  checkOvertimePromoClick();
  const auto wanted = static_cast<size_t>(count);
  auto position = static_cast<size_t>(Prefs().GetInt(kRowStartKey));
  if (position >= games.size()) position = 0;
  LogInfo("dodev: fir getListGamePromo idxproed={}", position);

  Games row;
  Games reserve;
  for (size_t visited = 0; visited < games.size() && row.size() < wanted; ++visited) {
    // The slot pictures belong to the native slots; a tile shows only the icons.
    games[position]->imgH.clear();
    games[position]->imgV.clear();
    (IsUnclicked(*games[position]) ? row : reserve).push_back(games[position]);
    position = (position + 1) % games.size();
  }
  Prefs().SetInt(kRowStartKey, static_cast<int>(position));

  row.insert(row.end(), reserve.begin(), reserve.end());
  row.resize(std::min(row.size(), wanted));
  downLoadIconPromoGame(games, row.back()->pkg);
  return row;
}

void CrossPromotion::onClickPromoGame(PromoGamePtr game) {
  if (!game) return;
  ReportClick(*game, kButtonClicks, "click_promo");
  if (!gamePromoCurr_ || gamePromoCurr_->name == game->name) nextGamePromo();
  OpenPage(*game);
}

PromoGamePtr CrossPromotion::getGame4Native(MyAdNativeOrient orient) {
  const double now = Clock().MonotonicSeconds();
  if (!tMemPromo4Native_) tMemPromo4Native_ = now;
  if (gameNtPromoCurr_ && now - *tMemPromo4Native_ < kSameNativeGameSeconds) return gameNtPromoCurr_;
  if (HasStoredPromoList()) gameNtPromoCurr_ = ChooseForSlot(LoadPromoGames(), orient);
  return gameNtPromoCurr_;
}

PromoGamePtr CrossPromotion::nextPromo4Native() {
  gameNtPromoCurr_ = nullptr;
  return getGame4Native(MyAdNativeOrient::Horizontal);
}

void CrossPromotion::onclickNativePromo(PromoGamePtr game) {
  if (!game) return;
  ReportClick(*game, kSlotClicks, "click_promont");
  if (!gameNtPromoCurr_ || gameNtPromoCurr_->name == game->name) nextPromo4Native();
  OpenPage(*game);
}

void CrossPromotion::ReportClick(const PromoGameOb& game, const PromoClickLog& log, const char* eventName) const {
  log.Add(game, GameHelper::CurrentTimeMilisReal());
  KitReports::OnEvent->Emit(eventName);
  onClick.Emit(game.appid);
}

}  // namespace plumfall
