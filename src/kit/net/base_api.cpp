/*
 * Lets a request class send through the ApiManager and hear back by id. Its request methods get
 * the manager from EngineFor, forward their arguments and pass a callback from RouteTo, which
 * turns the outcome into onLoadOk or onLoadErr with the same idRequest. One object can thus have
 * several requests under way and tell their replies apart.
 */
#include "kit/net/base_api.h"

#include "base/format.h"
#include "base/text.h"
#include "platform/settings.h"

namespace plumfall {

// A slash at the end of the configured address is cut, so a path such as "/rank" joins with a
// single one. A path must bring its own leading slash, as none is added.
std::string BackendUrl(std::string_view path) {
  return Format("{}{}", TrimEnd(Settings().GetString("backend.url"), "/"), path);
}

void BaseApi::GetRequest(int64_t idRequest, std::string url, const RequestOptions& options) {
  if (ApiManager* engine = EngineFor(idRequest)) engine->getRequest(std::move(url), RouteTo(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, const RequestOptions& options) {
  if (ApiManager* engine = EngineFor(idRequest)) engine->postRequest(std::move(url), RouteTo(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, std::string_view data, const RequestOptions& options) {
  if (ApiManager* engine = EngineFor(idRequest)) engine->postRequest(std::move(url), data, RouteTo(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, RawBody body, const RequestOptions& options) {
  if (ApiManager* engine = EngineFor(idRequest)) {
    engine->postRequest(std::move(url), std::move(body), RouteTo(idRequest), options);
  }
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, const FormEntries& field, const FormEntries& dicfiles,
                          const RequestOptions& options) {
  if (ApiManager* engine = EngineFor(idRequest)) {
    engine->postRequest(std::move(url), field, dicfiles, RouteTo(idRequest), options);
  }
}

void BaseApi::PutRequest(int64_t idRequest, std::string url, RawBody body, const RequestOptions& options) {
  if (ApiManager* engine = EngineFor(idRequest)) {
    engine->putRequest(std::move(url), std::move(body), RouteTo(idRequest), options);
  }
}

ApiManager* BaseApi::EngineFor(int64_t idRequest) {
  ApiManager* engine = ApiManager::Instance();
  // This failure is reported at once, inside the caller's own request method, whereas the
  // manager's answers arrive on a later frame.
  if (!engine) onLoadErr(idRequest, "There is no ApiManager");
  return engine;
}

ApiManager::TextResult BaseApi::RouteTo(int64_t idRequest) {
  return Guarded([this, idRequest](bool ok, const std::string& text) {
    ok ? onLoadOk(idRequest, text) : onLoadErr(idRequest, text);
  });
}

}  // namespace plumfall
