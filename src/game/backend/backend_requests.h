#pragma once
// The backend's requests. Time-outs are in seconds; APIHub decides when most of them are made.

#include <string>
#include <string_view>

#include "game/backend/backend_replies.h"
#include "kit/net/single_ton_api.h"

namespace plumfall {

class API_GetAccessToken : public SingleTonApi<API_GetAccessToken, DataReceiveOnGetAccessToken, InFlight::OneAtATime> {
 public:
  void Request(Callback cb, const DataUser& infor, int timeOut);
};

class API_PushDataGameInforPlayer
    : public SingleTonApi<API_PushDataGameInforPlayer, DataReceiveOnGetAccessToken, InFlight::OneAtATime> {
 public:
  void Request(Callback cb, const DataUser& infor, int timeOut);
};

class API_GetRankGlobal : public SingleTonApi<API_GetRankGlobal, DataRankingGlobalReceive, InFlight::OneAtATime> {
 public:
  void Request(Callback cb, const DataUser& infor, int timeOut);
};

// Answers with the level file's bytes.
class API_DownLoadLevel : public SingleTonApi<API_DownLoadLevel, std::string, InFlight::OneAtATime> {
 public:
  void Request(Callback cb, const DataUser& infor, int version, int timeOut);
};

class API_PostLogEvent : public SingleTonApi<API_PostLogEvent, DataLogEventReceive> {
 public:
  static constexpr int kTimeoutSeconds = 15;

  void Request(Callback cb, std::string body, std::string accessToken, int timeOut = kTimeoutSeconds);
};

// The gift-code service has no address, so a check always fails.
class GiftCodeAPI : public SingleTonApi<GiftCodeAPI, GiftCodeOb> {
 public:
  void check(std::string_view code, Callback cb);
};

}  // namespace plumfall
