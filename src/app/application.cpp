#include "app/application.h"

#include <algorithm>
#include <random>

#include "app/assembly.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "platform/developer_mode.h"
#include "platform/platform.h"

namespace plumfall {
namespace {

// A longer stretch with no frame and no notice is a sleep of the machine. A loaded machine stalls for seconds (a
// desktop calls a window hung that has not answered for five), and a return may show an app-open ad, which a stall must
// not; while the shortest thing that time gives, the race's tick, comes every 15 minutes.
constexpr double kLongestStallSeconds = 60;

class BrowserOpener final : public UrlOpener {
  bool Open(std::string_view url) override { return OpenInBrowser(std::string(url)); }
};

void LoadSettings(const Options& options) {
  const std::optional<std::string> defaults = Assets::PathOf("settings.json");
  if (!defaults) throw StartupError(Format("the game's files are missing from {}", Assets::Folder()));
  Settings().OverrideFromFile(*defaults);
  if (!options.settingsFile.empty()) Settings().OverrideFromFile(options.settingsFile);
  if (options.developer) Settings().Set(kDeveloperSetting, true);
}

std::string ChooseDataFolder(const Options& options) {
  if (!options.dataFolder.empty()) return options.dataFolder;
  const std::optional<std::string> folder = UserDataFolder("plumfall");
  if (!folder) throw StartupError("cannot make a data folder for this user; name one with --data-dir");
  return *folder;
}

}  // namespace

bool IsLogQuiet(RunMode mode) { return mode == RunMode::Window && !IsDeveloperMode(); }

Application::Application(const Options& options, std::shared_ptr<VirtualClock> virtualClock)
    : mode_(virtualClock ? RunMode::Harness : RunMode::Window) {
  SetLogLevel(LogLevel::Info);
  Platform& platform = Platform::Current();
  if (virtualClock) platform.clock = std::move(virtualClock);
  LoadSettings(options);
  SetLogLevel(IsLogQuiet(mode_) ? LogLevel::Warning : LogLevel::Info);
  platform.Open(ChooseDataFolder(options), mode_ == RunMode::Window ? Durability::Synced : Durability::Unsynced);
  SharedRandom() = Random(options.seed ? *options.seed : std::random_device()());
}

Application::~Application() { Stage::Get().Shutdown(); }

Application::StateScope::~StateScope() { ResetAppStatics(); }

void Application::Start() {
  if (mode_ == RunMode::Window) {
    Platform::Current().urlOpener = std::make_unique<BrowserOpener>();
    AudioOutput::Install(OpenSoundDevice());
  }
  InstallStandIns(mode_);
  RegisterTemplates();
  WireHooks();
  RegisterScenes(mode_);
  Scenes::Load(kStartupScene);
}

void Application::Receive(const DisplayEvent& event) {
  if (std::holds_alternative<QuitEvent>(event)) return Stage::Get().RequestQuit();

  Input::Feed(event);
  if (const auto* minimize = std::get_if<MinimizeEvent>(&event)) {
    lastSeenSeconds_ = Clock().MonotonicSeconds();
    Stage::Get().SetPaused(minimize->minimized);
    // No frame follows while the window is away, and it may never come back.
    Platform::Current().EndFrame();
  }
}

void Application::RunFrame(float realSeconds) {
  const double now = Clock().MonotonicSeconds();
  if (lastSeenSeconds_ && now - *lastSeenSeconds_ > kLongestStallSeconds) {
    Receive(MinimizeEvent{.minimized = true});
    Receive(MinimizeEvent{.minimized = false});
    // The time away is not the frame's, as the first frame of a restored window carries none of its time away.
    realSeconds = std::min(realSeconds, Time::kFixedStep);
  }
  lastSeenSeconds_ = now;

  Platform::Current().Poll();
  Stage::Get().RunFrame(realSeconds);
  Platform::Current().EndFrame();
}

bool Application::IsMinimized() const { return Stage::Get().IsPaused(); }

bool Application::WantsToQuit() const { return Stage::Get().IsQuitRequested(); }

}  // namespace plumfall
