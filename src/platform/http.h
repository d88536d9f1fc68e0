#pragma once
// Requests over http and https, answered on the main thread without ever blocking it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumfall {

enum class HttpMethod { Get, Post, Put };

struct HttpHeader {
  std::string name;
  std::string value;
};

// The first header of that name, in any letter case.
[[nodiscard]] std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

// One part of a multipart form: a file if it has a file name, otherwise a plain field.
struct HttpFormPart {
  std::string name;
  std::string content;
  std::string fileName;
  std::string contentType;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;
  // If there are any, they are sent in place of the body.
  std::vector<HttpFormPart> form;
  // Real seconds for the whole exchange; 0 for no limit.
  float timeoutSeconds = 30;
  size_t maxReplyBytes = size_t{16} << 20;
};

enum class HttpOutcome {
  Success,
  // The server answered with a status outside 200 to 299. The body and the headers are there.
  ErrorStatus,
  // No usable answer: a bad address or header, no connection, a certificate that fails, a cut or oversized reply.
  ConnectionError,
  TimedOut,
};

struct HttpResponse {
  [[nodiscard]] bool Succeeded() const { return outcome == HttpOutcome::Success; }

  HttpOutcome outcome = HttpOutcome::ConnectionError;
  // 0 without an answer.
  int status = 0;
  std::vector<HttpHeader> headers;
  std::string body;
  // Empty on success. Never holds the query or a header, so it may be logged.
  std::string error;
};

using HttpRequestId = uint64_t;

// Main thread only. Requests still open when the client goes are dropped without an answer.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  // The callback runs exactly once, from a later Poll, also for an empty or malformed address. It may be null.
  virtual HttpRequestId Send(HttpRequest request, Callback callback) = 0;
  // The callback will not run. Does nothing for a request that has been answered.
  virtual void Cancel(HttpRequestId id) = 0;
  virtual void Poll() = 0;
  // Whether any request awaits its answer. A run on virtual time uses it to wait for the real network.
  [[nodiscard]] virtual bool IsBusy() const = 0;
};

// The real client. It trusts the system's certificates, or only those of the given PEM file.
[[nodiscard]] std::unique_ptr<HttpClient> MakeHttpClient(std::string trustedCertificatesFile = {});

// The client of this run.
[[nodiscard]] HttpClient& Http();

}  // namespace plumfall
