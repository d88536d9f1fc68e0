/*
 * Fills, serialises and trims the user record. A new record gets its identity from
 * GenerateBaseInfor; CheckBaseInfor then refreshes it from the device, the SDK and the profile,
 * and GetInforSave makes the reduced copy for the disk. The avatar id lives in the shared profile,
 * so DataGame reads and writes it through playerData.
 */
#include "game/data/data_user.h"

#include "base/format.h"
#include "base/random.h"
#include "game/data/data_manager.h"
#include "game/data/item_objects.h"
#include "game/data/record_fields.h"
#include "kit/device/game_helper.h"
#include "kit/startup/app_config.h"
#include "kit/startup/sdk_manager.h"
#include "platform/crypto.h"

namespace plumfall {
namespace {

constexpr const char* kUnknownCountry = "default";

}  // namespace

void DataUser::Fields(Archive& a) {
  NullableField(a, "player_uuid", player_uuid);
  NullableField(a, "device_id", device_id);
  NullableField(a, "social_id", social_id);
  NullableField(a, "platform", platform);
  NullableField(a, "name", name);
  NullableField(a, "country", country);
  NullableField(a, "password", password);
  NullableField(a, "access_token", access_token);
  NullableField(a, "gcm_id", gcm_id);
  NullableField(a, "media_name", media_name);
  a.Field("media_type", media_type);
  a.Field("ver_app", ver_app);
  a.Field("day_install", day_install);
  a.Field("day_login", day_login);
  a.Field("section_login", section_login);
  a.Field("game_info", game_info);
}

void DataRankingGlobal::Fields(Archive& a) {
  a.Field("global_rank", global_rank);
  a.Field("player_global_rank", player_global_rank);
}

void DataGame::Fields(Archive& a) {
  a.Field("playerData", playerData);
  a.Field("score_leagues", score_leagues);
  a.Field("level", level);
  a.Field("classic_high_score", classic_high_score);
  a.Field("rank", rank);
  a.Field("has_golden_name", has_golden_name);
  a.Field("time_login_new_day", time_login_new_day);
  a.Field("type_player", type_player);

  // The id also travels as a field of its own. It is read after playerData, so it overrides the id
  // inside the profile; read earlier, it would be lost when playerData is replaced. A missing
  // field leaves the optional empty and the profile as it is.
  std::optional<int> avatarId;
  if (!a.IsReading()) avatarId = avatar_id();
  a.Field("avatar_id", avatarId);
  if (a.IsReading() && avatarId) SetAvatarId(*avatarId);
}

int DataGame::avatar_id() const { return playerData ? playerData->avatar_id : RandomAvatarId(); }

// Creates a profile if the record has none. Otherwise the change shows in every copy of the
// record, as they share playerData.
void DataGame::SetAvatarId(int avatarId) {
  if (!playerData) playerData = std::make_shared<PlayerData>();
  playerData->avatar_id = avatarId;
}

void DataUser::GenerateBaseInfor() {
  player_uuid = NewPlayerId();
  if (name.empty()) name = Format("User#{:04}", SharedRandom().Range(0, 10'000'000));
  platform = AppConfig::platformName;
}

// Each source may be absent, and the fields it would supply then keep their values; only an empty
// country falls back to "default". A known country is not looked up again.
void DataUser::CheckBaseInfor() {
  const GameHelper* device = GameHelper::Instance();
  if (country.empty() || country == kUnknownCountry) {
    country = device && !device->countryCode().empty() ? device->countryCode() : kUnknownCountry;
  }
  if (const SDKManager* sdk = SDKManager::Instance()) {
    media_type = static_cast<int>(sdk->mediaType);
    media_name = sdk->mediaName;
  }
  ver_app = AppConfig::verapp;
  if (DataManager::hooks->messagingToken) gcm_id = DataManager::hooks->messagingToken();
  // PlayerName may make up a name and save it, and it replaces the name that GenerateBaseInfor
  // gave.
  if (DataManager* data = DataManager::Instance()) name = data->PlayerName();
  if (device) device_id = device->ReportedId();
}

DataUser DataUser::GetInforSave() const {
  DataUser identity = *this;
  identity.country.clear();
  identity.password.clear();
  // Gives the copy a new, empty profile of its own. Clearing the fields through playerData instead
  // would wipe the live profile, which the copy shares until this line.
  identity.game_info = {};
  return identity;
}

std::string NewPlayerId() { return "android_" + NewUuid(); }

int RandomAvatarId() {
  const DataManager* data = DataManager::Instance();
  // Ids count from 0, so starting at 1 leaves out the first avatar. Without a DataManager both
  // bounds are 1.
  return SharedRandom().Range(1, data ? static_cast<int>(data->avatarContainer.container.size()) : 1);
}

}  // namespace plumfall
