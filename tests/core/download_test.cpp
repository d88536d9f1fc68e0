/*
 * Drives the downloader against an HTTP client that holds each callback until the test answers it,
 * so the test decides when and how a request ends. Requests go in through the static functions,
 * Answer completes the open one, and the results list gathers the reported codes in order. Time
 * moves only when a test advances it, which makes the retry delays exact.
 */
#include "core/core_test.h"
#include "core/storage/down_load_util.h"

namespace plumfall {
namespace {

struct HeldRequests : HttpClient {
  HttpRequestId Send(HttpRequest request, Callback callback) override {
    open.emplace_back(request.url, std::move(callback));
    return open.size();
  }
  void Cancel(HttpRequestId) override {}
  void Poll() override {}
  [[nodiscard]] bool IsBusy() const override { return !open.empty(); }

  std::vector<std::pair<std::string, Callback>> open;
};

class DownloadTest : public CoreTest {
 protected:
  // The platform takes ownership of the raw pointer. Members are initialised before this body
  // runs, so http already points to the client.
  DownloadTest() { Platform::Current().http.reset(http); }

  // Answers the one open request with its own address.
  void Answer(HttpOutcome outcome) {
    // Exactly one request may be open, so this also fails if the downloader sends two at once or
    // none.
    ASSERT_EQ(http->open.size(), 1u);
    // The list is emptied before the callback runs, because the callback may send the next request
    // and add it to the list.
    const auto [url, callback] = std::exchange(http->open, {}).front();
    HttpResponse response;
    response.outcome = outcome;
    response.body = url;
    callback(response);
  }

  HeldRequests* http = new HeldRequests;
  DownLoadUtil& downloader = Make<DownLoadUtil>();
  std::vector<int> results;
  onDownloadFile note = [this](int result) { results.push_back(result); };
};

TEST_F(DownloadTest, RequestsRunOneAtATimeAndFillTheCache) {
  // The first callback asks for "c" while "b" is already waiting, so the answers go to a.png, b
  // and c in that order and give 1, -1, 1. The failed "b" leaves no file in the cache.
  DownLoadUtil::downloadImg("a.png", "", [this](int result) {
    note(result);
    DownLoadUtil::downloadData("c", "", note);
  });
  DownLoadUtil::downloadText("b", "", note);
  Answer(HttpOutcome::Success);
  Answer(HttpOutcome::ErrorStatus);
  Answer(HttpOutcome::Success);
  EXPECT_EQ(Files().List("caches"), (std::vector<std::string>{"YQ==.png", "Yw==.dat"}));
  EXPECT_EQ(Files().Read("caches/YQ==.png"), "a.png");

  // The file is now in the cache, so the fourth result arrives with no request sent.
  DownLoadUtil::downloadImg("a.png", "", note);
  EXPECT_TRUE(http->open.empty());
  EXPECT_EQ(results, (std::vector{1, -1, 1, 1}));
}

TEST_F(DownloadTest, AFailedWriteIsReportedAndALostDownloaderIsSilent) {
  Files().Write("file", "x");
  // "file" is a plain file, so no folder can be made below it. The download succeeds but the write
  // fails, which is reported as -1.
  DownLoadUtil::downloadText("a", Files().Path() + "/file/below", note);
  DownLoadUtil::downloadText("b", "", note);
  Answer(HttpOutcome::Success);
  downloader.Object().Destroy();
  // The frame carries out the destruction while "b" is still open. Its late answer must then add
  // nothing to the results.
  RunFrame();
  Answer(HttpOutcome::Success);
  EXPECT_EQ(results, std::vector{-1});
}

TEST_F(DownloadTest, AFailingAddressIsAskedAgainAfterAGrowingDelayAndLoggedOnce) {
  const auto loggedFailures = [] {
    const std::string log = LoggedText();
    int count = 0;
    for (size_t at = log.find("DownLoadUtil err="); at != std::string::npos; at = log.find("DownLoadUtil err=", at + 1))
      ++count;
    return count;
  };
  double delay = DownLoadUtil::kFirstRetrySeconds;
  // Each round reports two failures: one from the request itself, and one refused without a
  // request half a second before the delay ends. Eight rounds therefore give 16 results but a
  // single log entry.
  for (int failure = 0; failure < 8; ++failure) {
    DownLoadUtil::downloadText("a", "", note);
    Answer(HttpOutcome::ConnectionError);
    platform.Time().Advance(delay - 0.5);
    DownLoadUtil::downloadText("a", "", note);
    EXPECT_TRUE(http->open.empty()) << failure;
    platform.Time().Advance(0.5);
    // Follows the downloader's own schedule: the wait doubles after each failure until it reaches
    // the cap.
    delay = std::min(delay * 2, DownLoadUtil::kLongestRetrySeconds);
  }
  EXPECT_EQ(results, std::vector(16, DownLoadUtil::kFailed));
  EXPECT_EQ(loggedFailures(), 1);

  // An answer forgets the failures: the next one is logged and waits the first delay again.
  DownLoadUtil::downloadText("a", "", note);
  Answer(HttpOutcome::Success);
  // Without this the next call would be served from the cache and no request would open.
  Files().Delete("caches/" + DownLoadUtil::url2nameData("a", DownloadKind::Text));
  DownLoadUtil::downloadText("a", "", note);
  Answer(HttpOutcome::ErrorStatus);
  platform.Time().Advance(DownLoadUtil::kFirstRetrySeconds);
  DownLoadUtil::downloadText("a", "", note);
  Answer(HttpOutcome::ErrorStatus);
  EXPECT_EQ(loggedFailures(), 2);
}

TEST_F(DownloadTest, RequestsQueuedBehindAFailureOfTheirAddressFailWithIt) {
  // One failure answers both requests for a.png, so the next open request is already "b".
  DownLoadUtil::downloadImg("a.png", "", note);
  DownLoadUtil::downloadImg("a.png", "", note);
  DownLoadUtil::downloadText("b", "", note);
  Answer(HttpOutcome::ConnectionError);
  EXPECT_EQ(results, (std::vector{-1, -1}));
  EXPECT_EQ(http->open.front().first, "b");
}

TEST_F(DownloadTest, ACacheNameHoldsNoFolder) {
  // The name has '_' where a '/' would have split it into a folder and a file.
  EXPECT_EQ(DownLoadUtil::url2nameData("???.b/c", DownloadKind::Text), "Pz8_LmIvYw==.txt");
  EXPECT_TRUE(DownLoadUtil::url2nameData("a.jpeg", DownloadKind::Image).ends_with(".jpeg"));
  // An ending that is not a known image type falls back to .jpg.
  EXPECT_TRUE(DownLoadUtil::url2nameData("a.webp2", DownloadKind::Image).ends_with(".jpg"));
}

}  // namespace
}  // namespace plumfall
