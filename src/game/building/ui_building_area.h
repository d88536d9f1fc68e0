#pragma once
// A chapter's drawn scene. Its objects are parts of one figure, and are seen only while a clip shows them.

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumfall {

class Figure;
class ParticleSystem;

struct BuildingAnim {
  std::string animApear;
  // Without one, the object holds the last pose of its appearance.
  std::string animIdle;
  Handle<ParticleSystem> fx_apear;
};

// The pieces of one building object.
struct GroupBuildingAnim {
  std::vector<BuildingAnim> anim;
};

class UIBuildingArea : public Component {
 public:
  // Shows the current chapter as far as it is built.
  void Initialize() { BuildCompleteObject(); }
  void BuildCompleteObject();
  // All pieces appear at once, and onDone follows after the sum of their lengths.
  void BuildObject(int questId, Action onDone);
  // Celebrates the finished chapter.
  void BuildComplete(Action onDone);
  // Builds the whole scene up before the viewer, whatever the progress.
  void ViewComplete(Action onDone = {});
  void UnlockNewChapter();

  Handle<Figure> skeleton;
  std::string preview;
  std::string previewIdle;
  // They take the first tracks, over any objects there.
  std::vector<std::string> defaultAnimations;
  // By quest id.
  std::vector<GroupBuildingAnim> groupAnim;
  Handle<ParticleSystem> fx_UnlockChapter;
  Handle<ParticleSystem> fx_CompleteChapter;
  // Seconds.
  float timeShowCompleteChapter = 5;

 private:
  void OnDisable() override;
  // None for an id that the scene lacks.
  [[nodiscard]] std::vector<BuildingAnim> PiecesOf(int questId) const;

  int trackCount_ = 0;
};

}  // namespace plumfall
