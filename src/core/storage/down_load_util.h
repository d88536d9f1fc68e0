#pragma once
// Downloads files into the data folder, one at a time and in the order of asking.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/component.h"

namespace plumfall {

struct HttpResponse;

enum class DownloadKind { Text = 0, Image = 1, Data = 2 };

// Takes DownLoadUtil::kDone or DownLoadUtil::kFailed.
using onDownloadFile = std::function<void(int)>;

struct Object4DownloadUtil {
  std::string url;
  std::string path;
  DownloadKind typeData = DownloadKind::Text;
  onDownloadFile cb;
  // Takes the body in place of a file.
  std::function<void(const std::string&)> receiver = {};
};

// A path is a full one, and always fetched afresh. Without one the file goes to the cache, and a file that is already
// there is done at once. Nothing happens, and nothing is called back, while the scene has no downloader.
//
// An address whose request failed is not asked again for a while: kFirstRetrySeconds after the first failure, twice as
// long after each further one, up to kLongestRetrySeconds. Until then a download of it fails at once. Its first failure
// is logged; the ones after it are not, until it answers again.
class DownLoadUtil : public Component {
 public:
  static constexpr int kDone = 1;
  static constexpr int kFailed = -1;
  static constexpr double kFirstRetrySeconds = 5;
  static constexpr double kLongestRetrySeconds = 300;

  // The first one created, or null.
  [[nodiscard]] static DownLoadUtil* Instance();

  static void downloadText(std::string url, std::string path = {}, onDownloadFile cb = {});
  static void downloadImg(std::string url, std::string path = {}, onDownloadFile cb = {});
  static void downloadData(std::string url, std::string path = {}, onDownloadFile cb = {});

  // Waits its turn like the others, but writes no file. The receiver is not called after a failure.
  static void Fetch(std::string url, std::function<void(const std::string& body)> receiver);

  [[nodiscard]] static std::string pathCache();
  static void checkDirecCache();
  // The name, without folders, of an address's file in the cache; and that file's full path.
  [[nodiscard]] static std::string url2nameData(std::string_view url, DownloadKind typeData);
  [[nodiscard]] static std::string CachePathOf(std::string_view url, DownloadKind typeData);

 private:
  static void Download(std::string_view operation, Object4DownloadUtil request);

  void OnCreate() override;
  void StartOldest();
  void Finish(const HttpResponse& response);
  void NoteOutcome(const std::string& url, const HttpResponse& response);
  [[nodiscard]] bool IsWaitingToRetry(const std::string& url) const;

  struct Retry {
    int failures = 0;
    // On the steady clock, in seconds.
    double notBefore = 0;
  };

  // The first one is running.
  std::deque<Object4DownloadUtil> listLoad_;
  // By address, the ones whose last request failed.
  std::unordered_map<std::string, Retry> retries_;
};

}  // namespace plumfall
