#pragma once
// The older scene's score: each merge is worth the number of the type that it makes, and a floating text shows the
// points where the fruits met. The best score and the watermelons are read from the preferences every frame.

#include "engine/scene/templates.h"
#include "game/data/game_types.h"

namespace plumfall {

class Text;

namespace older_merge {

class ScoreManager final : public Component {
 public:
  static constexpr float kCountSeconds = 1;

  // Adds the amount at once; the shown score counts up to it. Gives the new score.
  int AddScore(int amount);

  [[nodiscard]] int Score() const { return score; }
  // What the score texts show while they count.
  [[nodiscard]] int ShownScore() const { return shownScore_; }

  Handle<Text> gameScoreText;
  Handle<Text> gameScoreTextGameOverPanel;
  Handle<Text> highScoreText;
  Handle<Text> highScoreTextPauseMenu;
  Handle<Text> CurrentWatermelonPauseMenu;
  Handle<Text> CurrentWatermelon;
  // A world text that rises and removes itself. Absent: no floating texts.
  Template textTemplates;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnMerge(DevozType type, Vec2 position);
  void ShowScore() const;

  int score = 0;
  int shownScore_ = 0;
};

}  // namespace older_merge
}  // namespace plumfall
