/*
 * Turns promoted games into JSON and back, and keeps logs of clicks as plain text. StoredForm and
 * getGameObFromData are the two directions of one format and have to agree on the member names.
 * Each read goes back to the preference, so nothing is cached here and a load sees the latest
 * store.
 */
#include "kit/promotion/promo_store.h"

#include "base/format.h"
#include "base/json.h"
#include "base/saturating.h"
#include "base/text.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kListKey = "cf_game_promo";
constexpr size_t kShortestPictureUrl = 4;

// A text that does not parse becomes an empty Json instead of an error.
Json StoredList() { return Json::Parse(Prefs().GetString(kListKey)).value_or(Json()); }

Json StoredForm(const PromoGameOb& game) {
  Json data;
  data.Set("name", game.name).Set("pkg", game.pkg).Set("appid", game.appid);
  data.Set("icon", game.getImgs()).Set("link", game.link_);
  if (game.imgH.size() >= kShortestPictureUrl) data.Set("ad_h", game.imgH);
  if (game.imgV.size() >= kShortestPictureUrl) data.Set("ad_v", game.imgV);
  data.Set("des", game.des);
  return data;
}

}  // namespace

PromoGamePtr getGameObFromData(const Json& data) {
  const auto text = [&](std::string_view name) { return data[name].AsString().value_or(""); };
  auto game = std::make_shared<PromoGameOb>();
  game->name = text("name");
  game->pkg = text("pkg");
  game->appid = text("appid");
  game->setImg(text("icon"));
  game->link_ = text("link");
  game->imgH = text("ad_h");
  game->imgV = text("ad_v");
  game->des = text("des");
  return game;
}

std::vector<PromoGamePtr> LoadPromoGames() {
  const Json list = StoredList();
  std::vector<PromoGamePtr> games;
  for (const Json& data : list["games"].Items()) games.push_back(getGameObFromData(data));
  return games;
}

// A stored list without games counts too, because StorePromoGames writes the "games" member even
// then.
bool HasStoredPromoList() { return StoredList().Has("games"); }

void StorePromoGames(const std::vector<PromoGamePtr>& games) {
  Json items = Json::Array();
  for (const PromoGamePtr& game : games) items.Add(StoredForm(*game));
  Prefs().SetString(kListKey, Json::Object().Set("games", std::move(items)).Write());
}

void ClearPromoGames() { Prefs().SetString(kListKey, ""); }

bool PromoClickLog::Has(const PromoGameOb& game) const { return ContainsText(Prefs().GetString(key_), game.pkg); }

void PromoClickLog::Add(const PromoGameOb& game, int64_t nowMs) const {
  // The separator goes in front, so an entry added to an empty log is stored as ";a.b,5000".
  Prefs().SetString(key_, Format("{};{},{}", Prefs().GetString(key_), game.pkg, nowMs));
}

// With nowMs 10000 and lifeMs 3000, an entry from 6000 is dropped, one from 7000 is kept, and one
// from 12000 is restamped as 10000.
void PromoClickLog::Expire(int64_t nowMs, int64_t lifeMs) const {
  std::vector<std::string> kept;
  bool isChanged = false;
  for (std::string& entry : Split(Prefs().GetString(key_), ';')) {
    const std::vector<std::string> pieces = Split(entry, ',');
    const std::optional<int64_t> time = pieces.size() == 2 ? ParseLong(pieces[1]) : std::nullopt;
    // Pieces without a readable time are left out of the kept ones, but do not cause a rewrite by
    // themselves.
    if (!time) continue;
    if (SaturatingSubtract(nowMs, *time) > lifeMs) {
      isChanged = true;
    } else if (*time > nowMs) {
      isChanged = true;
      kept.push_back(Format("{},{}", pieces[0], nowMs));
    } else {
      kept.push_back(std::move(entry));
    }
  }
  if (isChanged) Prefs().SetString(key_, Join(kept, ";"));
}

void PromoClickLog::Clear() const { Prefs().SetString(key_, ""); }

}  // namespace plumfall
