/*
 * Moves clips along numbered tracks on each late update and blends them into one pose. A track
 * holds a current entry, perhaps one fading out, and those waiting. Play replaces the track's
 * contents and Queue adds to the waiting ones. AdvanceTrack hands over between entries as they
 * fall due, AdvanceEntry collects the events passed, and ShowPose blends the tracks in ascending
 * order. Signals go out only after all tracks have moved and the pose is shown.
 */
#include "engine/animation/figure.h"

#include <algorithm>

#include "base/log.h"

namespace plumfall {
namespace {

// Summed frame times miss a round duration by a hair, which must not cost a whole frame.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

FigureClip& Figure::AddClip(std::string name, float seconds) {
  // Each clip has its own allocation, so this reference and the pointers held by entries stay
  // valid as more clips are added.
  return *clips_.emplace_back(std::make_shared<FigureClip>(std::move(name), seconds));
}

const FigureClip* Figure::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &FigureClip::Name);
  return found == clips_.end() ? nullptr : found->get();
}

float Figure::Duration(std::string_view clipName) const {
  const FigureClip* clip = FindClip(clipName);
  return clip ? clip->Duration() : 0;
}

float Figure::Play(std::string_view clipName, Repeat repeat, int track, float mixSeconds) {
  // A missing clip gives a null entry, so the track still drops what it played and goes to the
  // rest pose, and the result is 0.
  Replace(track, {RequireClip(clipName), repeat, mixSeconds});
  return Duration(clipName);
}

void Figure::Queue(std::string_view clipName, Repeat repeat, int track, float delay, float mixSeconds) {
  Enqueue(track, {RequireClip(clipName), repeat, mixSeconds}, delay);
}

void Figure::PlayEmpty(int track, float mixSeconds) { Replace(track, {.mixSeconds = mixSeconds}); }

void Figure::QueueEmpty(int track, float delay, float mixSeconds) { Enqueue(track, {.mixSeconds = mixSeconds}, delay); }

void Figure::SkipToEnd(int track) {
  Entry& entry = tracks_[track].current;
  entry.time = entry.Duration();
  // Marked as begun so that the next step counts from the end; otherwise it would count from
  // before the start and raise the events that were skipped.
  entry.begun = true;
  ShowPose();
}

void Figure::ClearTrack(int track) {
  tracks_.erase(track);
  ShowPose();
}

void Figure::ClearTracks() {
  tracks_.clear();
  ShowPose();
}

std::string_view Figure::CurrentClip(int track) const {
  const auto found = tracks_.find(track);
  if (found == tracks_.end() || !found->second.current.clip) return {};
  return found->second.current.clip->Name();
}

void Figure::AddSkin(std::string name, std::function<void(GameObject&)> dress) {
  skins_[std::move(name)] = std::move(dress);
}

void Figure::SetSkin(std::string_view name) {
  const auto found = skins_.find(name);
  if (found == skins_.end()) return LogError("{} has no skin \"{}\"", Object().Path(), name);
  skin_ = name;
  found->second(Object());
}

void Figure::OnLateUpdate() {
  const float seconds = Time::Delta(timeMode) * timeScale;
  // With time stopped or a negative scale nothing moves; clips do not run backwards.
  if (tracks_.empty() || seconds <= 0) return;

  // Handlers hear of it only afterwards, so they may change the tracks freely.
  std::vector<Notice> notices;
  for (auto& [number, track] : tracks_) AdvanceTrack(number, track, seconds, notices);
  ShowPose();
  for (const Notice& notice : notices) notice.signal->Emit(notice.event);
}

const FigureClip* Figure::RequireClip(std::string_view name) const {
  const FigureClip* clip = FindClip(name);
  if (!clip) LogError("{} has no clip \"{}\"", Object().Path(), name);
  return clip;
}

void Figure::Replace(int track, const Entry& entry) {
  Track& state = tracks_[track];
  // The old current entry becomes the fading one, and both the waiting entries and any earlier
  // fade are dropped. The rest pose has no clip to fade from.
  state = {entry, state.current.clip ? std::optional(state.current) : std::nullopt};
  ShowPose();
}

