#pragma once
// Keeps the player's own user record, in memory and in its encrypted file.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/data/data_user.h"

namespace plumfall {

// A child of DataManager. Only the record's identity is saved: its game part starts afresh at each launch.
class DataUserManager : public Component {
 public:
  static constexpr std::string_view FILE_DATA_USER = "data_user.ssv";

  // Loads the record, or makes a new identity, and links the live profile into it.
  void Initialize();
  void SaveDataUser() const;

  // Always the same record, brought up to date with the device and the profile.
  [[nodiscard]] DataUser& GetDataUser();
  // The same, carrying the backend's password from the settings. Never log it.
  [[nodiscard]] DataUser& GetDataUserToRequestServer();
  // The same record as GetDataUser, for a list that keeps it.
  [[nodiscard]] std::shared_ptr<DataUser> ShareDataUser();

  void SetAccessToken(std::string access_token, bool isSave = true);
  void ChangeUserName(std::string newName);
  void SetRankingGlobal(int rank);
  void SetSocialInfor(std::string id);

  // These do not save.
  void SetScoreLeagues(int score) { dataUser_->game_info.score_leagues = score; }
  void SetLevel(int level) { dataUser_->game_info.level = level; }
  void SetDayInstall(int v) { dataUser_->day_install = v; }
  void AddDayLogin(int v) { dataUser_->day_login += v; }
  void AddSectionLogin(int v) { dataUser_->section_login += v; }

  [[nodiscard]] int DayInstall() const { return dataUser_->day_install; }
  [[nodiscard]] int DayLogin() const { return dataUser_->day_login; }
  [[nodiscard]] int SectionLogin() const { return dataUser_->section_login; }

 private:
  const std::shared_ptr<DataUser> dataUser_ = std::make_shared<DataUser>();
};

}  // namespace plumfall
