/*
 * Drives HTTP requests through libcurl's multi interface, so that open transfers advance a little
 * on each Poll. Send wraps a request in a Transfer, which sets up its own easy handle, and stores
 * it under a new id; a request that fails at this stage is only marked as finished. Poll lets the
 * library work, passes each result to its Transfer through the pointer kept in the handle, then
 * takes the finished ones out of the map and answers them. Destroying a Transfer detaches it from
 * the library, so Cancel merely removes it from the map.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"

namespace plumfall {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;

// Turns a C clean-up function into a deleter type, so that an owning pointer to a library handle
// needs no room for a function pointer.
template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

// A line break would let a value write headers of its own.
bool IsWellFormed(const HttpHeader& header) {
  // The length is given because the zero byte would otherwise end the text, and would not be
  // searched for.
  constexpr std::string_view kBreaks("\r\n\0", 3);
  return !header.name.empty() && !ContainsText(header.name, ":") &&
         (header.name + header.value).find_first_of(kBreaks) == std::string::npos;
}

// One request, from sending to its answer.
class Transfer {
 public:
  Transfer(HttpRequest request, HttpClient::Callback callback)
      : request_(std::move(request)), callback_(std::move(callback)) {}
  // Runs before the members are destroyed, so the easy handle leaves the multi handle before it is
  // itself cleaned up.
  ~Transfer() {
    if (multi_) curl_multi_remove_handle(multi_, easy_.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void Start(CURLM* multi, const std::string& trustedCertificatesFile) {
    // The library would guess a scheme, and stop reading at a zero byte.
    if (!ContainsText(request_.url, "://") || request_.url.find('\0') != std::string::npos) {
      return Fail(request_.url.empty() ? "No address" : "Malformed address");
    }
    if (!std::ranges::all_of(request_.headers, IsWellFormed)) return Fail("Malformed header");

    easy_.reset(curl_easy_init());
    if (!easy_) return Fail("The network library did not start");
    SetConnectionOptions();
    SetTrust(trustedCertificatesFile);
    SetHeaders();
    SetBody();
    if (curl_multi_add_handle(multi, easy_.get()) != CURLM_OK) return Fail("The network library did not start");
    // Set only once the handle has been added, so that the destructor never removes one that was
    // not.
    multi_ = multi;
  }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      Fail(isTooLarge_ ? "The reply is too large" : curl_easy_strerror(result));
      // Must follow Fail, which replaces the whole response and so resets the outcome to
      // ConnectionError.
      if (result == CURLE_OPERATION_TIMEDOUT) response_.outcome = HttpOutcome::TimedOut;
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // A 204 is a success; a 304, or a redirect that was not followed, is an ErrorStatus.
    response_.outcome = status >= 200 && status <= 299 ? HttpOutcome::Success : HttpOutcome::ErrorStatus;
    if (!response_.Succeeded()) response_.error = Format("HTTP {}", status);
    // The -1 asks for the headers of the last response, so those of followed redirects are left
    // out.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
      response_.headers.push_back({header->name, header->value});
    }
    isFinished_ = true;
  }

  void Answer() const {
    if (callback_) RunIsolated([this] { callback_(response_); });
  }

  [[nodiscard]] bool IsFinished() const { return isFinished_; }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  void SetConnectionOptions() {
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // A redirect would carry our headers, which may hold a token, to whichever host it names.
    Set(CURLOPT_FOLLOWLOCATION, request_.method == HttpMethod::Get && request_.headers.empty() ? 1L : 0L);
    // A request that began on https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request_.url).starts_with("https:") ? "https" : kProtocols);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Rounded up because 0 means no limit to the library: 0.0004 seconds become 1 millisecond, not
    // 0. A negative time counts as 0.
    Set(CURLOPT_TIMEOUT_MS, SaturatingCast<long>(std::ceil(std::max(request_.timeoutSeconds, 0.0f) * 1000)));
    Set(CURLOPT_ACCEPT_ENCODING, "");
    // Keeps the library from using signals, which act on the whole process.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
  }

  void SetTrust(const std::string& certificatesFile) {
    const char* none = nullptr;
    const char* systemFolder = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_CAPATH, &systemFolder);
    if (!certificatesFile.empty()) {
      Set(CURLOPT_CAINFO, certificatesFile.c_str());
      // Clears the default folder, so that the given file is the only source of trust.
      Set(CURLOPT_CAPATH, none);
    } else if (systemFolder) {
      // The folder is read one certificate at a time; parsing the whole bundle would take several frames.
      Set(CURLOPT_CAINFO, none);
    }
  }

  void SetHeaders() {
    const auto add = [this](const std::string& line) {
      // The old head is released first, since append returns the head of the same list and reset
      // would otherwise free it.
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    };
    // To the library, "Name;" is an empty header and "Name:" takes one of its own away.
    for (const auto& [name, value] : request_.headers) add(value.empty() ? name + ";" : name + ": " + value);
    // Stops the library from announcing a larger body with "Expect: 100-continue" and waiting for
    // the server's consent.
    add("Expect:");
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void SetBody() {
    if (request_.method == HttpMethod::Get) return;
    // The body options below make the request a POST; this changes only the verb that is sent.
    if (request_.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
    if (request_.form.empty()) {
      // With the size given, the body may hold zero bytes. The library keeps a pointer to the body
      // and does not copy it, so request_ must stay unchanged during the transfer.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      return Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    form_.reset(curl_mime_init(easy_.get()));
    for (const HttpFormPart& field : request_.form) {
      curl_mimepart* part = curl_mime_addpart(form_.get());
      curl_mime_name(part, field.name.c_str());
      curl_mime_data(part, field.content.data(), field.content.size());
      if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
      if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, form_.get());
  }

  // Taking fewer bytes than were offered ends the transfer.
  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    // With a limit of 10 and 8 bytes held, 2 more are taken, but 3 more end the transfer. The flag
    // lets Finish tell this from other write errors.
    self.isTooLarge_ = self.response_.body.size() + count > self.request_.maxReplyBytes;
    if (self.isTooLarge_) return 0;
    self.response_.body.append(bytes, count);
    return count;
  }

  // Only records the failure, and drops any part of a reply received so far. The callback waits
  // for Poll, so it never runs inside Send.
  void Fail(std::string error) {
    response_ = {.error = std::move(error)};
    isFinished_ = true;
  }

  HttpRequest request_;
  HttpClient::Callback callback_;
  HttpResponse response_;
  bool isFinished_ = false;
  bool isTooLarge_ = false;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<curl_mime, curl_mime_free> form_;
  // Declared after the headers and the form, so it is destroyed before them: it still points to
  // both.
  Owned<CURL, curl_easy_cleanup> easy_;
  CURLM* multi_ = nullptr;
};

class CurlClient final : public HttpClient {
 public:
  explicit CurlClient(std::string trustedCertificatesFile)
      : trustedCertificatesFile_(std::move(trustedCertificatesFile)) {}

  HttpRequestId Send(HttpRequest request, Callback callback) override {
    // Most runs never send anything, and need not start the library.
    if (!multi_ && !request.url.empty() && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
      multi_.reset(curl_multi_init());
    }
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(callback));
    transfer->Start(multi_.get(), trustedCertificatesFile_);
    transfers_[++lastId_] = std::move(transfer);
    return lastId_;
  }

  // The entry leaves the map first and is destroyed on return, so whatever the callback's captures
  // do as they die meets a consistent map.
  void Cancel(HttpRequestId id) override { const auto dropped = transfers_.extract(id); }

  void Poll() override {
    if (transfers_.empty()) return;
    if (multi_) Advance();

    // A callback may send and cancel. What it sends waits for the next poll, so a retry cannot spin here.
    std::vector<HttpRequestId> finished;
    for (const auto& [id, transfer] : transfers_) {
      if (transfer->IsFinished()) finished.push_back(id);
    }
    for (const HttpRequestId id : finished) {
      // Extracting before answering keeps the transfer alive during its callback, even if that
      // cancels its own id. An id that an earlier callback cancelled yields an empty entry and is
      // skipped.
      if (const auto entry = transfers_.extract(id)) entry.mapped()->Answer();
    }
  }

  [[nodiscard]] bool IsBusy() const override { return !transfers_.empty(); }

 private:
  void Advance() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // Finish leaves the handle attached; it is removed when Poll or Cancel destroys the
      // transfer.
      static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
  }

  std::string trustedCertificatesFile_;
  // Declared before the transfers, so it outlives them: their destructors still need it.
  Owned<CURLM, curl_multi_cleanup> multi_;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  HttpRequestId lastId_ = 0;
};

}  // namespace

std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
  for (const HttpHeader& header : headers) {
    if (EqualsIgnoringCase(header.name, name)) return header.value;
  }
  return std::nullopt;
}

std::unique_ptr<HttpClient> MakeHttpClient(std::string trustedCertificatesFile) {
  return std::make_unique<CurlClient>(std::move(trustedCertificatesFile));
}

}  // namespace plumfall
