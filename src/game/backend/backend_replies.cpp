/*
 * Binds the members of the backend's replies to the keys they have in an Archive. The strings must
 * match the backend's spelling, whatever the members are called.
 */
#include "game/backend/backend_replies.h"

#include "base/archive.h"

namespace plumfall {

void BackendReply::Fields(Archive& a) {
  a.Field("success", success);
  a.Field("message", message);
}

void DataAccessToken::Fields(Archive& a) {
  a.Field("access_token", access_token);
  a.Field("token_type", token_type);
}

void DataReceiveOnGetAccessToken::Fields(Archive& a) {
  // This method hides the one in BackendReply, so without the explicit call success would stay
  // false and GrantsToken would refuse the reply.
  BackendReply::Fields(a);
  a.Field("data", data);
}

void DataRankingGlobalReceive::Fields(Archive& a) {
  BackendReply::Fields(a);
  a.Field("data", data);
}

void DataReceiveOnDownloadLevel::Fields(Archive& a) {
  // There is no success flag in this record; it does not derive from BackendReply.
  a.Field("version", version);
  a.Field("data", data);
}

void ApiResultOb::Fields(Archive& a) {
  a.Field("message", message);
  a.Field("status", status);
}

void GiftCodeRewardOb::Fields(Archive& a) {
  a.Field("amount", amount);
  a.Field("type", type);
}

void GiftCodeOb::Fields(Archive& a) {
  a.Field("message", message);
  a.Field("rewards", rewards);
  a.Field("status", status);
}

}  // namespace plumfall
