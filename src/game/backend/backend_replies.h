#pragma once
// What the backend answers to its requests.

#include <optional>
#include <string>
#include <vector>

#include "game/data/data_user.h"

namespace plumfall {

struct BackendReply {
  void Fields(Archive& a);

  bool success = false;
  std::string message;
};

using DataLogEventReceive = BackendReply;

struct DataAccessToken {
  void Fields(Archive& a);

  std::string access_token;
  std::string token_type;
};

struct DataReceiveOnGetAccessToken : BackendReply {
  void Fields(Archive& a);
  [[nodiscard]] bool GrantsToken() const { return success && data && !data->access_token.empty(); }

  std::optional<DataAccessToken> data;
};

struct DataRankingGlobalReceive : BackendReply {
  void Fields(Archive& a);

  std::optional<DataRankingGlobal> data;
};

struct DataReceiveOnDownloadLevel {
  void Fields(Archive& a);

  int version = 0;
  std::string data;
};

struct ApiResultOb {
  void Fields(Archive& a);

  std::string message;
  int status = 0;
};

struct GiftCodeRewardOb {
  void Fields(Archive& a);

  int amount = 0;
  int type = 0;
};

struct GiftCodeOb {
  void Fields(Archive& a);
  // No type of gift stands for one of the game's resources, so nothing is granted.
  void RcvReward() const {}

  std::string message;
  std::vector<GiftCodeRewardOb> rewards;
  int status = 0;
};

}  // namespace plumfall
