// How fast the game runs and how much it holds, each figure beside a yardstick taken in the same run.
// Needs a display: run it under `xvfb-run -a`. docs/performance.md lists the benchmarks, their bounds and the figures.
//
// The figures that need a fresh process (start-up, peak memory, a minimised window) run this program again with one
// of the modes below, and the yardsticks run plumfall-bench-bare beside it.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/drive/monkey.h"
#include "bare_sdl.h"
#include "engine/physics/physics_world.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "engine/ui/recycling_list.h"
#include "game/data/data_user.h"
#include "game/data/game_status.h"
#include "game/ranking/ranking_manager.h"
#include "support/merge_test.h"
#include "support/temp_folder.h"

extern char** environ;

namespace plumfall::bench {
namespace {

constexpr Vec2 kWindowSize{kWindowWidth, kWindowHeight};
constexpr size_t kFullBoard = 100;
// As the game steps its own world.
constexpr int kVelocityIterations = 12;
constexpr int kPositionIterations = 6;
constexpr uint64_t kMonkeySeed = 7;

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

// The whole game on virtual time, from the harness that the tests use.
class Session final : public MergeTest {
 public:
  void TestBody() override {}

  using Driver::RunFrame;
  using Driver::RunUntil;
  using Driver::Wait;
  using MergeTest::AwaitQuietMenu;
  using MergeTest::Board;
  using MergeTest::DropAt;
  using MergeTest::LaunchInMenu;
  using MergeTest::Mode;
  using MergeTest::StartClassic;

  // Drops rows of the three smallest fruits, neighbours unlike, until the pile nears the lose line or the board holds
  // a hundred.
  size_t FillBoard() {
    const Rect bounds = Mode().GetBoundsMap();
    const float top = Mode().loseLine->Height();
    const float step = 2.1f * DevozRadius(DevozType::Size3);
    for (int row = 0; row < 80 && Board().ListDevoz().size() < kFullBoard; ++row) {
      if (Highest() + 4 * step > top) break;
      int column = row;
      for (float x = bounds.min.x + step / 2; x < bounds.max.x - step / 2; x += step) {
        Place(static_cast<DevozType>(column++ % 3), {x, top - step});
      }
      Wait(0.8f);
    }
    return Board().ListDevoz().size();
  }

  // One round from the menu: a classic game with a few drops, and back.
  void PlayRound() {
    TapWhenReady("classicModeButton");
    if (RunUntil([this] { return IsVisible("UIClassicTutorial/continueButton") || CanTap("pauseButton"); }) &&
        IsVisible("UIClassicTutorial/continueButton")) {
      TapWhenReady("UIClassicTutorial/continueButton");
    }
    AwaitBoard();
    for (float x : {-1.0f, 0.0f, 1.0f}) DropAt(x);
    Wait(1);
    TapWhenReady("pauseButton");
    TapWhenReady("mainMenuButton");
    AwaitQuietMenu();
  }

 private:
  float Highest() {
    float highest = Mode().GetBoundsMap().min.y;
    for (const Devoz* fruit : Board().ListDevoz()) {
      highest = std::max(highest, fruit->Object().Position().y + DevozRadius(fruit->devozType));
    }
    return highest;
  }
};

std::unique_ptr<Session> fullBoard;

// A board of a hundred small fruits that never fall asleep, kept for the benchmarks that follow.
Session& FullBoard() {
  if (!fullBoard) {
    fullBoard = std::make_unique<Session>();
    fullBoard->options.size = kWindowSize;
    fullBoard->StartClassic();
    fullBoard->FillBoard();
    PhysicsWorld::Get().Simulation().SetAllowSleeping(false);
  }
  return *fullBoard;
}

// A process holds one run of the game at a time.
void EndFullBoard() { fullBoard.reset(); }

// A world of its own with the same bodies, fixtures and velocities as the game's.
std::unique_ptr<b2World> CopyOfWorld(b2World& source) {
  auto copy = std::make_unique<b2World>(source.GetGravity());
  copy->SetAllowSleeping(false);
  for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
    b2BodyDef definition;
    definition.type = body->GetType();
    definition.position = body->GetPosition();
    definition.angle = body->GetAngle();
    definition.linearVelocity = body->GetLinearVelocity();
    definition.angularVelocity = body->GetAngularVelocity();
    definition.linearDamping = body->GetLinearDamping();
    definition.angularDamping = body->GetAngularDamping();
    definition.gravityScale = body->GetGravityScale();
    definition.fixedRotation = body->IsFixedRotation();
    definition.bullet = body->IsBullet();
    definition.enabled = body->IsEnabled();
    b2Body* made = copy->CreateBody(&definition);
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2FixtureDef shape;
      shape.shape = fixture->GetShape();
      shape.density = fixture->GetDensity();
      shape.friction = fixture->GetFriction();
      shape.restitution = fixture->GetRestitution();
      shape.isSensor = fixture->IsSensor();
      shape.filter = fixture->GetFilterData();
      made->CreateFixture(&shape);
    }
  }
  return copy;
}

