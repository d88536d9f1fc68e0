/*
 * Keeps the real score apart from the number on show. A merge comes in through the MergeManager
 * signal to OnMerge, which spawns the floating text and hands the points to AddScore; that raises
 * the score at once and lets a tween bring the shown number after it. The frame update copies the
 * stored best and watermelon count into their texts.
 */
#include "game/prototypes/older_merge/score_manager.h"

#include "base/format.h"
#include "base/saturating.h"
#include "engine/render/text/text_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/prototypes/older_merge/merge_manager.h"
#include "game/prototypes/older_merge/older_prefs.h"
#include "platform/preferences.h"

namespace plumfall::older_merge {
namespace {

constexpr float kFloatRise = 1;

void Show(const Handle<Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

// The signal is static and can outlive this component, so OnDestroy has to take the connection
// back.
void ScoreManager::OnCreate() { MergeManager::onMergeProcess->Connect(this, &ScoreManager::OnMerge); }

void ScoreManager::OnDestroy() { MergeManager::onMergeProcess->Disconnect(this); }

void ScoreManager::OnStart() { ShowScore(); }

void ScoreManager::OnUpdate() {
  const int watermelons = Prefs().GetInt(kWatermelonKey);
  Show(CurrentWatermelon, watermelons);
  Show(CurrentWatermelonPauseMenu, watermelons);
  ShowScore();
  // Compares the real score, not the shown one, so the best can run ahead of a number still
  // counting.
  if (Prefs().GetInt(kHighScoreKey) < score) Prefs().SetInt(kHighScoreKey, score);
  const int best = Prefs().GetInt(kHighScoreKey);
  Show(highScoreText, best);
  Show(highScoreTextPauseMenu, best);
}

void ScoreManager::OnMerge(DevozType type, Vec2 position) {
  const int points = static_cast<int>(type);
  if (textTemplates) {
    GameObject& floating = Instantiate(textTemplates, &Object(), "scoreText");
    floating.SetPosition(position);
    floating.Require<TextRenderer>().text = Format("+{}", points);
    TweenMove(floating, position + Vec2{0, kFloatRise}, kCountSeconds).SetEase(Ease::OutQuad);
  }
  AddScore(points);
}

int ScoreManager::AddScore(int amount) {
  score = SaturatingAdd(score, amount);
  // Merges that come quicker than the count share it: the number goes on from where it stands to the new total.
  KillTweens(this);
  // With 12 shown of 20, a merge worth 5 counts from 12 to 25.
  TweenCount(this, shownScore_, score, kCountSeconds, [this](int value) {
    shownScore_ = value;
    ShowScore();
  }).SetEase(Ease::OutQuad);
  return score;
}

void ScoreManager::ShowScore() const {
  Show(gameScoreText, shownScore_);
  Show(gameScoreTextGameOverPanel, shownScore_);
}

}  // namespace plumfall::older_merge
