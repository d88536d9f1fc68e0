/*
 * Sets up the current Platform at the start of each run; the folder, clock and list of opened URLs
 * belong to TestPlatform, so they outlast a Restart.
 */
#include "support/test_platform.h"

#include <chrono>
#include <thread>

#include "base/app_static.h"

namespace plumfall {
namespace {

class RecordingOpener final : public UrlOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>& urls) : urls_(urls) {}

  bool Open(std::string_view url) override {
    urls_.emplace_back(url);
    return true;
  }

 private:
  std::vector<std::string>& urls_;
};

}  // namespace

TestPlatform::TestPlatform() { Start(); }

// The body runs before the members are destroyed, so folder_ and openedUrls_ still exist during
// the reset.
TestPlatform::~TestPlatform() { ResetAppStatics(); }

void TestPlatform::Restart() {
  ResetAppStatics();
  Start();
}

void TestPlatform::Start() {
  Platform& platform = Platform::Current();
  platform.clock = clock_;
  platform.urlOpener = std::make_unique<RecordingOpener>(openedUrls_);
  platform.settings.OverrideFromFile(PLUMFALL_SETTINGS_FILE);
  platform.Open(folder_.Path(), Durability::Unsynced);
}

bool TestPlatform::PollUntil(const std::function<bool()>& condition, double seconds) {
  const SystemClock realTime;
  // The condition is tested before the time, so one that already holds gives true even with a
  // limit of 0.
  while (!condition()) {
    if (realTime.MonotonicSeconds() > seconds) return false;
    Platform::Current().Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace plumfall
