#pragma once
// An animated character or prop: keyframed clips played over the tree of sprites or images under its object.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/figure_clip.h"
#include "engine/animation/figure_pose.h"
#include "engine/scene/component.h"

namespace plumfall {

enum class Repeat { Once, Loop };

struct FigureEvent {
  int track = 0;
  std::string clip;
  // Empty in a completion notice.
  std::string name;
};

// Clips play on numbered tracks, the higher over the lower. A clip played once holds its last pose. A disabled figure
// stands still. Playing a clip that the figure lacks logs an error.
class Figure final : public Component {
 public:
  Signal<const FigureEvent&> OnEvent;
  // At the end of a clip, and of each round of a looping one.
  Signal<const FigureEvent&> OnComplete;

  float timeScale = 1;
  TimeMode timeMode = TimeMode::Scaled;

  FigureClip& AddClip(std::string name, float seconds);
  [[nodiscard]] const FigureClip* FindClip(std::string_view name) const;
  // 0 for a clip that the figure lacks.
  [[nodiscard]] float Duration(std::string_view clipName) const;

  // Replaces what plays and waits on the track, cross-fading over `mixSeconds`. Gives the clip's duration.
  float Play(std::string_view clipName, Repeat repeat = Repeat::Once, int track = 0, float mixSeconds = 0);
  // Plays after the track's last clip: a positive delay counts from that clip's start, any other from its end.
  void Queue(std::string_view clipName, Repeat repeat = Repeat::Once, int track = 0, float delay = 0,
             float mixSeconds = 0);
  // As Play and Queue, for a return to the rest pose.
  void PlayEmpty(int track, float mixSeconds = 0);
  void QueueEmpty(int track, float delay = 0, float mixSeconds = 0);
  // Takes the track's clip to its last pose, without its events.
  void SkipToEnd(int track);
  void ClearTrack(int track);
  void ClearTracks();

  // Empty when the track plays nothing.
  [[nodiscard]] std::string_view CurrentClip(int track = 0) const;

  // A skin is a function that dresses the parts, given the figure's object. An unknown name logs an error.
  void AddSkin(std::string name, std::function<void(GameObject&)> dress);
  void SetSkin(std::string_view name);
  [[nodiscard]] const std::string& Skin() const { return skin_; }

 private:
  struct Entry {
    [[nodiscard]] float Duration() const { return clip ? clip->Duration() : 0; }
    // How many times a loop has come round.
    [[nodiscard]] int Round() const;
    [[nodiscard]] float ClipTime() const;

    // Null for the rest pose.
    const FigureClip* clip = nullptr;
    Repeat repeat = Repeat::Once;
    float mixSeconds = 0;
    // When it takes over, on the clock of the entry before it.
    float startsAt = 0;
    float time = 0;
    bool begun = false;
  };

  struct Track {
    Entry current;
    std::optional<Entry> fading;
    std::vector<Entry> waiting;
  };

  struct Notice {
    Signal<const FigureEvent&>* signal;
    FigureEvent event;
  };

  void OnEnable() override { ShowPose(); }
  void OnLateUpdate() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<Figure>(*this); }
  void Relink(const CloneMap& map) override { pose_.Relink(map); }

  [[nodiscard]] const FigureClip* RequireClip(std::string_view name) const;
  void Replace(int track, const Entry& entry);
  void Enqueue(int track, Entry entry, float delay);
  void AdvanceTrack(int number, Track& track, float seconds, std::vector<Notice>& notices);
  void AdvanceEntry(int track, Entry& entry, float seconds, std::vector<Notice>& notices);
  void ShowPose();

  // Shared with the figure's clones.
  std::vector<std::shared_ptr<FigureClip>> clips_;
  std::map<std::string, std::function<void(GameObject&)>, std::less<>> skins_;
  std::string skin_;
  std::map<int, Track> tracks_;
  FigurePose pose_;
};

}  // namespace plumfall
