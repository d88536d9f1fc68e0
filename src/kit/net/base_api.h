#pragma once
// The base of the request objects: it hands a request to ApiManager and routes the answer by the request's id.

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/net/api_manager.h"

namespace plumfall {

// The address of a path on the backend that the settings name. Without one it is an address that fails at once.
[[nodiscard]] std::string BackendUrl(std::string_view path);

// While the scene has no ApiManager, a request fails inside the call.
class BaseApi : public Tracked {
 public:
  virtual void onLoadOk(int64_t idRequest, const std::string& data) = 0;
  virtual void onLoadErr(int64_t idRequest, const std::string& err) = 0;

 protected:
  void GetRequest(int64_t idRequest, std::string url, const RequestOptions& options);
  void PostRequest(int64_t idRequest, std::string url, const RequestOptions& options);
  void PostRequest(int64_t idRequest, std::string url, std::string_view data, const RequestOptions& options);
  void PostRequest(int64_t idRequest, std::string url, RawBody body, const RequestOptions& options);
  void PostRequest(int64_t idRequest, std::string url, const FormEntries& field, const FormEntries& dicfiles,
                   const RequestOptions& options);
  void PutRequest(int64_t idRequest, std::string url, RawBody body, const RequestOptions& options);

 private:
  // Null after failing the request.
  [[nodiscard]] ApiManager* EngineFor(int64_t idRequest);
  [[nodiscard]] ApiManager::TextResult RouteTo(int64_t idRequest);
};

}  // namespace plumfall
