/*
 * Sends HTTP requests and hands the outcome to a callback, with an optional file cache and a clock
 * read from a server's Date header. The get, post and put methods reduce their arguments to an
 * HttpRequest and pass it to Send, which answers from the cache or else adds the headers and time
 * limit and goes to the network. Answers come through CallAfter or the HTTP client, not from
 * inside the call. getTimeOnline builds its own request and uses neither the cache nor setHeader.
 */
#include "kit/net/api_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "core/storage/down_load_util.h"
#include "kit/net/http_date.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/network.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr size_t kShortestCached = 6;
constexpr float kCachedReplySeconds = 0.2f;
constexpr int64_t kNoTime = -1;

HttpRequest MakeRequest(HttpMethod method, std::string url, std::string body = {}) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.body = std::move(body);
  return request;
}

// A negative limit becomes 0, which stands for no limit: -5 gives 0, and 30 gives 30.
float TimeLimit(int seconds) { return static_cast<float>(std::max(seconds, 0)); }

std::string CachePath(std::string_view url) { return DownLoadUtil::CachePathOf(url, DownloadKind::Text); }

}  // namespace

void ApiManager::OnCreate() {
  if (Instance()) return;
  *instance_ = this;
  if (!Object().Parent()) Object().KeepAcrossScenes();
}

void ApiManager::getRequest(std::string url, TextResult result, const RequestOptions& options) {
  Send(MakeRequest(HttpMethod::Get, std::move(url)), std::move(result), options);
}

void ApiManager::getRequest(std::string url, BytesResult result, const RequestOptions& options) {
  // The pointer leads to the text callback's own string, so the receiver must use or copy the
  // bytes before it returns. The error's text is dropped on this route, and a failure shows only
  // as false with null.
  const auto asBytes = [result = std::move(result)](bool ok, const std::string& reply) {
    if (result) result(ok, ok ? &reply : nullptr);
  };
  getRequest(std::move(url), TextResult(asBytes), options);
}

void ApiManager::postRequest(std::string url, TextResult result, const RequestOptions& options) {
  postRequest(std::move(url), RawBody(), std::move(result), options);
}

// The body is encoded as a form although it is declared as JSON: the log server expects just that.
void ApiManager::postRequest(std::string url, std::string_view data, TextResult result, const RequestOptions& options) {
  postRequest(std::move(url), RawBody{PercentEncode(data)}, std::move(result), options);
}

void ApiManager::postRequest(std::string url, RawBody body, TextResult result, const RequestOptions& options) {
  Send(MakeRequest(HttpMethod::Post, std::move(url), std::move(body.bytes)), std::move(result), options);
}

void ApiManager::postRequest(std::string url, const FormEntries& field, const FormEntries& dicfiles, TextResult result,
                             const RequestOptions& options) {
  HttpRequest request = MakeRequest(HttpMethod::Post, std::move(url));
  for (const auto& [name, value] : field) request.form.push_back({name, value, {}, {}});
  for (const auto& [name, path] : dicfiles) {
    std::optional<std::string> content = ReadFile(path);
    // One unreadable file gives up the whole form before anything is sent. The failure goes
    // through CallAfter so that the caller does not get its answer while still inside this method.
    if (!content) {
      const auto fail = [result, error = "Cannot read " + path] { result(false, error); };
      if (result) CallAfter(0, TimeMode::Unscaled, fail);
      return;
    }
    // Only the last part of the path travels as the file's name: "saves/log.txt" is sent as
    // "log.txt", and a path without a slash is sent whole.
    request.form.push_back({name, std::move(*content), path.substr(path.find_last_of("/\\") + 1), {}});
  }
  Send(std::move(request), std::move(result), options);
}

void ApiManager::putRequest(std::string url, RawBody body, TextResult result, const RequestOptions& options) {
  Send(MakeRequest(HttpMethod::Put, std::move(url), std::move(body.bytes)), std::move(result), options);
}

