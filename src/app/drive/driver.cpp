/*
 * Plays the game one fixed step at a time on a virtual clock. Launch builds the application and a
 * headless display; until then, and after Quit, RunFrame throws. Input becomes display events that
 * go through Send, which runs a frame after each, so a gesture also moves the game on. Waits count
 * frames rather than real time, and look their query up in the interface again at each check,
 * since objects may come and go between frames.
 */
#include "app/drive/driver.h"

#include <chrono>
#include <thread>

#include "app/application.h"
#include "app/drive/interface_probe.h"
#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "platform/files.h"

namespace plumfall {
namespace {

constexpr Vec2 kDefaultScreen{540, 960};
constexpr uint64_t kDefaultSeed = 1;
// Spreads the seeds of one driver's launches, so that a restart does not replay the run before it.
constexpr uint64_t kSeedStride = 1'000'003;
// In canvas units per frame: slow enough to hit, and more than an idle button's sway.
constexpr float kSteadySpeed = 2;

// Rounds to the nearest frame, so a time under half a step gives none.
long FramesIn(float seconds) { return std::lround(seconds / Time::kFixedStep); }

// Takes the first match that nothing covers, so a covered first match does not hide a free one
// further on.
GameObject* FindUncovered(std::string_view query) {
  for (GameObject* object : FindOnView(query)) {
    if (!CoverOf(*object)) return object;
  }
  return nullptr;
}

// Called once a search has failed, and looks again to name the reason. The last message is left
// for TapWhenReady, when the first match is free but kept moving until the time ran out.
[[noreturn]] void ThrowUnreachable(std::string_view query) {
  const std::vector<GameObject*> matches = FindOnView(query);
  if (matches.empty()) throw DriveError(Format("{} is not visible", query));
  if (const GameObject* cover = CoverOf(*matches.front())) {
    throw DriveError(Format("{} is covered by {}", query, cover->Path()));
  }
  throw DriveError(Format("{} never stands still", query));
}

}  // namespace

Driver::Driver(Options runOptions) : options(std::move(runOptions)) {}

Driver::~Driver() = default;

void Driver::Launch() {
  // The old game must be gone before the next is built, so a launch on a running game is a
  // restart.
  Quit();
  Options launch = options;
  // With no seed given, the launches start from 1, then 1,000,004, then 2,000,007. Only the copy
  // is changed, so the caller's options keep their seed.
  launch.seed = options.seed.value_or(kDefaultSeed) + kSeedStride * launches_++;
  application_ = std::make_unique<Application>(launch, clock_);
  display_ = Display::OpenHeadless(options.size.value_or(kDefaultScreen));
  if (beforeStart) beforeStart();
  application_->Start();
  if (afterStart) afterStart();
}

void Driver::Quit() {
  // The application goes before the display. The destructor keeps the same order, because members
  // are destroyed in reverse and application_ is declared last.
  application_.reset();
  display_.reset();
}

void Driver::Restart() { Launch(); }

void Driver::RunFrame() {
  if (!application_) throw DriveError("the game is not running");
  // Time passes even while the game is minimized and gets no frame, so clock-bound conditions can
  // still come true.
  clock_->Advance(Time::kFixedStep);
  if (!application_->IsMinimized()) application_->RunFrame(Time::kFixedStep);
}

void Driver::Wait(float seconds) {
  for (long frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and after each one: a limit of two frames
  // gives three checks, and a condition that already holds runs no frame.
  for (long frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrame();
  }
  return true;
}

bool Driver::RunInRealTimeUntil(const std::function<bool()>& condition, float seconds) {
  const auto pacedCondition = [&] {
    if (condition()) return true;
    // Sleeping after each failed check gives other threads real time to work between frames.
    std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFixedStep));
    return false;
  };
  return RunUntil(pacedCondition, seconds);
}

GameObject& Driver::Await(std::string_view query, float seconds) {
  if (!RunUntil([&] { return IsVisible(query); }, seconds)) {
    throw DriveError(Format("{} did not appear within {} s", query, seconds));
  }
  // No frame has run since the check that succeeded, so there is a match to take.
  return *FindOnView(query).front();
}

