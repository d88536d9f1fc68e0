/*
 * Keeps the more-games list in one preference as text: comma-separated label:value pieces make a
 * record, and ";" parts the records. ToString and fromString are the two halves of that form, so a
 * label changed in one has to change in the other. Loading and saving convert the whole list at
 * once, while PreloadMoreGames only requests the downloads for a list that the caller passes in.
 */
#include "kit/promotion/more_game_ob.h"

#include "base/log.h"
#include "base/text.h"
#include "core/storage/down_load_util.h"
#include "kit/promotion/image_loader.h"
#include "kit/promotion/promo_game_ob.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kListKey = "my_more_game_data_mem";
constexpr size_t kShortestRecord = 11;
constexpr size_t kFewestPieces = 5;
constexpr size_t kShortestUrl = 11;

}  // namespace

std::string MoreGameOb::ToString() const {
  std::string text = Format("name:{},icon:{},gid:{},play:{},stic:{},ads:{}", gameName, icon, gameId, playOnClient,
                            isStatic, playAbleAds);
  // Without a link the record still has six pieces, enough for the five that fromString asks for.
  if (!linkStore.empty()) text += ",link:" + linkStore;
  return text;
}

bool MoreGameOb::fromString(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, ',');
  if (text.size() < kShortestRecord || pieces.size() < kFewestPieces) return false;
  for (const std::string& piece : pieces) {
    // Just the first colon parts label from value, so an address keeps the colon after its scheme.
    const size_t colon = piece.find(':');
    if (colon == std::string::npos) continue;
    const std::string label = piece.substr(0, colon);
    const std::string value = piece.substr(colon + 1);
    if (label == "name") gameName = value;
    if (label == "icon") icon = value;
    if (label == "gid") gameId = value;
    if (label == "play") playOnClient = ParseInt(value).value_or(0);
    if (label == "stic") isStatic = ParseInt(value).value_or(0);
    if (label == "ads") playAbleAds = value;
    if (label == "link") linkStore = value;
  }
  return true;
}

std::vector<MoreGameOb> LoadMoreGames() {
  LogInfo("dodev: Sdkmanager loadMoreGame");
  std::vector<MoreGameOb> games;
  for (const std::string& record : Split(Prefs().GetString(kListKey), ';')) {
    // A rejected record is skipped and the rest still load. An empty one fails the length test.
    if (MoreGameOb game; game.fromString(record)) games.push_back(std::move(game));
  }
  return games;
}

void SaveMoreGames(const std::vector<MoreGameOb>& games) {
  LogInfo("dodev: Sdkmanager saveMoreGame");
  std::vector<std::string> records;
  for (const MoreGameOb& game : games) records.push_back(game.ToString());
  Prefs().SetString(kListKey, Join(records, ";"));
}

void PreloadMoreGames(const std::vector<MoreGameOb>& games) {
  LogInfo("dodev: Sdkmanager downMoreGame");
  if (const std::string button = Prefs().GetString(kMoreGamesButtonKey); button.size() >= kShortestUrl) {
    ImageLoader::loadImageTexture(button, kPromoIconPixels, kPromoIconPixels);
  }
  for (const MoreGameOb& game : games) {
    // A playable marked both ways is fetched as a picture, and one marked neither way is not
    // fetched. The icon is requested in every case.
    if (game.isStatic == 1) {
      DownLoadUtil::downloadImg(game.playAbleAds);
    } else if (game.playOnClient == 1) {
      DownLoadUtil::downloadText(game.playAbleAds);
    }
    ImageLoader::loadImageTexture(game.icon, kPromoIconPixels, kPromoIconPixels);
  }
}

}  // namespace plumfall
