/*
 * Keeps a queue of downloads and sends them over HTTP one after another. The public calls pack
 * their arguments into a request for Download, which answers at once from the cache or from a
 * running retry wait, and otherwise queues the request. StartOldest sends the front of the queue;
 * Finish notes the outcome, stores the body, calls back, removes the entry and starts the next.
 * The front entry is also the mark that a request is running, so it must stay in place until its
 * callback has returned.
 */
#include "core/storage/down_load_util.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/log.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/http.h"

namespace plumfall {
namespace {

// A shorter path counts as none given: "" and "a" both lead to the cache.
constexpr size_t kShortestPath = 3;
// With the dot.
constexpr size_t kShortestExtension = 3;
// Together the bounds accept ".js" and ".jpeg", but not ".c" or ".torrent".
constexpr size_t kLongestExtension = 5;
// Enough doublings to pass any cap.
constexpr int kMostDoublings = 30;

AppStatic<Handle<DownLoadUtil>> instance;

// For an address without an ending of its own. Anything but text or an image falls to ".dat".
std::string_view UsualExtension(DownloadKind kind) {
  if (kind == DownloadKind::Text) return ".txt";
  return kind == DownloadKind::Image ? ".jpg" : ".dat";
}

// A failed request is logged, or not, by NoteOutcome.
bool Store(const Object4DownloadUtil& request, const HttpResponse& response) {
  if (!response.Succeeded()) return false;
  if (request.receiver) {
    RunIsolated([&] { request.receiver(response.body); });
    return true;
  }
  // Made before each file write, so the first download finds the cache folder; nothing changes if
  // it already exists.
  DownLoadUtil::checkDirecCache();
  if (!WriteFileAtomically(request.path, response.body)) {
    LogWarning("dodev: DownLoadUtil err write file err={}", static_cast<int>(request.typeData));
    return false;
  }
  LogInfo("dodev: DownLoadUtil done 1");
  return true;
}

}  // namespace

DownLoadUtil* DownLoadUtil::Instance() { return instance->Get(); }

void DownLoadUtil::downloadText(std::string url, std::string path, onDownloadFile cb) {
  Download("downloadText", {std::move(url), std::move(path), DownloadKind::Text, std::move(cb)});
}

void DownLoadUtil::downloadImg(std::string url, std::string path, onDownloadFile cb) {
  Download("downloadImg", {std::move(url), std::move(path), DownloadKind::Image, std::move(cb)});
}

void DownLoadUtil::downloadData(std::string url, std::string path, onDownloadFile cb) {
  Download("downloadData", {std::move(url), std::move(path), DownloadKind::Data, std::move(cb)});
}

void DownLoadUtil::Fetch(std::string url, std::function<void(const std::string&)> receiver) {
  // The path stays empty, but the receiver makes Download pass over the cache, so a cached file
  // never stands in for the request.
  Download("downloadData", {std::move(url), {}, DownloadKind::Data, {}, std::move(receiver)});
}

std::string DownLoadUtil::pathCache() { return Files().Path() + "/caches"; }

void DownLoadUtil::checkDirecCache() {
  std::error_code error;
  // The error_code form reports a failure without throwing. It is only logged, as the write that
  // follows gives the result its caller acts on.
  std::filesystem::create_directories(pathCache(), error);
  if (error) LogWarning("dodev: ex={}", error.message());
}

std::string DownLoadUtil::url2nameData(std::string_view url, DownloadKind typeData) {
  const size_t dot = url.rfind('.');
  // Without a dot the tail is 0 and fails the lower bound, so substr is not called with npos,
  // which would throw.
  const size_t tail = dot == std::string_view::npos ? 0 : url.size() - dot;
  // An ending such as ".io/a" is a part of the path.
  const bool hasExtension =
      tail >= kShortestExtension && tail <= kLongestExtension && !ContainsText(url.substr(dot), "/");
  std::string name = Base64Encode(hasExtension ? url.substr(0, dot) : url);
  name += hasExtension ? url.substr(dot) : UsualExtension(typeData);
  // Base64 itself uses "/", which would split the name into folders.
  return ReplaceAll(name, "/", "_");
}

std::string DownLoadUtil::CachePathOf(std::string_view url, DownloadKind typeData) {
  return pathCache() + "/" + url2nameData(url, typeData);
}

void DownLoadUtil::Download(std::string_view operation, Object4DownloadUtil request) {
  LogInfo("dodev: {}={}", operation, request.url);
  DownLoadUtil* downloader = Instance();
  if (!downloader) return;

  if (!request.receiver && request.path.size() < kShortestPath) {
    request.path = CachePathOf(request.url, request.typeData);
    // Comes before the retry check, so a cached file is served even while its address waits. The
    // callback runs before the caller's download call returns.
    if (FileExists(request.path)) return TakeAndCall(request.cb, kDone);
  }
  if (downloader->IsWaitingToRetry(request.url)) return TakeAndCall(request.cb, kFailed);
  downloader->listLoad_.push_back(std::move(request));
  // A size of 1 means that nothing was running. With more, Finish of the running request reaches
  // this one in its turn.
  if (downloader->listLoad_.size() == 1) return downloader->StartOldest();
  LogInfo("dodev: DownLoadUtil-doDownloadData: pending");
}

void DownLoadUtil::OnCreate() {
  if (!*instance) *instance = this;
}

// Call it only while no request is running, since it sends the front entry without checking.
void DownLoadUtil::StartOldest() {
  // Requests queued behind a failure of their address fail with it.
  while (!listLoad_.empty() && IsWaitingToRetry(listLoad_.front().url)) {
    // The entry is removed only after its callback. A request made in there then finds the queue
    // occupied and does not start a second send; this loop or the send below comes to it.
    RunIsolated([&] { TakeAndCall(listLoad_.front().cb, kFailed); });
    listLoad_.pop_front();
  }
  if (listLoad_.empty()) return;
  HttpRequest get;
  // Copied, not moved: Finish still needs the address in the queue entry to note the outcome.
  get.url = listLoad_.front().url;
  LogInfo("dodev: DownLoadUtil={}, type={}", get.url, static_cast<int>(listLoad_.front().typeData));
  Http().Send(std::move(get), Guarded([this](const HttpResponse& response) { Finish(response); }));
}

void DownLoadUtil::Finish(const HttpResponse& response) {
  // The request stays at the front during its callback, so that one made there waits its turn.
  Object4DownloadUtil& request = listLoad_.front();
  // Noted before the callback, so one that asks for the same failed address again gets kFailed at
  // once instead of queueing it. The reference to the front stays valid if a callback appends, as
  // push_back on a deque moves no elements.
  NoteOutcome(request.url, response);
  const int result = Store(request, response) ? kDone : kFailed;
  RunIsolated([&] { TakeAndCall(request.cb, result); });
  listLoad_.pop_front();
  if (!listLoad_.empty()) StartOldest();
}

void DownLoadUtil::NoteOutcome(const std::string& url, const HttpResponse& response) {
  if (response.Succeeded()) {
    retries_.erase(url);
    return;
  }
  // Creates the entry with zero failures the first time, which is what lets only that failure be
  // logged.
  Retry& retry = retries_[url];
  if (retry.failures == 0) LogWarning("dodev: DownLoadUtil err={}", response.error);
  // The count is raised afterwards, so the first failure waits 5 * 2^0 = 5 seconds, the second 10,
  // the sixth 160. The seventh would wait 320 and is cut to 300.
  const double delay = kFirstRetrySeconds * std::exp2(std::min(retry.failures, kMostDoublings));
  retry.notBefore = Clock().MonotonicSeconds() + std::min(delay, kLongestRetrySeconds);
  ++retry.failures;
}

// An entry whose wait is over stays in the map, so that another failure goes on doubling from its
// count. Only a success removes it.
bool DownLoadUtil::IsWaitingToRetry(const std::string& url) const {
  const auto found = retries_.find(url);
  return found != retries_.end() && Clock().MonotonicSeconds() < found->second.notBefore;
}

}  // namespace plumfall
