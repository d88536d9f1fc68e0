#pragma once
// What every request class shares: one object for the run, request ids, waiting callbacks and the reading of replies.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "base/archive.h"
#include "base/log.h"
#include "kit/net/base_api.h"
#include "platform/clock.h"

namespace plumfall {

// With OneAtATime, a request made while another of its class is unanswered is dropped and never calls back.
enum class InFlight { AnyNumber, OneAtATime };

// T is the request class and TObj its reply: a record read from JSON, or std::string for the bytes as they came.
template <class T, class TObj, InFlight kInFlight = InFlight::AnyNumber>
class SingleTonApi : public BaseApi {
 public:
  // The reply is null after any failure, and for a body that is empty or JSON's null.
  using Callback = std::function<void(const TObj* reply)>;

  [[nodiscard]] static T* Instance() {
    if (!*instance_ && ApiManager::Instance()) *instance_ = ApiManager::Instance()->checkApi<T>();
    if (!*instance_) *instance_ = std::make_shared<T>();
    return instance_->get();
  }

  // Gives the id under which the callback waits. Ids only rise, whatever the clock does.
  int64_t addQueueCallback(int64_t idRequest, Callback callBack) {
    if (!callBack) return idRequest;
    idCurrMax_ = idCurrMax_ < 0 ? idRequest : std::max(idRequest, idCurrMax_ + 1);
    callBacks_[idCurrMax_] = std::move(callBack);
    return idCurrMax_;
  }

  void onLoadOk(int64_t idRequest, const std::string& data) override {
    if constexpr (std::is_same_v<TObj, std::string>) {
      Process(idRequest, &data);
    } else if (const std::optional<TObj> reply = FromJson<TObj>(data)) {
      Process(idRequest, &*reply);
    } else {
      OnError(idRequest, "The reply holds no record");
    }
  }

  void onLoadErr(int64_t idRequest, const std::string& err) override { OnError(idRequest, err); }

 protected:
  // Gives the id to send with, or nothing if the request is to be dropped.
  [[nodiscard]] std::optional<int64_t> Begin(Callback callback) {
    if (kInFlight == InFlight::OneAtATime && countRequest_ >= maxRequest) return std::nullopt;
    ++countRequest_;
    // A request that nobody waits for needs an id of its own too, or its reply would reach another's callback.
    if (!callback) callback = [](const TObj*) {};
    return addQueueCallback(Clock().NowMs(), std::move(callback));
  }

  virtual void OnError(int64_t idRequest, const std::string& /*error*/) { Answer(idRequest, nullptr); }
  virtual void Process(int64_t idRequest, const TObj* data) { Answer(idRequest, data); }

 private:
  static constexpr int maxRequest = 1;

  // The request is over before its callback runs, so the callback may send the next one, or throw.
  void Answer(int64_t idRequest, const TObj* reply) {
    const auto waiting = callBacks_.extract(idRequest);
    if (!waiting) return;
    countRequest_ = std::max(0, countRequest_ - 1);
    RunIsolated([&] { waiting.mapped()(reply); });
  }

  static inline AppStatic<std::shared_ptr<T>> instance_;
  int64_t idCurrMax_ = -1;
  int countRequest_ = 0;
  std::map<int64_t, Callback> callBacks_;
};

}  // namespace plumfall
