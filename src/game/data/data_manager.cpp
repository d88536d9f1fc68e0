/*
 * Keeps the player's profile as one JSON text in the preferences and passes received rewards
 * through a pending record before they are credited. OnCreate loads the profile into userData and
 * only then starts the user record, which shares that same object. The name, avatar and key/value
 * setters change userData and end in SaveData, which writes the whole profile again. The key/value
 * store travels inside the profile as a JSON text of its own, which ReloadPref opens and SaveData
 * refreshes.
 */
#include "game/data/data_manager.h"

#include "base/random.h"
#include "core/events/game_event.h"
#include "core/resources/game_res.h"
#include "game/data/building_tables.h"
#include "game/data/data_user_manager.h"
#include "game/data/item_objects.h"
#include "game/data/pending_rewards.h"
#include "game/data/preference.h"
#include "game/data/record_fields.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {
namespace {

constexpr Preference<std::string> kUserData{"user_data"};
constexpr Preference<int> kSelectedAvatar{"SelectedAvatarID"};
constexpr Preference<int> kScoreLeagues{"score_leagues"};

// The ad manager gates banners by the Normal level. This game has no such levels, so the gates are held open.
constexpr int kLevelPastBannerGates = 99;

}  // namespace

// userData points to one object for the manager's whole life: loading fills it in place, so
// whoever shares the pointer sees the loaded values. buildingQuestConfigs is the manager's own
// vector, which BuildingQuestContainer may extend.
DataManager::DataManager()
    : itemObjectContainer(ItemObjectContainerSO::Items()),
      boosterContainer(ItemObjectContainerSO::Boosters()),
      avatarContainer(ItemObjectContainerSO::Avatars()),
      buildingQuestConfigs(PackagedTable<std::vector<BuildingQuestSO>>("Data/BuildingQuests")),
      userData(std::make_shared<PlayerData>()) {}

DataManager::~DataManager() = default;

void DataManager::OnCreate() {
  Singleton::OnCreate();
  GameEvent::OnReceiveResource->Connect(this, &DataManager::OnReceiveResource);

  // With nothing stored, the fresh profile from the constructor stays, without a warning.
  if (const std::string stored = userDataPref(); !stored.empty()) {
    const std::optional<PlayerData> profile = FromJson<PlayerData>(stored);
    if (!profile) LogWarning("The stored profile cannot be read; starting a new one");
    *userData = profile.value_or(*userData);
  }
  dataUserManager_ = Object().GetInChildren<plumfall::DataUserManager>();
  dataUserManager_->Initialize();
}

void DataManager::Initialize() {
  AdsHelper::CBShowFullGift->Connect(this, &DataManager::onShowAdsDone);
  GameRes::SetLevel(Level_type::Normal, kLevelPastBannerGates);
  PendingRewards::CreditLeftovers();
}

void DataManager::onShowAdsDone(int typeAds) {
  if (typeAds == AdsHelper::kFullShown || typeAds == AdsHelper::kGiftShown) hooks->countFullScreenAd.Emit();
}

void DataManager::OnReceiveResource(ETypeReceiveGiftt typePopup, const std::string& where, const Action& onClose,
                                    const std::vector<DataResource>& resources) {
  if (resources.empty()) return;

  // The caller's close action may free or change what it passed.
  const std::vector<DataResource> lines = resources;
  const std::string place = where;
  // Hold runs while this closure is being built, so the lines are already pending before any popup
  // opens. Credit comes last, so the caller's close action runs while the lines are still
  // uncredited.
  const Action close = [onClose, pending = PendingRewards::Hold(lines, place)] {
    if (onClose) RunIsolated(onClose);
    PendingRewards::Credit(pending);
  };
  // A popup type with no popup hook connected also takes the direct path; otherwise nothing would
  // run close and the lines would stay pending.
  if (typePopup != ETypeReceiveGiftt::none && hooks->showRewardPopup) {
    hooks->showRewardPopup(typePopup, lines, close);
  } else {
    close();
  }
  // Logged once the popup has been asked for, not when it closes. Lines without a place are
  // credited but not logged.
  if (!place.empty()) hooks->logClaim.Emit(Level(), static_cast<int>(EGameMode::ADVENTURE), lines, place);
}

std::string DataManager::PlayerName() {
  // The made-up name is stored at once, so later calls return the same one. The number is padded
  // to six digits: 42 gives user#000042.
  if (userData->playerName.empty()) SetPlayerName(Format("user#{:06}", SharedRandom().Range(0, 100'000)));
  return userData->playerName;
}

void DataManager::SetPlayerName(std::string name) {
  // A copy, because the next line moves name away.
  userData->playerName = name;
  dataUserManager_->ChangeUserName(std::move(name));
  SaveData();
}

int DataManager::CurrentAvatarSelect() { return kSelectedAvatar.Get(); }

// The id is kept twice: CurrentAvatarSelect reads the preference, while the user record takes
// avatar_id from the profile.
void DataManager::SetCurrentAvatarSelect(int avatarId) {
  kSelectedAvatar.Set(avatarId);
  DataManager& data = Require();
  data.userData->avatar_id = avatarId;
  data.SaveData();
}

int DataManager::ScoreLeagues() { return kScoreLeagues.Get(); }

void DataManager::SetScoreLeagues(int score) {
  kScoreLeagues.Set(score);
  dataUserManager_->SetScoreLeagues(score);
}

void DataManager::SaveData() {
  // A store that this run has not opened keeps what an earlier run put there.
  if (*userDicDataPref_ || userData->prefData.empty()) userData->prefData = ToJson(*userDicDataPref_);
  // Comes last because prefData is itself a part of the profile written here.
  kUserData.Set(ToJson(*userData));
}

std::string DataManager::userDataPref() { return kUserData.Get(); }

void DataManager::ReloadPref() {
  LogInfo("Reload");
  *userDicDataPref_ = FromJson<KeyValues>(Require().userData->prefData).value_or(KeyValues());
}

std::string DataManager::GetString(const std::string& key, std::string defaultValue) {
  const auto& store = *userDicDataPref_;
  return store && store->contains(key) ? store->at(key) : std::move(defaultValue);
}

int DataManager::GetInt(const std::string& key, int defaultValue) {
  // Integers are stored as decimal text, so a text that does not parse gives the default, as a
  // missing key does.
  return ParseInt(GetString(key)).value_or(defaultValue);
}

void DataManager::SetString(const std::string& key, std::string newValue) {
  auto& store = *userDicDataPref_;
  if (!store) return;
  (*store)[key] = std::move(newValue);
  Require().SaveData();
}

void DataManager::SetInt(const std::string& key, int newValue) { SetString(key, std::to_string(newValue)); }

DataUserManager& DataManager::DataUserManager() const { return *dataUserManager_; }

BuildingQuestSO& DataManager::BuildingQuestContainer() {
  // Guarantees at least one set, so the remainder below never divides by zero.
  if (buildingQuestConfigs.empty()) buildingQuestConfigs.emplace_back();
  // A negative index counts as 0 and one past the end wraps round: with 3 sets, 4 gives set 1 and
  // -2 gives set 0.
  const auto remoteIndex = static_cast<size_t>(std::max(0, CF_ConfigBuildingQuest()));
  return buildingQuestConfigs[remoteIndex % buildingQuestConfigs.size()];
}

}  // namespace plumfall
