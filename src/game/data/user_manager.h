#pragma once
// Makes the other players of the race, the ranking challenge and the global ranking when no backend list is at hand.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/data_user.h"
#include "game/data/manager_registry.h"

namespace plumfall {

class UserManager : public Component, public IManagerComposition {
 public:
  using Users = std::vector<DataUser>;

  static constexpr std::string_view FILE_EVENT_USER = "event_user_";
  static constexpr std::string_view FILE_LIST_DATA_USER = "list_data_user.xyz";

  [[nodiscard]] std::string GetName() const override { return "UserManager"; }

  // That many users: a share of stored real ones first, if there are any, then simulated ones.
  [[nodiscard]] Users GenUserInEventRace(int maxUser) { return genUserEvent(maxUser, maxUser); }
  [[nodiscard]] Users GetListDataUserRandom(int maxRandom) { return genUserEvent(maxRandom, maxRandom); }
  // The first `used` users of such a list. The rest are never made: tens of thousands would take several frames.
  [[nodiscard]] Users GetListDataUserRandom(int maxRandom, int used) { return genUserEvent(maxRandom, used); }
  // A hundred simulated users, highest level first, and the player at a rank far below them.
  [[nodiscard]] DataRankingGlobal GetFakeRankingGlobal() const;

  // An event's users are made once and kept in a file until the event closes.
  void GetUserInEvent(const std::string& eventId, int maxUser, const std::function<void(const Users&)>& cb);
  void SaveUserInEvent(const std::string& eventId, Users users);
  void ClearUserInEvent(const std::string& eventId);

  // Stores the real users, which are mixed into new lists.
  void saveListDataUser() const;

 protected:
  void OnCreate() override;

 private:
  [[nodiscard]] Users genUserEvent(int maxUser, int used);
  [[nodiscard]] Users getRealDataUser(int quota);

  std::map<std::string, Users> dicDataUserEvent_;
  Users listDataUser_;
};

}  // namespace plumfall
