#pragma once
// The one place where the game reads and changes the player's data, and where every reward is granted.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "game/data/player_data.h"
#include "game/data/player_progress.h"
#include "game/data/wallet.h"

namespace plumfall {

class BuildingQuestSO;
class DataUserManager;
class ItemObjectContainerSO;

// What the player's data asks of the rest of the game. The application connects these.
struct DataHooks {
  // Open a reward popup of its own for these lines, and call onClose when it closes. Unset, they are credited at once.
  std::function<void(ETypeReceiveGiftt, const std::vector<DataResource>&, Action onClose)> showRewardPopup;
  // Log a claim: the level, the mode number, the lines and the place.
  Signal<int, int, const std::vector<DataResource>&, std::string_view> logClaim;
  // Count an interstitial or rewarded ad that was shown.
  Signal<> countFullScreenAd;
  // The analytics service's push-messaging token.
  std::function<std::string()> messagingToken;
};

class DataManager : public Singleton<DataManager>, public Wallet, public PlayerProgress {
 public:
  static inline AppStatic<DataHooks> hooks;

  DataManager();
  ~DataManager() override;

  // Called once by GameManager as the game starts.
  void Initialize();

  // The handler of GameEvent::OnReceiveResource. The lines are held as pending at once; onClose runs, and then they
  // are credited, when the popup closes (at once for `none`). With no lines nothing happens, not even onClose.
  void OnReceiveResource(ETypeReceiveGiftt typePopup, const std::string& where, const Action& onClose,
                         const std::vector<DataResource>& resources);

  // Makes up a name when the player has none yet.
  [[nodiscard]] std::string PlayerName();
  void SetPlayerName(std::string name);
  [[nodiscard]] static int CurrentAvatarSelect();
  static void SetCurrentAvatarSelect(int avatarId);
  [[nodiscard]] static int ScoreLeagues();
  void SetScoreLeagues(int score);

  // Stores userData.
  void SaveData();
  [[nodiscard]] static std::string userDataPref();

  // A key/value store inside the profile. Until ReloadPref opens it, reads give the default and writes are dropped.
  static void ReloadPref();
  [[nodiscard]] static std::string GetString(const std::string& key, std::string defaultValue = {});
  [[nodiscard]] static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetString(const std::string& key, std::string newValue);
  static void SetInt(const std::string& key, int newValue);

  [[nodiscard]] plumfall::DataUserManager& DataUserManager() const;
  // The set of building chapters in use.
  [[nodiscard]] BuildingQuestSO& BuildingQuestContainer();

  // Every goal and placeable object, the fruits included.
  const ItemObjectContainerSO& itemObjectContainer;
  const ItemObjectContainerSO& boosterContainer;
  // In the order of the avatar ids, from 0.
  const ItemObjectContainerSO& avatarContainer;
  std::vector<BuildingQuestSO> buildingQuestConfigs;
  // The profile, shared with the player's user record.
  const std::shared_ptr<PlayerData> userData;

 protected:
  void OnCreate() override;

 private:
  using KeyValues = std::map<std::string, std::string>;

  void onShowAdsDone(int typeAds);

  static inline AppStatic<std::optional<KeyValues>> userDicDataPref_;
  Handle<plumfall::DataUserManager> dataUserManager_;
};

}  // namespace plumfall
