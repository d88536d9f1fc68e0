/*
 * Builds the address, body and options of the backend's requests. The methods share one path:
 * Begin takes the callback and may give an id, and a request goes out under that id only if there
 * is one. Without an id the method ends with nothing sent.
 */
#include "game/backend/backend_requests.h"

#include "base/text.h"

namespace plumfall {
namespace {

std::string PlayerUrl(std::string_view path, const DataUser& user) {
  // The id is escaped because a character such as & or # in it would otherwise end the parameter
  // early.
  return BackendUrl(Format("{}?player_uuid={}", path, PercentEncode(user.player_uuid)));
}

RequestOptions As(const DataUser& user, int timeOut) { return {.timeout = timeOut, .accessToken = user.access_token}; }

}  // namespace

void API_GetAccessToken::Request(Callback cb, const DataUser& infor, int timeOut) {
  if (const auto id = Begin(std::move(cb))) {
    // Unlike the push and the ranking fetch, this passes no access token, since it is the request
    // that obtains one.
    PostRequest(*id, PlayerUrl("/api/auth/access-token", infor), RawBody{ToJson(infor)}, {.timeout = timeOut});
  }
}

void API_PushDataGameInforPlayer::Request(Callback cb, const DataUser& infor, int timeOut) {
  if (const auto id = Begin(std::move(cb))) {
    PutRequest(*id, PlayerUrl("/api/player/game-info", infor), RawBody{ToJson(infor)}, As(infor, timeOut));
  }
}

void API_GetRankGlobal::Request(Callback cb, const DataUser& infor, int timeOut) {
  if (const auto id = Begin(std::move(cb))) {
    GetRequest(*id, PlayerUrl("/api/players/global-rank", infor), As(infor, timeOut));
  }
}

void API_DownLoadLevel::Request(Callback cb, const DataUser& infor, int version, int timeOut) {
  if (const auto id = Begin(std::move(cb))) {
    // The file is chosen by version rather than by player, so the address carries no player_uuid;
    // the token still goes along in the options.
    GetRequest(*id, BackendUrl(Format("/api/setting-level-file?version={}", version)), As(infor, timeOut));
  }
}

void API_PostLogEvent::Request(Callback cb, std::string body, std::string accessToken, int timeOut) {
  if (const auto id = Begin(std::move(cb))) {
    PostRequest(*id, BackendUrl("/api/event-log"), RawBody{std::move(body)},
                {.timeout = timeOut, .accessToken = std::move(accessToken)});
  }
}

void GiftCodeAPI::check(std::string_view /*code*/, Callback cb) {
  if (const auto id = Begin(std::move(cb))) PostRequest(*id, "", {});
}

}  // namespace plumfall