int DynamicBodies(b2World& world) {
  int count = 0;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) count += body->GetType() == b2_dynamicBody;
  return count;
}

void Note(benchmark::State& state) { state.counters["load"] = LoadAverage(); }

// --- A frame's logic on a full board, against Box2D alone stepping the same bodies.

void BoardLogic(benchmark::State& state) {
  Session& session = FullBoard();
  UIManager::Require().HideAllPopup();
  for (auto _ : state) session.RunFrame();
  // 1 where the board was still uncovered at the end, as it must be for the figure to count.
  state.counters["playing"] = session.CanTap("pauseButton");
  state.counters["fruits"] = static_cast<double>(session.Board().ListDevoz().size());
  Note(state);
}
// Half a minute of game time each: much longer, and the offers that greet an idle player would cover the board.
BENCHMARK(BoardLogic)->Unit(benchmark::kMillisecond)->Iterations(1800)->Repetitions(5)->ReportAggregatesOnly();

void BareBox2dStep(benchmark::State& state) {
  FullBoard();
  const std::unique_ptr<b2World> world = CopyOfWorld(PhysicsWorld::Get().Simulation());
  for (auto _ : state) world->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
  state.counters["bodies"] = DynamicBodies(*world);
  Note(state);
}
BENCHMARK(BareBox2dStep)->Unit(benchmark::kMillisecond)->Iterations(1800)->Repetitions(5)->ReportAggregatesOnly();

// --- That board drawn in a window, against SDL alone drawing a backdrop and 150 sprites.

void BoardDrawn(benchmark::State& state) {
  Session& session = FullBoard();
  std::unique_ptr<Display> window;
  try {
    window = Display::OpenWindow({.title = "bench", .size = kWindowSize, .paced = false});
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  for (int warm = 0; warm < 10; ++warm) window->Present();
  // The board moves from frame to frame, but only the drawing is timed.
  for (auto _ : state) {
    state.PauseTiming();
    session.RunFrame();
    (void)window->PollEvents();
    state.ResumeTiming();
    window->Present();
  }
  Note(state);
}
BENCHMARK(BoardDrawn)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(3)->ReportAggregatesOnly();

void BareSdlSprites(benchmark::State& state) {
  std::unique_ptr<BareWindow> window;
  try {
    window = std::make_unique<BareWindow>();
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  int frame = 0;
  for (int warm = 0; warm < 10; ++warm) window->PresentSprites(frame++);
  for (auto _ : state) window->PresentSprites(frame++);
  state.counters["sprites"] = kBareSprites;
  Note(state);
}
BENCHMARK(BareSdlSprites)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(3)->ReportAggregatesOnly();

// --- Child processes: start-up, peak memory and a minimised window.

std::filesystem::path Here() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Starts the program, and gives the seconds until it prints its first line, and that line.
std::pair<double, std::string> RunChild(const std::vector<std::string>& arguments) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const double start = Seconds();
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (failed != 0) {
    ::close(pipe[0]);
    throw std::runtime_error("cannot start " + arguments[0]);
  }
  std::string line;
  char letter = 0;
  while (::read(pipe[0], &letter, 1) == 1 && letter != '\n') line += letter;
  const double elapsed = Seconds() - start;
  // Drained, so that the child never blocks on a full pipe.
  while (::read(pipe[0], &letter, 1) == 1) {
  }
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(arguments[0] + " " + arguments[1] + " failed");
  }
  return {elapsed, line};
}

std::string GameChild() { return (Here() / "plumfall-bench").string(); }
std::string BareChild() { return (Here() / "plumfall-bench-bare").string(); }

