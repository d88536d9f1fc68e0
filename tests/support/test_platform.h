#pragma once
// The platform for a test that does not start the whole game: a temporary data folder, a virtual clock, the packaged
// settings and a fixed seed. Make it the first member of the fixture.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/temp_folder.h"

namespace plumfall {

class TestPlatform {
 public:
  TestPlatform();
  // Ends the run: every AppStatic goes.
  ~TestPlatform();

  // Ends the run and begins another with the same folder and clock.
  void Restart();

  [[nodiscard]] VirtualClock& Time() { return *clock_; }
  [[nodiscard]] const TempFolder& Folder() const { return folder_; }
  [[nodiscard]] const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

  // Polls the network in real time until the condition holds. False if it still does not after that long.
  [[nodiscard]] bool PollUntil(const std::function<bool()>& condition, double seconds = 20);

 private:
  void Start();

  TempFolder folder_;
  std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
  std::vector<std::string> openedUrls_;
};

}  // namespace plumfall
