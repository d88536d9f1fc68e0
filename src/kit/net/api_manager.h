#pragma once
// The one component through which the kit and the game talk HTTP, and the online clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace plumfall {

class BaseApi;
struct HttpRequest;

struct RequestOptions {
  // In real seconds; below 1 there is no limit.
  int timeout = 0;
  // Answer from the cache if it holds a reply for the address.
  bool isgetCache = false;
  // Put a successful reply into the cache.
  bool isCache = false;
  // Sent as the bearer token unless it is empty.
  std::string accessToken = {};
};

// A body that travels as it is. A plain text is percent-encoded.
struct RawBody {
  std::string bytes;
};

// Names and values, in the order of sending.
using FormEntries = std::vector<std::pair<std::string, std::string>>;

// Every request returns at once and answers once, on a later frame, unless the manager is destroyed first. A callback
// may be null. Nothing is queued or retried.
class ApiManager : public Component {
 public:
  // The reply's body, or else the error's text.
  using TextResult = std::function<void(bool ok, const std::string& text)>;
  // The bytes are null after a failure.
  using BytesResult = std::function<void(bool ok, const std::string* bytes)>;
  // Unix milliseconds, or -1 after a failure.
  using TimeResult = std::function<void(bool ok, int64_t time)>;

  // The first one created, or null.
  [[nodiscard]] static ApiManager* Instance() { return instance_->Get(); }

  void getRequest(std::string url, TextResult result, const RequestOptions& options = {});
  void getRequest(std::string url, BytesResult result, const RequestOptions& options = {});
  void postRequest(std::string url, TextResult result, const RequestOptions& options = {});
  void postRequest(std::string url, std::string_view data, TextResult result, const RequestOptions& options = {});
  void postRequest(std::string url, RawBody body, TextResult result, const RequestOptions& options = {});
  // A multipart form: the fields, then the files, each given by its path.
  void postRequest(std::string url, const FormEntries& field, const FormEntries& dicfiles, TextResult result,
                   const RequestOptions& options = {});
  void putRequest(std::string url, RawBody body, TextResult result, const RequestOptions& options = {});

  // The time by the Date header of the server at "backend.clockUrl", or by the device when that setting is empty.
  void getTimeOnline(TimeResult result, int timeOut = 0);

  static void setHeader(HttpRequest& request, std::string_view accessToken);

  // The cache holds one file for each address, and nothing in it ever expires.
  [[nodiscard]] static std::string getCache(std::string_view url) { return getCacheData(url).value_or(""); }
  [[nodiscard]] static std::optional<std::string> getCacheData(std::string_view url);
  static void saveCache(std::string_view url, std::string_view reply);

  template <class T>
  [[nodiscard]] std::shared_ptr<T> checkApi() const {
    for (const auto& api : listApi) {
      if (auto match = std::dynamic_pointer_cast<T>(api)) return match;
    }
    return nullptr;
  }

  // A request object listed here serves as its class's instance in place of a new one.
  std::vector<std::shared_ptr<BaseApi>> listApi;

 private:
  void OnCreate() override;
  void Send(HttpRequest request, TextResult result, const RequestOptions& options);

  static inline AppStatic<Handle<ApiManager>> instance_;
};

}  // namespace plumfall