// Each iteration is one start; the data folder is kept, so all but the warm-up are a returning player's.
void TimeStarts(benchmark::State& state, const std::vector<std::string>& arguments) {
  try {
    RunChild(arguments);
    for (auto _ : state) state.SetIterationTime(RunChild(arguments).first);
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  Note(state);
}

void StartToFirstFrame(benchmark::State& state) {
  const TempFolder folder;
  TimeStarts(state, {GameChild(), "--first-frame", folder.Path()});
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BareStartToFirstFrame(benchmark::State& state) { TimeStarts(state, {BareChild(), "first-frame"}); }
BENCHMARK(BareStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void PeakMemory(benchmark::State& state) {
  const TempFolder folder;
  try {
    for (auto _ : state) {
      const double game = std::stod(RunChild({GameChild(), "--peak-memory", folder.Path()}).second);
      const double bare = std::stod(RunChild({BareChild(), "peak-memory"}).second);
      state.counters["game_MB"] = game / 1e6;
      state.counters["bare_MB"] = bare / 1e6;
      state.counters["above_bare_MB"] = (game - bare) / 1e6;
    }
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  Note(state);
}
BENCHMARK(PeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

void MinimizedCpu(benchmark::State& state) {
  const TempFolder folder;
  try {
    for (auto _ : state) {
      state.counters["cpu_percent"] = std::stod(RunChild({GameChild(), "--minimized", folder.Path()}).second);
    }
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  Note(state);
}
BENCHMARK(MinimizedCpu)->Unit(benchmark::kSecond)->Iterations(1);

// --- The slowest frame of restless play in a window, against the median frame.

// Draws the stage into a window at the end of each frame, and times each frame from the end of the one before.
class FrameMeter final : public Tracked {
 public:
  // The window opens with the first run, and serves every run after it.
  explicit FrameMeter(Session& session) {
    session.afterStart = [this] { Attach(); };
  }

  std::vector<double> frames;

 private:
  void Attach() {
    if (!window_) window_ = Display::OpenWindow({.title = "bench", .size = kWindowSize, .paced = false});
    last_ = 0;
    Stage::Get().On(FramePhase::Layout).Connect(this, [this] {
      (void)window_->PollEvents();
      window_->Present();
      const double now = Seconds();
      if (last_ > 0) frames.push_back(now - last_);
      last_ = now;
    });
  }

  std::unique_ptr<Display> window_;
  double last_ = 0;
};

double Quantile(std::vector<double> values, double at) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(at * static_cast<double>(values.size() - 1))];
}

void SlowestFrame(benchmark::State& state) {
  EndFullBoard();
  for (auto _ : state) {
    Session session;
    session.options.size = kWindowSize;
    FrameMeter meter(session);
    try {
      session.LaunchInMenu();
    } catch (const std::exception& error) {
      return state.SkipWithError(error.what());
    }
    meter.frames.clear();
    Monkey(session, kMonkeySeed).Play(static_cast<float>(state.range(0)));
    const double median = Quantile(meter.frames, 0.5);
    const double slowest = Quantile(meter.frames, 1);
    state.counters["frames"] = static_cast<double>(meter.frames.size());
    state.counters["median_ms"] = median * 1e3;
    state.counters["p99_ms"] = Quantile(meter.frames, 0.99) * 1e3;
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["slowest_per_median"] = slowest / median;
    session.Quit();
  }
  Note(state);
}
BENCHMARK(SlowestFrame)->Arg(120)->Unit(benchmark::kSecond)->Iterations(1);

// --- What stays behind from round to round of menu, level, menu.

// Both what the heap's arenas hand out and the large blocks that it maps on its own.
double HeapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void RoundGrowth(benchmark::State& state) {
  EndFullBoard();
  constexpr int kFirst = 10;
  const auto last = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Session session;
    session.LaunchInMenu();
    double heapAtFirst = 0;
    double objectsAtFirst = 0;
    for (int round = 1; round <= last; ++round) {
      session.PlayRound();
      if (round == kFirst) {
        heapAtFirst = HeapBytes();
        objectsAtFirst = static_cast<double>(Tracked::LiveCount());
      }
    }
    state.counters["heap_MB_at_10"] = heapAtFirst / 1e6;
    state.counters["heap_growth_percent"] = 100 * (HeapBytes() / heapAtFirst - 1);
    state.counters["objects_at_10"] = objectsAtFirst;
    state.counters["objects_growth_percent"] = 100 * (static_cast<double>(Tracked::LiveCount()) / objectsAtFirst - 1);
    session.Quit();
  }
  Note(state);
}
BENCHMARK(RoundGrowth)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

// --- The slowest frame that opens the global ranking of thousands of players, or scrolls it to the end.

DataRankingGlobal ThousandsOfPlayers(int count) {
  DataRankingGlobal record;
  for (int i = 0; i < count; ++i) {
    DataUser& user = record.global_rank.emplace_back();
    user.player_uuid = NewPlayerId();
    user.name = "User" + std::to_string(i);
    user.game_info.level = 100 + i % 400;
    user.game_info.classic_high_score = i;
    user.game_info.type_player = DataGame::kSimulatedUser;
  }
  return record;
}

void LongRankingList(benchmark::State& state) {
  EndFullBoard();
  const auto players = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Session session;
    session.LaunchInMenu();
    GameStatus::GetManagerComponent<RankingManager>()->SetRankingGlobal(ThousandsOfPlayers(players));
    double slowest = 0;
    const auto timed = [&](const std::function<bool()>& done) {
      for (int frame = 0; frame < 600 && !done(); ++frame) {
        const double start = Seconds();
        session.RunFrame();
        slowest = std::max(slowest, Seconds() - start);
      }
    };
    // The tap may run frames of its own; they count as one here.
    const double tapped = Seconds();
    session.Tap("rankingTab");
    slowest = Seconds() - tapped;
    timed([&] { return session.IsVisible("rankGlobal/listWell"); });
    auto& list = session.Await("rankGlobal").GetInChildren<RecyclingList>()->Object().Require<RecyclingList>();
    list.ScrollTo(players - 100, 100'000);
    timed([&] { return list.FirstLiveIndex() >= players - 100 - list.LiveCount(); });
    state.counters["rows"] = static_cast<double>(list.Count());
    state.counters["live_rows"] = static_cast<double>(list.LiveCount());
    state.counters["slowest_ms"] = slowest * 1e3;
    session.Quit();
  }
  Note(state);
}
BENCHMARK(LongRankingList)->Arg(5000)->Unit(benchmark::kSecond)->Iterations(1);

// --- The modes in which this program is its own child.

Options ChildOptions(const char* folder) {
  Options options;
  options.dataFolder = folder;
  options.size = kWindowSize;
  return options;
}

// As the game's own main: the window opens once the data folder is ours.
int FirstFrame(const char* folder) {
  const Options options = ChildOptions(folder);
  Application application(options);
  const std::unique_ptr<Display> window =
      Display::OpenWindow({.title = "Plumfall", .size = options.size, .icon = "brand/icon"});
  application.Start();
  for (const DisplayEvent& event : window->PollEvents()) application.Receive(event);
  application.RunFrame(Time::kFixedStep);
  window->Present();
  std::puts("shown");
  std::fflush(stdout);
  return 0;
}

// The peak after reaching a full board and a minute of restless play, all drawn in a window.
int PeakMemoryOfPlay(const char* folder) {
  Session session;
  session.options = ChildOptions(folder);
  const FrameMeter meter(session);
  session.StartClassic();
  session.FillBoard();
  Monkey(session, kMonkeySeed).Play(60);
  session.Quit();
  std::printf("%zu\n", PeakResidentBytes());
  std::fflush(stdout);
  return 0;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of one core that the game takes while its window is minimised, in per cent, over ten seconds.
int MinimizedShare(const char* folder) {
  constexpr double kMeasuredSeconds = 10;
  constexpr float kNapSeconds = 1;
  const Options options = ChildOptions(folder);
  Application application(options);
  const std::unique_ptr<Display> window = Display::OpenWindow({.title = "Plumfall", .size = options.size});
  application.Start();
  for (double end = Seconds() + 3; Seconds() < end;) {
    for (const DisplayEvent& event : window->PollEvents()) application.Receive(event);
    application.RunFrame(Time::kFixedStep);
    window->Present();
  }
  application.Receive(MinimizeEvent{});
  const double cpuStart = CpuSeconds();
  const double start = Seconds();
  while (Seconds() - start < kMeasuredSeconds) {
    for (const DisplayEvent& event : window->PollEvents()) application.Receive(event);
    if (!application.IsMinimized()) throw std::runtime_error("the window came back");
    window->WaitForEvents(kNapSeconds);
  }
  std::printf("%.3f\n", 100 * (CpuSeconds() - cpuStart) / (Seconds() - start));
  std::fflush(stdout);
  return 0;
}

}  // namespace
}  // namespace plumfall::bench

int main(int argc, char** argv) {
  using namespace plumfall::bench;
  if (argc == 3) {
    const std::string_view mode = argv[1];
    if (mode == "--first-frame") return FirstFrame(argv[2]);
    if (mode == "--peak-memory") return PeakMemoryOfPlay(argv[2]);
    if (mode == "--minimized") return MinimizedShare(argv[2]);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Once SDL's video has gone down in this process it does not come up again, so it stays up throughout.
  if (std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::fprintf(stderr, "%s\n", SDL_GetError());
  benchmark::RunSpecifiedBenchmarks();
  EndFullBoard();
  benchmark::Shutdown();
  return 0;
}
