#pragma once
// The older scene's two ways of dropping fruits. Each sits on a panel over the board: a press makes a fruit at the drop
// height under the finger and shows the aim line, a drag moves it along, and letting go drops it. The controls then
// rest for a moment. The same control makes the fruit of each merge.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/templates.h"
#include "engine/ui/pointer.h"
#include "game/data/game_types.h"

namespace plumfall {

class Devoz;
class LineRenderer;

namespace older_merge {

// A fruit as the drop control makes it: a holder with the fruit below it. The name and the picture are for a preview.
struct FruitTemplate {
  std::string name;
  DevozType devozType = DevozType::Size1;
  Sprite sprite;
  Template build;
};

// Where the two controls part ways.
struct DropRules {
  // World units from the drop height to the end of the aim line.
  float aimLineLength;
  float controlDelaySeconds;
  TimeMode controlDelayClock;
  // Otherwise the first fruit is the first of the list.
  bool drawsFirstIndexAtStart;
  // Otherwise the fruit is let go only when the press ends.
  bool releasesOnExit;
  // Otherwise at the press that made the special fruit.
  bool clearsSpecialOnRelease;
  // Otherwise only a regular fruit draws the next one.
  bool drawsAfterSpecial;
  bool logsSpecialMark;
};

class DropControl : public Component, public PressHandler, public DragHandler {
 public:
  // The next press makes the special fruit. Does nothing when the scene has none.
  void SpawnSpecialDevoz();
  [[nodiscard]] const std::string& GetNextDevozName() const;
  [[nodiscard]] const Sprite& GetNextDevozSprite() const;
  // Under the pointer, at the drop height.
  [[nodiscard]] Vec2 GetSpawnPosition() const;

  // A merge makes the first of these of its type.
  std::vector<FruitTemplate> devozTemplates;
  std::vector<FruitTemplate> spawnableFruits;
  Handle<LineRenderer> devozLineRenderer;
  float devozYSpawnPos = 0;
  Handle<GameObject> fruitsParent;
  std::optional<FruitTemplate> specialDevoz;
  int nextfruitIndex = 0;
  Handle<Devoz> currentDevoz;
  bool canControl = false;
  bool isControlling = false;
  bool canSpawnSpecialDevoz = false;
  // From x = 0 to the inner face of either wall. A fruit is made and moved only between them, so that none is ever
  // dropped outside the box.
  float dropHalfWidth = std::numeric_limits<float>::infinity();

 protected:
  explicit DropControl(const DropRules& rules) : rules_(rules) {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(const PointerData& event) override;
  void OnPointerUp(const PointerData& event) override;
  void OnDrag(const PointerData& event) override;

  void Release();
  void PlaceLine(float x) const;
  void Spawn();
  void DrawNextIndex();
  void OnMerge(DevozType type, Vec2 position);
  // The pointer's x in the world, kept inside the box for a fruit of that type.
  [[nodiscard]] float DropX(DevozType type) const;
  [[nodiscard]] bool IsUnderPointer(Vec2 canvasPoint) const;

  const DropRules& rules_;
};

inline constexpr DropRules kNormalDropRules{.aimLineLength = 15,
                                            .controlDelaySeconds = 1,
                                            .controlDelayClock = TimeMode::Scaled,
                                            .drawsFirstIndexAtStart = true,
                                            .releasesOnExit = true,
                                            .clearsSpecialOnRelease = true,
                                            .drawsAfterSpecial = true,
                                            .logsSpecialMark = false};

inline constexpr DropRules kBlockDropRules{.aimLineLength = 6.77f,
                                           .controlDelaySeconds = 0.5f,
                                           .controlDelayClock = TimeMode::Unscaled,
                                           .drawsFirstIndexAtStart = false,
                                           .releasesOnExit = false,
                                           .clearsSpecialOnRelease = false,
                                           .drawsAfterSpecial = false,
                                           .logsSpecialMark = true};

// Lets go when the finger leaves the panel, which a lifted finger also does.
class NormalDevozManager final : public DropControl {
 public:
  NormalDevozManager() : DropControl(kNormalDropRules) {}
};

// Lets go when the press ends, and is quicker to take the next one.
class BlockScreen final : public DropControl {
 public:
  BlockScreen() : DropControl(kBlockDropRules) {}
};

}  // namespace older_merge
}  // namespace plumfall