void Driver::AwaitGone(std::string_view query, float seconds) {
  if (!RunUntil([&] { return !IsVisible(query); }, seconds)) {
    throw DriveError(Format("{} is still there after {} s", query, seconds));
  }
}

bool Driver::IsVisible(std::string_view query) const { return !FindOnView(query).empty(); }

bool Driver::CanTap(std::string_view query) const { return FindUncovered(query) != nullptr; }

std::string Driver::TextOf(std::string_view query) const {
  const std::vector<GameObject*> matches = FindOnView(query);
  if (matches.empty()) ThrowUnreachable(query);
  return VisibleText(*matches.front());
}

void Driver::Tap(std::string_view query) {
  const GameObject* target = FindUncovered(query);
  if (!target) ThrowUnreachable(query);
  TapAt(CanvasToTopLeft(VisibleCenter(*target)));
}

void Driver::TapWhenReady(std::string_view query, float seconds) {
  std::optional<Vec2> lastCenter;
  const auto isReady = [&] {
    const GameObject* target = FindUncovered(query);
    // Keeps this check's centre and takes out the one before. A check without a free target clears
    // it, so readiness needs two successive checks that find one. Centres 1.5 units apart pass; 2
    // units apart do not.
    const auto before = std::exchange(lastCenter, target ? std::optional(VisibleCenter(*target)) : std::nullopt);
    return before && lastCenter && Distance(*before, *lastCenter) < kSteadySpeed;
  };
  if (!RunUntil(isReady, seconds)) ThrowUnreachable(query);
  Tap(query);
}

// Takes three frames: one with the press, one at rest, one with the release.
void Driver::TapAt(Vec2 position) {
  Pointer(PointerAction::Down, position);
  // A finger rests for a moment, and the modes aim while it does.
  RunFrame();
  Pointer(PointerAction::Up, position);
}

void Driver::TapWorld(Vec2 worldPoint) { TapAt(PositionOfWorld(worldPoint)); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Pointer(PointerAction::Down, from);
  // At least one move is sent, and the last lands on the end point: five steps go to 0.2, 0.4,
  // 0.6, 0.8 and 1 of the way. Press and release add a frame each.
  const long steps = std::max(FramesIn(seconds), 1L);
  for (long step = 1; step <= steps; ++step) {
    Pointer(PointerAction::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  Pointer(PointerAction::Up, to);
}

void Driver::Type(std::string_view text) { Send(TextEvent{std::string(text)}); }

void Driver::Pointer(PointerAction action, Vec2 position) {
  Send(PointerEvent{action, InterfaceToScreen(TopLeftToCanvas(position))});
}

void Driver::Send(const DisplayEvent& event) {
  // With no game running the event is dropped, and RunFrame then throws.
  if (application_) application_->Receive(event);
  RunFrame();
}

void Driver::MinimizeFor(double seconds) {
  Send(MinimizeEvent{.minimized = true});
  // The clock moves by two fixed steps more than this, one in each Send.
  clock_->Advance(seconds);
  Send(MinimizeEvent{.minimized = false});
}

// The window's loop then hands the next frame all the time since the last one.
void Driver::SleepFor(double seconds) {
  if (!application_) throw DriveError("the game is not running");
  // The clock and the frame get the same total, so the game sees the whole sleep as one long
  // frame.
  clock_->Advance(seconds + Time::kFixedStep);
  if (!application_->IsMinimized()) application_->RunFrame(static_cast<float>(seconds) + Time::kFixedStep);
}

Vec2 Driver::PositionOfWorld(Vec2 worldPoint) { return CanvasToTopLeft(WorldToInterface(worldPoint)); }

void Driver::Shot(const std::string& path) const {
  if (!WriteFileAtomically(path, CaptureScreen().EncodePng(), Durability::Unsynced)) {
    throw DriveError(Format("cannot write {}", path));
  }
}

}  // namespace plumfall