void ApiManager::Send(HttpRequest request, TextResult result, const RequestOptions& options) {
  // A function that does nothing takes the place of null, so the code below can call result
  // without a check.
  if (!result) result = [](bool, const std::string&) {};
  if (options.isgetCache && IsNetworkReachable()) {
    // getCache gives an empty string for a missing file, so the length test covers a miss as well
    // as a reply under 6 bytes. Both go on to the network.
    if (std::string cached = getCache(request.url); cached.size() >= kShortestCached) {
      const auto answer = [result, cached = std::move(cached)] { result(true, cached); };
      CallAfter(kCachedReplySeconds, TimeMode::Unscaled, answer);
      return;
    }
  }

  setHeader(request, options.accessToken);
  request.timeoutSeconds = TimeLimit(options.timeout);
  // Takes its own copy of the address, because the request is moved away below while saveCache
  // needs the address when the reply arrives.
  const auto answer = [result, url = request.url, isCache = options.isCache](const HttpResponse& response) {
    if (!response.Succeeded()) return result(false, response.error);
    // The caller is served before the file is written. A failed response has already returned
    // above, so an error does not replace a reply that was cached earlier.
    result(true, response.body);
    if (isCache) saveCache(url, response.body);
  };
  Http().Send(std::move(request), Guarded(answer));
}

void ApiManager::setHeader(HttpRequest& request, std::string_view accessToken) {
  // A multipart form cannot be read without its own content type, which names the boundary.
  if (request.form.empty()) request.headers.push_back({"Content-Type", "application/json"});
  if (!accessToken.empty()) request.headers.push_back({"Authorization", Format("Bearer {}", accessToken)});
}

void ApiManager::getTimeOnline(TimeResult result, int timeOut) {
  if (!result) return;
  HttpRequest request = MakeRequest(HttpMethod::Get, Settings().GetString("backend.clockUrl"));
  if (request.url.empty()) {
    // The integer division drops the milliseconds, which brings the device's time to the whole
    // seconds of a Date header: 1700000000987 becomes 1700000000000.
    const auto answer = [result] { result(true, Clock().NowMs() / kMsPerSecond * kMsPerSecond); };
    CallAfter(0, TimeMode::Unscaled, answer);
    return;
  }

  request.timeoutSeconds = TimeLimit(timeOut);
  const auto answer = [result](const HttpResponse& response) {
    // Only the header counts here, and the reply's body is ignored. A failed response and a date
    // that cannot be parsed end alike, with false and -1.
    const std::optional<int64_t> time =
        response.Succeeded() ? ParseHttpDate(FindHeader(response.headers, "date").value_or("")) : std::nullopt;
    result(time.has_value(), time.value_or(kNoTime));
  };
  Http().Send(std::move(request), Guarded(answer));
}

std::optional<std::string> ApiManager::getCacheData(std::string_view url) {
  const std::string path = CachePath(url);
  std::optional<std::string> reply = ReadFile(path);
  // A missing file is an ordinary miss and stays silent; only a file that exists but cannot be
  // read is logged.
  if (!reply && FileExists(path)) LogWarning("dodev: ApiManager-getCache err=The file cannot be read");
  return reply;
}

void ApiManager::saveCache(std::string_view url, std::string_view reply) {
  // The minimum holds for the address as well as the reply. A reply of 5 bytes is not stored, and
  // an older file for that address stays as it was.
  if (url.size() < kShortestCached || reply.size() < kShortestCached) return;
  DownLoadUtil::checkDirecCache();
  // The atomic write keeps a reader from finding half a reply. It goes without a sync, as a cached
  // reply that is lost can be fetched again.
  if (!WriteFileAtomically(CachePath(url), reply, Durability::Unsynced)) {
    LogWarning("dodev: ApiManager-saveCache err=The file cannot be written");
  }
}

}  // namespace plumfall