void Figure::Enqueue(int track, Entry entry, float delay) {
  Track& state = tracks_[track];
  // The track is at rest with nothing queued, so there is no end to wait for: the entry starts at
  // once, or after the delay on the resting entry's clock.
  if (state.waiting.empty() && !state.current.clip) {
    if (delay <= 0) return Replace(track, entry);
    entry.startsAt = state.current.time + delay;
  } else {
    const Entry& last = state.waiting.empty() ? state.current : state.waiting.back();
    // Without a positive delay it waits for the end of the round in progress. A 2-second loop at
    // time 5 has come round twice, so the next entry starts at 6, or at 5.5 with a delay of -0.5.
    entry.startsAt = delay > 0 ? delay : std::max(last.Duration() * static_cast<float>(last.Round() + 1) + delay, 0.0f);
  }
  state.waiting.push_back(entry);
}

void Figure::AdvanceTrack(int number, Track& track, float seconds, std::vector<Notice>& notices) {
  // A loop, because one long frame may pass the start of several waiting entries.
  while (!track.waiting.empty() && track.current.time + seconds >= track.waiting.front().startsAt - kTimeTolerance) {
    // Splits the frame at the handover: due at 2, with the clock at 1.9 and a step of 0.3, the old
    // entry gets 0.1 and the next one 0.2. An entry already overdue takes over at once.
    const float untilNext = std::clamp(track.waiting.front().startsAt - track.current.time, 0.0f, seconds);
    AdvanceEntry(number, track.current, untilNext, notices);
    seconds -= untilNext;
    track.fading = std::exchange(track.current, track.waiting.front());
    track.waiting.erase(track.waiting.begin());
  }
  AdvanceEntry(number, track.current, seconds, notices);
  if (track.fading) track.fading->time += seconds;
  // With no mixing time this holds immediately, so the old clip is dropped in the same step.
  if (track.current.time >= track.current.mixSeconds) track.fading.reset();
}

void Figure::AdvanceEntry(int track, Entry& entry, float seconds, std::vector<Notice>& notices) {
  // The first step counts from -1, so that an event at time 0 is raised too.
  const float from = std::exchange(entry.begun, true) ? entry.time : -1;
  const int firstRound = entry.Round();
  entry.time += seconds;
  // An empty entry's time must still run, since fades and waiting entries are measured on it.
  if (!entry.clip) return;

  // The end of a round counts a hair early and all else a hair late, so a loop that is replaced at its seam completes
  // without raising the first event of another round.
  for (int round = firstRound; round <= entry.Round(); ++round) {
    const auto isPassed = [&](float clipTime) {
      const float moment =
          entry.Duration() * static_cast<float>(round) +
          (clipTime < entry.Duration() ? clipTime + kTimeTolerance : entry.Duration() - kTimeTolerance);
      // Open at the start and closed at the end, so consecutive steps count each moment once. A
      // 1-second loop going from 0.9 to 1.2 completes at 0.9999 and raises its event at 0 at
      // 1.0001.
      return moment > from && moment <= entry.time;
    };
    for (const FigureClip::TimedEvent& event : entry.clip->Events()) {
      if (isPassed(event.time)) notices.push_back({&OnEvent, {track, entry.clip->Name(), event.name}});
    }
    if (isPassed(entry.Duration())) notices.push_back({&OnComplete, {track, entry.clip->Name()}});
  }
}

void Figure::ShowPose() {
  if (!IsActiveAndEnabled()) return;
  for (const auto& [number, track] : tracks_) {
    const Entry& current = track.current;
    // A quarter of the way through a mix the new clip weighs 0.25 and the fading one 0.75. When
    // either is the rest pose, only the other is blended.
    const float weight = current.mixSeconds > 0 ? Clamp01(current.time / current.mixSeconds) : 1;
    if (weight < 1 && track.fading && track.fading->clip) {
      pose_.Blend(Object(), *track.fading->clip, track.fading->ClipTime(), 1 - weight, current.clip);
    }
    if (current.clip) pose_.Blend(Object(), *current.clip, current.ClipTime(), weight);
  }
  pose_.Apply();
}

int Figure::Entry::Round() const {
  // The test of the duration guards the division. A clip played once stays in round 0, so it
  // completes only once.
  return repeat == Repeat::Loop && Duration() > 0 ? static_cast<int>(time / Duration()) : 0;
}

// A 2-second loop at time 5 shows second 1. A clip played once is held at its duration, which
// keeps its last pose.
float Figure::Entry::ClipTime() const { return std::min(time - Duration() * static_cast<float>(Round()), Duration()); }

}  // namespace plumfall
