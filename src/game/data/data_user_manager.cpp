/*
 * Holds one user record for the whole run and hands out that same object, refreshed by
 * CheckBaseInfor each time. Initialize must run after the profile is loaded, since it links the
 * profile and the level into the record.
 */
#include "game/data/data_user_manager.h"

#include "core/storage/save_load_util.h"
#include "game/data/data_manager.h"
#include "platform/settings.h"

namespace plumfall {

void DataUserManager::Initialize() {
  if (auto saved = SaveLoadUtil::LoadData<DataUser>(FILE_DATA_USER, true, TypeSave::Encryption)) {
    *dataUser_ = std::move(*saved);
  } else {
    dataUser_->GenerateBaseInfor();
    SaveDataUser();
  }
  // Needed after both branches: a loaded record brings its own game part, and a new one starts
  // with an empty profile.
  dataUser_->game_info.playerData = DataManager::Require().userData;
  dataUser_->game_info.level = DataManager::Level();
}

void DataUserManager::SaveDataUser() const {
  SaveLoadUtil::SaveData(dataUser_->GetInforSave(), FILE_DATA_USER, true, TypeSave::Encryption);
}

DataUser& DataUserManager::GetDataUser() { return *ShareDataUser(); }

DataUser& DataUserManager::GetDataUserToRequestServer() {
  DataUser& user = GetDataUser();
  // Set on the shared record itself, so it stays there in memory; SaveDataUser writes a copy
  // without it.
  user.password = Settings().GetString("backend.requestPassword");
  return user;
}

std::shared_ptr<DataUser> DataUserManager::ShareDataUser() {
  dataUser_->CheckBaseInfor();
  return dataUser_;
}

void DataUserManager::SetAccessToken(std::string access_token, bool isSave) {
  dataUser_->access_token = std::move(access_token);
  if (isSave) SaveDataUser();
}

void DataUserManager::ChangeUserName(std::string newName) {
  dataUser_->name = std::move(newName);
  SaveDataUser();
}

void DataUserManager::SetRankingGlobal(int rank) {
  dataUser_->game_info.rank = rank;
  SaveDataUser();
}

void DataUserManager::SetSocialInfor(std::string id) {
  dataUser_->social_id = std::move(id);
  SaveDataUser();
}

}  // namespace plumfall
